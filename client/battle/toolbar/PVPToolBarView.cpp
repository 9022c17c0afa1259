/*
 * Shows the opponent team's state and the time left in a battle against another team. SetupStage
 * fills the bars and subscribes to the team's events, which then move the bars through Follow,
 * while the clock is read from the current director on each frame. The start countdown runs as a
 * routine and reports its end through the controller it was given. Subscriptions are dropped on a
 * new stage and on destruction, so a team that outlives the bar does not call into it.
 */
#include "client/battle/toolbar/PVPToolBarView.h"

#include <algorithm>
#include <string>

#include "battle/director/PVPDirector.h"
#include "battle/units/Stage.h"
#include "client/battle/context/BattleContext.h"
#include "client/battle/gems/BattleCombo.h"
#include "client/battle/tutorial/GuidePopView.h"
#include "client/battle/toolbar/FirstTimeGuide.h"
#include "client/ui/animation/GenericAnimation.h"
#include "client/ui/core/ISoundSeam.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/navigation/NavigationManager.h"
#include "client/ui/sound/Sounds.h"
#include "platform/tween/Tweens.h"

using namespace Platform;
namespace G = Zentro::Glimmark;

namespace {

// The bar moves to the value and its pulse, a GenericAnimation among its children, plays in.
void Follow(const Ref<ProgressBar>& ref, float value) {
    ProgressBar* bar = ref.Get();
    if (!bar) return;
    bar->AnimateValueTo(value, 0.4f);
    const Node& node = bar->GetNode();
    // The search ends at the first child whose subtree holds an animation; a later one would not
    // play.
    for (size_t i = 0; i < node.ChildCount(); ++i)
        if (auto* pulse = node.Child(i).GetComponentInChildren<GenericAnimation>(true)) {
            pulse->PlayIn(0);
            return;
        }
}

// Sets the value without animation, for the start of a stage; changes during the fight go through
// Follow.
void SetBar(const Ref<ProgressBar>& ref, float max, float value) {
    if (ProgressBar* bar = ref.Get()) {
        bar->Max(max);
        bar->Progress(value);
    }
}

// Swings between the text's present colour and red without end, 0.6 s each way.
Tween Shine(Text& text) {
    const Ref<Text> ref(text);
    return Tweens::To<Color>([ref] { return ref ? ref->color : Color{}; },
                             [ref](Color c) {
                                 if (Text* t = ref.Get()) t->color = c;
                             },
                             Color{1, 0, 0, 1}, 0.6)
        .SetLoops(-1, LoopType::Yoyo)
        .SetTarget(text);
}

}  // namespace

// The team, subscriptions, combo and clock state start at their defaults. The Refs listed here
// must match those in RemapRefs.
PVPToolBarView::PVPToolBarView(const PVPToolBarView& o)
    : Component(o),
      PauseButton(o.PauseButton),
      HP(o.HP),
      DEF(o.DEF),
      COMBO(o.COMBO),
      CountDownText(o.CountDownText),
      TimerM(o.TimerM),
      TimerS(o.TimerS) {}

void PVPToolBarView::RemapRefs(const CloneMap& m) {
    m.Remap(PauseButton);
    m.Remap(HP);
    m.Remap(DEF);
    m.Remap(COMBO);
    m.Remap(CountDownText);
    m.Remap(TimerM);
    m.Remap(TimerS);
}

PVPToolBarView& PVPToolBarView::Build(Engine& engine, Node& parent) {
    Resources& resources = Resources::Instance();
    if (!resources.Contains(Path)) RegisterTemplate(resources);
    Node* prototype = resources.LoadTemplate(engine, Path);
    Node& node = engine.Instantiate(*prototype);
    // Through the rectangle, so that the parts keep their anchored places in the parent's size.
    RectTransform::Of(node).SetParent(&parent, false);
    node.SetName("PVPToolBar");
    RectTransform::Of(node).Stretch();
    return *node.GetComponent<PVPToolBarView>();
}

// Old subscriptions go first, so a null stage or one without an enemy team leaves the bar
// following nobody, with its last values on show.
void PVPToolBarView::SetupStage(const G::Model::Ptr<G::Stage>& currentStage) {
    hpChanged_.Reset();
    defChanged_.Reset();
    enemyTeam = currentStage ? currentStage->EnemyTeam() : nullptr;
    if (!enemyTeam) return;
    // A team without shared pools (not a union) leaves the bars as they are.
    if (const auto& hp = enemyTeam->HP()) SetBar(HP, hp->MaxHP(), hp->HPValue());
    if (const auto& def = enemyTeam->DEF()) SetBar(DEF, def->MaxDEF(), def->DEFValue());
    const auto& context = BattleContext::Current();
    if (context && context->BattleContextType() == BattleContextType::PVP)
        if (Button* pause = PauseButton.Get()) pause->GetNode().SetActive(false);
    const Ref<PVPToolBarView> self(this);
    // The pool is tested again at each event, since a team may have none, and its present value is
    // read then.
    hpChanged_ = {enemyTeam->HPChanged, [self](const G::Team& team) {
                      if (PVPToolBarView* bar = self.Get(); self.Alive() && team.HP())
                          Follow(bar->HP, team.HP()->HPValue());
                  }};
    defChanged_ = {enemyTeam->DEFChanged, [self](const G::Team& team) {
                       if (PVPToolBarView* bar = self.Get(); self.Alive() && team.DEF())
                           Follow(bar->DEF, team.DEF()->DEFValue());
                   }};
}

