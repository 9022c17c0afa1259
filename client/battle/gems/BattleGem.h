#pragma once
// The pooled view of one board cell: its picture, a glow that rises while the cell burns, the two
// chain overlays, brightness fades, the burning spin, the destroy shrink and the landing bounce.
// It follows its cell wherever the core moves it and reports presses to the board.
#include <optional>
#include <string>

#include "battle/Cell.h"
#include "client/ui/pool/IPoolItem.h"
#include "model/core/Reflection.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/media/Resources.h"
#include "platform/media/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"

class BattleChain;

class BattleGem : public Platform::Component, public IPoolItem, public Platform::IPointerDownHandler {
    GLIM_COMPONENT(BattleGem)

public:
    static constexpr const char* Path = "Battle/Gem";
    static constexpr Platform::Color LitColor{1, 1, 1, 1};
    static constexpr Platform::Color DarkColor{64.f / 255, 64.f / 255, 64.f / 255, 1};
    static constexpr double FadeSeconds = 0.5;
    static constexpr double HideSeconds = 0.3;
    static constexpr double ShowSeconds = 0.2;
    static constexpr double ShrinkSeconds = 0.2;
    static constexpr float ShrinkTo = 0.4f;
    static constexpr double SpinSeconds = 0.2;
    static constexpr float BounceHeight = 10;
    static constexpr double BounceUpSeconds = 0.06;
    static constexpr double BounceDownSeconds = 0.07;
    static constexpr double ShadowSeconds = 0.3;
    static constexpr float ShadowScale = 1.5f;

    using MouseDownEvent = Platform::Event<BattleGem&>;

    Platform::Ref<Platform::Image> GemImage;
    Platform::Ref<Platform::Image> GemLight;
    Platform::Ref<BattleChain> VerticalChain;
    Platform::Ref<BattleChain> HorizontalChain;

    BattleGem() { mouseDown_.emplace(); }
    // Settings only: a copy has no cell, no tweens and no subscribers.
    BattleGem(const BattleGem& o)
        : Component(o),
          IPoolItem(o),
          GemImage(o.GemImage),
          GemLight(o.GemLight),
          VerticalChain(o.VerticalChain),
          HorizontalChain(o.HorizontalChain) {
        mouseDown_.emplace();
    }
    void RemapRefs(const Platform::CloneMap& m) override;

    // The template "Battle/Gem": an 80 x 80 picture with its glow and the two chain overlays.
    static void RegisterTemplate(Platform::Resources& resources);

    MouseDownEvent& MouseDown() { return *mouseDown_; }
    const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Cell>& Cell() const { return cell_; }
    Platform::CanvasGroup& CanvasGroup();

    // Binds the cell, names the object "Cell({column}, {row})", shows `image` and follows the cell's
    // chain and burning notices.
    void SetupCell(const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Cell>& cell, Platform::SpritePtr image);
    void Dark();
    Platform::Tween FadeLight(float delay);
    Platform::Tween FadeDark(float delay);
    // On unscaled time, so they play while the game stands still.
    void Hide();
    void Show();
    // Returns the shrink tween.
    Platform::Tween PlayDestroyAnimation();
    void BreakChain();
    void Burning();
    void PlayBounceAnimation();

    void OnPointerDown(Platform::PointerEventData& e) override;
    void OnInstantiate() override;
    void OnDestroy() override;

protected:
    void OnDestroyed() override;

private:
    void OnChainChanged(const Zentro::Glimmark::Cell& cell);
    void OnBurningChanged(const Zentro::Glimmark::Cell& cell, const Zentro::Glimmark::BurningEventArgs& e);
    void Unbind();

    Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Cell> cell_;
    Platform::SubscriptionId chainSub_ = 0;
    Platform::SubscriptionId burningSub_ = 0;
    Platform::Tween burningTween;
    Platform::Tween fadeTween;
    Platform::Tween bounceTween;
    Platform::Tween alphaTween_;
    // Replaced whole to drop every subscriber when the gem goes back to the pool.
    std::optional<MouseDownEvent> mouseDown_;
};
