#pragma once
// An enemy card on the field: element picture, character, card back and border by quality, the HP
// bar, the badge with the rounds until it attacks, buff icons, and in arena and expedition battles
// the opponent's replayed gem groups. In a PVP battle it shows neither bar nor badge (the tool bar
// shows the team's HP). Templates "Battle/Enemy" and "Battle/Boss".
#include "battle/DestroyRecordItem.h"
#include "battle/units/ValueEx.h"
#include "client/battle/units/BattleUnit.h"
#include "client/ui/animation/GenericAnimation.h"
#include "client/ui/bars/ProgressBar.h"
#include "platform/media/Resources.h"
#include "platform/ui/Text.h"

class DestroyRecordItemVisual;

class BattleEnemy : public BattleUnit {
    GLIM_COMPONENT(BattleEnemy)

public:
    static constexpr const char* Path = "Battle/Enemy";
    static constexpr const char* BossPath = "Battle/Boss";
    static void RegisterTemplates(Platform::Resources& resources);

    BattleEnemy() = default;
    // Settings only: a copy has no pulse running.
    BattleEnemy(const BattleEnemy& o);

    Platform::Ref<Platform::Image> CardBack;
    Platform::Ref<ProgressBar> HPBar;
    Platform::Ref<GenericAnimation> HPMaskAnimation;
    // Inside the badge, its parent, which pulses.
    Platform::Ref<Platform::Text> Round;
    Platform::Ref<DestroyRecordItemVisual> DestroyRecordPrefab;

    void RemapRefs(const Platform::CloneMap& m) override;

    void ShowDestroyRecord(const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::DestroyRecordItem>& record);
    void UpdateHP();
    void SetRoundText(int round);

    bool IsRoundPulsing() const { return roundTween.IsActive(); }

protected:
    void OnMemberChanged() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    Platform::Node* Badge() const;

    Platform::Tween roundTween;
    Zentro::Glimmark::Model::Event<Zentro::Glimmark::ValueEx&>::Scoped hpChanged_;
    Zentro::Glimmark::Model::Event<Zentro::Glimmark::Member&>::Scoped roundChanged_;
};