// The count rises even when there is no counter to show it. SetupStage does not reset it, so it
// runs on across stages.
void PVPToolBarView::IncreaseCombo() {
    ++combo;
    if (BattleCombo* counter = COMBO.Get()) counter->Combo(combo);
}

void PVPToolBarView::OnFrame() { UpdateClock(); }

// Without a PVP director the texts stay as they are. Time below zero is shown as zero, and part
// seconds are cut off: 65000 ms gives "1" and "05", 9999 ms gives "0" and "09".
void PVPToolBarView::UpdateClock() {
    const auto director = std::dynamic_pointer_cast<G::PVPDirector>(G::Director::Current());
    if (!director) return;
    const int64_t ms = std::max<int64_t>(0, director->BattleRemainTime());
    const int64_t totalSeconds = ms / 1000;
    if (Text* minutes = TimerM.Get()) minutes->text(std::to_string(totalSeconds / 60 % 60));
    if (Text* seconds = TimerS.Get()) {
        const int64_t s = totalSeconds % 60;
        seconds->text((s < 10 ? "0" : "") + std::to_string(s));
    }
    // The limit is exclusive: 10000 ms does not shine, 9999 ms does. The flag stops later frames
    // from stacking further endless tweens on the same texts.
    if (isTimerShining || ms >= 10000) return;
    isTimerShining = true;
    if (Text* minutes = TimerM.Get()) shineM_ = Shine(*minutes);
    if (Text* seconds = TimerS.Get()) shineS_ = Shine(*seconds);
}

void PVPToolBarView::PlayCountDownAnimation(int max, float duration, G::Model::Ptr<G::AnimationController> controller) {
    StartRoutine(CountDown(max, duration, std::move(controller)));
}

// Numbers wait until the loading view is gone, so they are not spent behind it. The text is looked
// up again after a wait, because the bar's parts may have gone meanwhile.
Routine PVPToolBarView::CountDown(int max, float duration, G::Model::Ptr<G::AnimationController> controller) {
    co_await WaitUntil{[] { return NavigationManager::Instance().GetLoadingView() == nullptr; }};
    Text* text = CountDownText.Get();
    if (text) text->GetNode().SetActive(true);
    // 1.8 s over 3 numbers gives 0.6 s each. With max at 0 or below the loop is skipped and the
    // controller still completes.
    const double step = max > 0 ? duration / max : 0;
    for (int i = max; i >= 1; --i) {
        if (ViewSystem* root = ViewSystem::Current())
            if (ISoundSeam* sound = root->Sound()) sound->PlaySound(Sounds::SD_COUNTDOWN);
        GenericAnimation* animation = nullptr;
        if ((text = CountDownText.Get())) {
            text->text(std::to_string(i));
            Node& node = text->GetNode();
            // Turn and scale are reset so that a number starts upright and full size, whatever the
            // previous animation left.
            node.SetLocalEulerAngles({0, 0, 0});
            node.SetLocalScale({1, 1, 1});
            animation = node.GetComponent<GenericAnimation>();
            if (animation) animation->PlayIn(0);
        }
        co_await WaitSeconds{step};
        // The exit comes on top of the step, so the whole countdown lasts longer than duration.
        // The text is tested first because the animation sits on its node.
        if (animation && CountDownText) co_await animation->PlayOut(0);
    }
    if ((text = CountDownText.Get())) text->GetNode().SetActive(false);
    // Reached even when the text is missing, so whoever waits for the controller is not held up by
    // the display.
    if (controller) controller->RaiseCompleted();
}

// The page counts as shown from its opening, not from its closing. battleGuideChecked makes later
// calls return null at once.
PopView* PVPToolBarView::CheckGuide() {
    if (battleGuideChecked) return nullptr;
    battleGuideChecked = true;
    if (!FirstTimeGuide::NotShownYet(IS_FIRST_PVP)) return nullptr;
    GuidePopView* view = FirstTimeGuide::Open(4, 4);
    FirstTimeGuide::MarkShown(IS_FIRST_PVP);
    return view;
}

void PVPToolBarView::OnDestroyed() {
    hpChanged_.Reset();
    defChanged_.Reset();
}
