#pragma once
// A hero head in the player's row: element icon, head and border, the attack number the gems
// charge up, the energy still needed for the spell, a ready light and the friend mark of a lent
// hero. Its template is "Battle/Ally".
#include "client/battle/units/BattleUnit.h"
#include "client/ui/bars/Collapsable.h"
#include "platform/media/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

class BattleAlly : public BattleUnit {
    GLIM_COMPONENT(BattleAlly)

public:
    static constexpr const char* Path = "Battle/Ally";
    static void RegisterTemplate(Platform::Resources& resources);

    BattleAlly() = default;
    // Settings only: a copy starts with nothing shown or counting.
    BattleAlly(const BattleAlly& o);

    Platform::Ref<Platform::Text> Attack;
    // Empty when no energy is needed.
    Platform::Ref<Platform::Text> UniqueNeed;
    Platform::Ref<Platform::CanvasGroup> Light;
    Platform::Ref<Platform::Image> FriendIcon;

    void RemapRefs(const Platform::CloneMap& m) override;

    // 0 without a unique spell, else what the spell needs beyond the energy's whole part.
    int EnergyNeed() const;
    int GetEnergyNeed(float energy) const;
    // Kills the running count; counts from the last need shown over 0.5 s with animate. A need of
    // 0 or less shows as empty text.
    void SetEnergyText(int energyNeed, bool animate);
    // A new value plays "SD_SCORE" and counts up to it over 0.5 s; the same value returns the
    // running count (or none) and does nothing else.
    Platform::Tween UpdateAttack(float attack);
    void Expand();
    // Also forgets the attack shown, so the next round counts up from 0.
    void Collapse();
    void CheckAndShowLight();
    void HideLight();

    float PreAttack() const { return preAttack; }

protected:
    void OnCreate() override;
    void OnMemberChanged() override;
    void OnDestroyed() override;

private:
    ::Collapsable* FindCollapsable();

    Platform::Ref<::Collapsable> collapsable;
    float preAttack = 0;
    int preEnergyNeed = 0;
    Platform::Tween energyTween, updateAttackTween, lightTween;
    Zentro::Glimmark::Model::Event<Zentro::Glimmark::Member&>::Scoped energyChanged_;
};
