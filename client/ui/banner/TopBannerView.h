#pragma once
// The player's status bar at the top of the screen, a child of the UI root for the whole run:
// level, name, head, coins, crystals, energy, the check-in and purchase buttons, and in place of
// the head a back button with the title of the open panel. It follows the player's detail record
// and announces level-ups. Its template is "UI/TopBanner".
#include <cstdint>
#include <functional>
#include <string>

#include "client/ui/navigation/TopBanner.h"
#include "model/account/UserDetail.h"
#include "model/core/Value.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/media/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

class ViewSystem;

class TopBannerView : public Platform::Component, public TopBanner {
    GLIM_COMPONENT(TopBannerView)

public:
    static constexpr const char* Path = "UI/TopBanner";
    static constexpr const char* COIN_CHANGED = "GLOABAL_COIN_CHANGED";
    static constexpr const char* CRYSTAL_CHANGED = "GLOABAL_CRYSTAL_CHANGED";

    // Set by the launch sequence while it logs in, cleared once it has reached the town. Kept
    // with the class rather than the instance, so it holds whichever banner is on the root.
    static inline bool IgnoreLevelup = false;

    static void RegisterTemplate(Platform::Resources& resources);
    // A copy of the template under the UI root (drawn below its layers) set as root.TopBanner.
    static TopBannerView& Build(Platform::Engine& engine, ViewSystem& root);
    // The banner of the current UI root; null when there is none.
    static TopBannerView* Current();

    TopBannerView() = default;
    TopBannerView(const TopBannerView& o);

    Platform::Ref<Platform::Text> LevelText, PlayerName, CoinText, CrystalText, EnergyText;
    Platform::Ref<Platform::Image> Head;
    Platform::Ref<Platform::Text> NodeNameText;
    Platform::Ref<Platform::Button> BackButton;
    Platform::Ref<Platform::RectTransform> HeadContainer, BackContainer;
    Platform::Ref<Platform::RectTransform> CheckInButton, PurchaseButton;

    void RemapRefs(const Platform::CloneMap& m) override;

    // The record followed; null until the first account load has given the player one.
    const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::UserDetail>& player() const { return player_; }
    bool LevelUpPending() const { return levelupRoutine_.IsRunning(); }

    void SetupBackHandler(const std::string& title, std::function<void()> back);
    void ShowHead();
    void ShowLevelUp();
    void ShowVIPLevelUp();

    // --- TopBanner
    bool IsShown() const override;
    bool ShowsBack() const override;
    void Back() override;

protected:
    void OnEnabled() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    enum class Field : uint8_t { Level, Name, Coin, Crystal, Energy, Header };

    // Follows the account's player record once there is one, and the new one if it is replaced.
    void BindPlayer();
    // From the record's change event, on any thread: the refresh of a shown value, queued.
    static void QueueRefresh(const Platform::Ref<TopBannerView>& self,
                             const Zentro::Glimmark::Model::ModelPropertyChangedEventArgs& e);
    void Refresh(Field field, const Zentro::Glimmark::Model::Value& oldValue,
                 const Zentro::Glimmark::Model::Value& newValue);
    void RefreshAll();
    void RefreshEnergy();
    void RefreshHead();
    void HidePurchaseOnThirdStore();

    Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::UserDetail> player_;
    Zentro::Glimmark::Model::ObjectBase::PropertyChangedEvent::Scoped subscription_;
    Platform::RoutineHandle levelupRoutine_;
};
