#pragma once
// The tool bar of an arena or expedition battle: the opponent team's HP and DEF bars, its combo
// count, the battle clock (red and shining below 10 s), the start countdown and the pause button
// (hidden in the arena). Template "Battle/PVPToolBar".
#include "battle/AnimationController.h"
#include "battle/units/Team.h"
#include "client/ui/bars/ProgressBar.h"
#include "model/core/Reflection.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/media/Resources.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Zentro::Glimmark {
class Stage;
}

class BattleCombo;
class PopView;

class PVPToolBarView : public Platform::Component {
    GLIM_COMPONENT(PVPToolBarView)

public:
    static constexpr const char* Path = "Battle/PVPToolBar";
    static constexpr const char* IS_FIRST_PVP = "IS_FIRST_PVP";

    static void RegisterTemplate(Platform::Resources& resources);
    static PVPToolBarView& Build(Platform::Engine& engine, Platform::Node& parent);

    PVPToolBarView() = default;
    // Settings only: a copy follows no team.
    PVPToolBarView(const PVPToolBarView& o);

    Platform::Ref<Platform::Button> PauseButton;
    Platform::Ref<ProgressBar> HP, DEF;
    Platform::Ref<BattleCombo> COMBO;
    // Carries a GenericAnimation.
    Platform::Ref<Platform::Text> CountDownText;
    Platform::Ref<Platform::Text> TimerM, TimerS;

    void RemapRefs(const Platform::CloneMap& m) override;

    void SetupStage(const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Stage>& currentStage);
    void IncreaseCombo();
    // `max` steps over `duration` seconds, then completes the controller.
    void PlayCountDownAnimation(int max, float duration,
                                Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::AnimationController> controller);
    // The first-arena page once per battle, or null; the scene starts the battle when it closes.
    PopView* CheckGuide();

    int Combo() const { return combo; }
    bool IsTimerShining() const { return isTimerShining; }

protected:
    void OnFrame() override;
    void OnDestroyed() override;

private:
    Platform::Routine CountDown(int max, float duration,
                                Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::AnimationController> controller);
    void UpdateClock();

    Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Team> enemyTeam;
    bool isTimerShining = false;
    int combo = 0;
    bool battleGuideChecked = false;
    Zentro::Glimmark::Team::ChangedEvent::Scoped hpChanged_, defChanged_;
    Platform::Tween hpTween_, defTween_;
    Platform::Tween shineM_, shineS_;
};
