/*
 * Runs one battle from scene start to scene exit. OnStart reads the pending seed and the current
 * BattleContext, builds a director with both sides' members, and starts it through
 * CheckGuideAndAction; with no context it builds a test battle instead. From then on OnFrame feeds
 * the director time, and the director drives the scene through the adapter: its callbacks open and
 * close the board, place enemies and play effects, returning animation controllers that the core
 * waits on. OnEndBattle posts the outcome, the reply picks the result view, and closing that view
 * leads to Exit. Unloading ends in TearDown, which must release the director, the adapter and the
 * shared random source together.
 */
#include "client/battle/scene/Battle.h"

#include <cmath>
#include <stdexcept>

#include "battle/Config.h"
#include "battle/DestroyRecord.h"
#include "battle/DestroyRecordItem.h"
#include "battle/DestroyScore.h"
#include "battle/RandomHelper.h"
#include "battle/SeededRandomSource.h"
#include "battle/actions/AttachBuffAction.h"
#include "battle/actions/AttackAction.h"
#include "battle/actions/DetachBuffAction.h"
#include "battle/actions/TriggerBuffAction.h"
#include "battle/director/Director.h"
#include "battle/director/PVPDirector.h"
#include "battle/units/AttackDamage.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "battle/units/Stage.h"
#include "battle/spells/SpellInfo.h"
#include "battle/spells/Spell.h"
#include "battle/units/Team.h"
#include "client/app/guide/GuideManager.h"
#include "client/app/startup/RetryOutcome.h"
#include "client/app/startup/RunWhenDestroyed.h"
#include "client/app/story/StoryManager.h"
#include "client/app/story/StoryPopView.h"
#include "client/battle/board/BattlePuzzle.h"
#include "client/battle/context/ArenaBattleContext.h"
#include "client/battle/context/ExpeditionBattleContext.h"
#include "client/battle/context/PVEBattleContext.h"
#include "client/battle/effects/BeatenEffect.h"
#include "client/battle/effects/BuffEffect.h"
#include "client/battle/effects/DefaultAttackEffect.h"
#include "client/battle/effects/EffectFactory.h"
#include "client/battle/effectlayer/DamageText.h"
#include "client/battle/gems/BattleCombo.h"
#include "client/battle/gems/ViewTweens.h"
#include "client/battle/results/HiddenStoreMessageView.h"
#include "client/battle/results/LostPopView.h"
#include "client/battle/results/PVPWinPopView.h"
#include "client/battle/results/PausePopView.h"
#include "client/battle/results/UseSpellPopView.h"
#include "client/battle/results/WinPopView.h"
#include "client/battle/scene/BattleViewAdapter.h"
#include "client/battle/timing/DelayAnimationController.h"
#include "client/battle/timing/TweenAnimationController.h"
#include "client/battle/toolbar/PVEToolBarView.h"
#include "client/battle/toolbar/PVPToolBarView.h"
#include "client/battle/toolbar/StageTitleAnimation.h"
#include "client/battle/toolbar/WalkAnimation.h"
#include "client/battle/tutorial/GuidePuzzleConfig.h"
#include "client/battle/units/BattleAlly.h"
#include "client/battle/units/BattleEnemy.h"
#include "client/battle/units/BuffItem.h"
#include "client/ui/animation/GenericAnimation.h"
#include "client/ui/animation/TweenAnimation.h"
#include "client/ui/bars/ProgressBar.h"
#include "client/ui/bridge/SyncPopView.h"
#include "client/ui/core/UIDispatcher.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/language/Language.h"
#include "client/ui/navigation/NavigationManager.h"
#include "client/ui/pool/PoolManager.h"
#include "client/ui/resources/ResourceLoader.h"
#include "dataengine/DataManage.h"
#include "model/account/ExpeditionBattleResult.h"
#include "model/account/ModData.h"
#include "model/account/RespCommonObject.h"
#include "model/session/BattleResult.h"
#include "model/session/PvpBattleResult.h"
#include "model/data/Enumerations.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"

namespace G = Zentro::Glimmark;
namespace Model = Zentro::Glimmark::Model;
using Platform::Ref;
using Platform::Tween;
using Platform::Vec2;
using Platform::Vec3;

namespace {

// The static outlives any one scene, so a seed can be set before the battle is created. OnStart
// reads it without clearing it: the same seed serves later battles until NextSeed passes another
// or an empty one.
std::optional<uint64_t>& PendingSeed() {
    static std::optional<uint64_t> seed;
    return seed;
}

// Null means either an empty reference or a node without a canvas group, so callers need one test
// for both.
Platform::CanvasGroup* GroupOf(const Ref<Platform::RectTransform>& rect) {
    return rect ? rect->GetNode().GetComponent<Platform::CanvasGroup>() : nullptr;
}

// Fades a block's canvas group and slides its anchored x, both over `seconds`.
void FadeAndSlide(const Ref<Platform::RectTransform>& rect, float alpha, float x, double seconds) {
    Platform::RectTransform* r = rect.Get();
    if (!r) return;
    // The tween runs on after this call returns, so its two functions hold a checked reference
    // instead of the raw pointer; a block destroyed halfway is then skipped.
    Ref<Platform::RectTransform> handle = rect;
    if (Platform::CanvasGroup* group = GroupOf(rect)) ViewTweens::Fade(*group, alpha, seconds);
    Platform::Tweens::To<float>([handle] { return handle ? handle->anchoredPosition().x : 0.f; },
                                [handle](float v) {
                                    // Only x is driven. The present y is read back at every step,
                                    // so a layout change during the slide isn't overwritten.
                                    if (handle) handle->anchoredPosition({v, handle->anchoredPosition().y});
                                },
                                x, seconds)
        .SetTarget(r->GetNode());
}

}  // namespace

// The three handles live in one shared object, so a single reset in StopFollowing or TearDown ends
// them all. A new listener on the core's events belongs here too, or it would outlast the battle.
struct Battle::Subscriptions {
    G::Model::Event<const G::IDestroyScore&>::Scoped destroyScore;
    G::Team::ChangedEvent::Scoped hp;
    G::Team::ChangedEvent::Scoped def;
};

Battle::Battle() = default;
Battle::Battle(const Battle&) = default;
Battle::~Battle() = default;

// Null whenever the active scene is of another kind, so callers have to test the result.
Battle* Battle::Current() { return dynamic_cast<Battle*>(NavigationManager::Instance().ActiveScene()); }

void Battle::NextSeed(std::optional<uint64_t> seed) { PendingSeed() = seed; }

namespace {
// Works like PendingSeed: the loader is kept between scenes, and StartTest calls it without
// clearing it, so each later test battle uses it as well.
Battle::TeamLoader& PendingTeams() {
    static Battle::TeamLoader load;
    return load;
}
}  // namespace

// Has an effect only when the battle starts without a BattleContext, because StartTest is the one
// reader. An empty loader brings the built-in teams back.
void Battle::NextTestTeams(TeamLoader load) { PendingTeams() = std::move(load); }

// Matches by the member's address, not by its monster's id, so two members made from the same card
// keep separate heads. Null comes back for a null member and for one without a living head.
BattleAlly* Battle::GetPlayer(const Member* member) const {
    if (!member) return nullptr;
    for (const Ref<BattleAlly>& unit : allies_)
        if (BattleAlly* a = unit.Get(); a && a->Member().get() == member) return a;
    return nullptr;
}

// Finds enemies of the stage on show only, since PlaceEnimies empties the list before filling it
// again. A unit already destroyed after its death animation is passed over through its empty
// reference.
BattleEnemy* Battle::GetEnemy(const Member* member) const {
    if (!member) return nullptr;
    for (const Ref<BattleEnemy>& unit : enemies_)
        if (BattleEnemy* e = unit.Get(); e && e->Member().get() == member) return e;
    return nullptr;
}

PopView* Battle::ResultView() const { return resultView_.Get(); }
PausePopView* Battle::PauseView() const { return pauseView_.Get(); }

// A test battle has no context to name its music, hence the fixed fallback.
std::string Battle::BGMName() const {
    const auto& context = BattleContext::Current();
    return context ? context->BGMName() : "BGM_BATTLE";
}

// True before a director exists, and also for test battles, which StartTest builds with
// CreatePVEDirector. Code meant for real levels therefore has to test isTest_ as well, as
// OnBeginRound and EnablePlayerHead do.
bool Battle::IsPVE() const { return !director_ || director_->BattleType() == G::BattleType::PVE; }

// --- scene start

void Battle::OnStart() {
    // With AutoStart off nothing is built: director_ stays null, and OnFrame and the player
    // commands return at once.
    if (!AutoStart) return;
    // Held back for the whole battle; OnUnload lifts it again.
    if (ViewSystem* root = ViewSystem::Current()) root->PreventPopLevelUp(true);

    // Rounding to two decimals lets a screen slightly narrower than 3:4 count as 3:4. A ratio of
    // 0.746 becomes 0.75 and takes the 768 by 1024 reference, while 1080 by 1920 gives 0.56 and
    // keeps the canvas's own resolution.
    const float ratio = std::round(static_cast<float>(Platform::Screen::width()) /
                                   static_cast<float>(Platform::Screen::height()) * 100.f) /
                        100.f;
    if (ratio >= 0.75f)
        if (Platform::Canvas* canvas = GetNode().GetComponent<Platform::Canvas>())
            canvas->referenceResolution = {768, 1024};
    Platform::Screen::sleepTimeout(Platform::Screen::NeverSleep);

    // Both prefabs are registered here and unregistered in OnUnload by their type names. A prefab
    // added to one place needs its counterpart in the other.
    if (BuffItem* buff = BuffPrefab.Get()) PoolManager::Pool().RegisterPrefab(*buff);
    if (DamageText* text = DamageTextPrefab.Get()) PoolManager::Pool().RegisterPrefab(*text);

    // The battle's draws depend only on its seed and the player's moves.
    random_ = std::make_shared<G::SeededRandomSource>(PendingSeed().value_or(G::SeededRandomSource::ClockSeed()));
    // The helper gets a raw pointer, so random_ must stay alive while it is installed. TearDown
    // takes it out again.
    G::RandomHelper::Source(random_.get());

    // Has to exist before either Create...Director call below, since the director receives it as
    // its way back to the scene.
    adapter_ = std::make_shared<BattleViewAdapter>(Ref<Battle>(this), Puzzle);
    const Model::Ptr<BattleContext> context = BattleContext::Current();
    if (!context) {
        StartTest();
        CheckGuideAndAction();
        return;
    }

    // Every other context type takes the PVP path, so arena and expedition battles share the PVP
    // director and toolbar.
    const bool pve = context->BattleContextType() == BattleContextType::PVE;
    ShowToolBar(pve);
    LoadBackground(context->SceneId());

    if (pve) {
        // While the newbie guide runs, its colour source makes the scripted first battles easy.
        director_ = G::Director::CreatePVEDirector(
            adapter_, GuideManager::Guide().IsGuiding() ? std::make_shared<GuidePuzzleConfig>() : nullptr);
    } else {
        auto* pvp = dynamic_cast<PVPBattleContext*>(context.get());
        director_ = G::Director::CreatePVPDirector(adapter_, G::DestroyRecord::Parse(pvp ? pvp->BattleRecord() : ""));
    }
    // Null entries are skipped, so the team can be smaller than the card list.
    if (const auto cards = context->AllyTeam())
        for (const auto& card : *cards)
            if (card) director_->PlayerTeam()->AddMember(card);

    // Stays null unless the level branch below finds a story; arena and expedition battles go
    // straight to CheckGuideAndAction.
    StoryPopView* story = nullptr;
    if (auto* arena = dynamic_cast<ArenaBattleContext*>(context.get())) {
        std::vector<Model::Ptr<Model::UserCard>> cards;
        // Each link of the chain may be null. In that case the card list stays empty, but the
        // stage is still pushed, so the director has one stage either way.
        if (const auto& info = arena->PvPBattleInfo(); info && info->battleInfo() && info->battleInfo()->userCards())
            for (const auto& card : *info->battleInfo()->userCards()) cards.push_back(card);
        director_->Stages().push_back(G::Stage::FromPvP(cards));
    } else if (auto* expedition = dynamic_cast<ExpeditionBattleContext*>(context.get())) {
        std::vector<Model::Ptr<Model::UserCard>> cards;
        if (const auto& info = expedition->BattleInfo();
            info && info->battleSession() && info->battleSession()->expeditionBattleCards())
            for (const auto& card : *info->battleSession()->expeditionBattleCards()) cards.push_back(card);
        director_->Stages().push_back(G::Stage::FromPvP(cards));
    } else if (auto* level = dynamic_cast<PVEBattleContext*>(context.get())) {
        if (const auto& striker = level->StrikerCard()) {
            try {
                auto monster = G::MonsterInfo::FromUserCard(*striker);
                // PlayerHeaderClick reads this mark to fetch the card from StrikerCard, because a
                // lent hero isn't among the AllyTeam cards.
                monster->IsStriker(true);
                director_->PlayerTeam()->AddMember(monster);
            } catch (const std::exception& ex) {
                // A striker whose design rows are missing joins no one.
                Platform::EngineLog::Warning(std::string("striker left out: ") + ex.what());
            }
        }
        // The stages are pushed in the order FromLevel returns them, and StageRoutine treats the
        // front one as the first. A level without battle info or stage rows adds none.
        if (const auto& info = level->BattleInfo())
            if (auto stages = G::Stage::FromLevel(info->subLevelId()))
                for (auto& stage : *stages) director_->Stages().push_back(stage);
        // Without its sub-level no story can belong to the battle (0 would match any).
        if (const auto& subLevel = level->SubLevel())
            story = StoryManager::Instance().CheckAndShowStory(Model::TaskStoryType::tstStartBattle, -1,
                                                               subLevel->tid());
    }

    if (story) {
        Ref<Battle> self(this);
        // The core stands still while the story is on screen, because Action hasn't been called
        // yet. The early return below keeps it from being started twice. The reference is checked
        // as the scene may be gone before the story closes.
        story->BeforeClose().Subscribe([self](StoryPopView&) {
            if (Battle* b = self.Get()) b->CheckGuideAndAction();
        });
        return;
    }
    CheckGuideAndAction();
}

// Final step of every start path: Action sets the director going. In PVP the toolbar may open a
// guide first, and Action then waits for that guide to close. A call without a director does
// nothing.
void Battle::CheckGuideAndAction() {
    if (!director_) return;
    if (director_->BattleType() == G::BattleType::PVP)
        if (PVPToolBarView* bar = PVPToolBar.Get())
            if (PopView* guide = bar->CheckGuide()) {
                Ref<Battle> self(this);
                guide->Closed().Subscribe([self] {
                    // director_ is tested again because the battle may have been torn down while
                    // the guide was open.
                    if (Battle* b = self.Get(); b && b->director_) b->director_->Action();
                });
                return;
            }
    director_->Action();
}

// Exactly one of the two bars is left active. Later code relies on this when it asks whether a bar
// is active in the hierarchy.
void Battle::ShowToolBar(bool pve) {
    if (PVEToolBarView* bar = PVEToolBar.Get()) bar->GetNode().SetActive(pve);
    if (PVPToolBarView* bar = PVPToolBar.Get()) bar->GetNode().SetActive(!pve);
}

// Sets the backdrop and then hangs an optional decoration over it. Scene 12 looks for a prefab
// called "F12"; when there is none, or no foreground container, the backdrop alone is used.
void Battle::LoadBackground(int32_t sceneId) {
    if (Platform::Image* image = Background.Get()) image->sprite(ResourceLoader::LoadSenceBackground(sceneId));
    Platform::RectTransform* foreground = SceneForeground.Get();
    if (!foreground) return;
    auto* decoration = ResourceLoader::Load<Platform::RectTransform>("F" + std::to_string(sceneId));
    if (!decoration) return;
    Platform::Node& copy = GetEngine().Instantiate(decoration->GetNode(), &foreground->GetNode());
    Platform::RectTransform::Of(copy).Stretch();
}

// --- frame

void Battle::OnFrame() {
    if (!director_) return;
    director_->Update(BattleClock::FrameMilliseconds(GetEngine().Time()));
    // Tested again after Update, which runs core callbacks that may end the battle. The bar moves
    // only between OnBeginPuzzle and DoDisablePuzzle, the span in which isCountingDown_ is set.
    if (isCountingDown_ && director_)
        if (ProgressBar* bar = TIME.Get()) bar->Progress(static_cast<float>(director_->RoundRemainTime()));
}

void Battle::OnAppPause(bool paused) {
    // Frames still run slowly in the background: the battle holds until the application is back.
    Platform::Engine& engine = GetEngine();
    // The flag stops a repeated pause notice from storing the 0 set here as the scale to return
    // to. A battle slowed to 0.2 comes back at 0.2, and one whose pause view is open comes back at
    // 0, still paused.
    if (paused && !appPaused_) {
        appPaused_ = true;
        timeScaleBeforeAppPause_ = engine.TimeScale();
        engine.SetTimeScale(0);
    } else if (!paused && appPaused_) {
        appPaused_ = false;
        engine.SetTimeScale(timeScaleBeforeAppPause_);
    }
}

// --- battle set-up

void Battle::Setup() {
    // Fills the scene from the director's player team, so it can run only once the members are in
    // place. It writes the bars' values directly; the gliding changes come later from the
    // listeners added in OnBeginBattle.
    const auto& team = director_->PlayerTeam();
    Platform::RectTransform* heads = PlayerHeadContainer.Get();
    for (const auto& member : team->Members()) {
        BattleAlly* prefab = Ally.Get();
        // Without a prefab or a container there are no heads, but the bars and the board are still
        // set up.
        if (!prefab || !heads) break;
        Platform::Node& node = GetEngine().Instantiate(prefab->GetNode(), &heads->GetNode());
        BattleAlly* unit = node.GetComponent<BattleAlly>();
        unit->SetupMember(member);
        node.SetName(member->Monster()->Name());
        node.SetLocalScale({1, 1, 1});
        Ref<Battle> self(this);
        unit->Click.AddListener([self](BattleUnit& sender) {
            if (Battle* b = self.Get()) b->PlayerHeaderClick(sender);
        });
        allies_.push_back(unit);
    }
    if (ProgressBar* hp = HP.Get()) {
        hp->Max(team->HP()->MaxHP());
        hp->Progress(team->HP()->HPValue());
    }
    if (ProgressBar* def = DEF.Get()) {
        def->Max(team->DEF()->MaxDEF());
        def->Progress(team->DEF()->DEFValue());
    }
    if (BattlePuzzle* board = Puzzle.Get()) board->Setup(this, director_->Puzzle());
    // The board and the heads stay locked until the first round's enable animation ends in
    // Unfreeze.
    Freeze();
    // No story may cut in during the fight. DelayAndShowResult lifts this after the battle, and
    // Exit and OnUnload do so for a battle that is left early.
    StoryManager::Instance().PreventStory(true);
}

// The flag is what actually blocks clicks, in PlayerHeaderClick; hiding the lights only shows it.
void Battle::DisablePlayerHead() {
    isPlayerHeaderEnable_ = false;
    for (const Ref<BattleAlly>& unit : allies_)
        if (BattleAlly* a = unit.Get()) a->HideLight();
}

// Counterpart of DisablePlayerHead. Each living head decides for itself whether to light up, so it
// can be called again after energy has changed.
void Battle::EnablePlayerHead() {
    isPlayerHeaderEnable_ = true;
    for (const Ref<BattleAlly>& unit : allies_) {
        BattleAlly* a = unit.Get();
        if (!a) continue;
        // An energy need of 0 or less means the hero's unique spell is ready. The spell guide is
        // considered only then, and only in a real level.
        if (IsPVE() && !isTest_ && a->EnergyNeed() <= 0)
            if (PVEToolBarView* bar = PVEToolBar.Get()) bar->CheckSpellGuide();
        a->CheckAndShowLight();
    }
}

// --- IBattleHandler

Battle::Ptr<G::IPuzzleRenderer> Battle::PuzzleRenderer() const { return adapter_; }
Battle::Ptr<G::ICardRenderer> Battle::CardRenderer() const { return adapter_; }

namespace {
// Shared by the HP and DEF listeners. The value glides for 0.4 seconds and the glow, when the bar
// has one, restarts with every change.
void FollowBar(const Ref<ProgressBar>& bar, float value) {
    ProgressBar* b = bar.Get();
    if (!b) return;
    b->AnimateValueTo(value, 0.4f);
    if (auto* glow = b->GetNode().GetComponentInChildren<GenericAnimation>(true)) glow->PlayIn(0);
}
}  // namespace

// Setup goes first so that the bars hold their maximum and starting values before any change can
// be animated. The listeners capture a checked reference, because an event may still arrive when
// the scene has gone.
void Battle::OnBeginBattle() {
    Setup();
    subscriptions_ = std::make_shared<Subscriptions>();
    Ref<Battle> self(this);
    // The score may be null, in which case the combo display never follows anything; HP and DEF
    // are followed regardless.
    if (const auto& score = director_->PlayerDestroyScore())
        subscriptions_->destroyScore = {score->Changed(), [self](const G::IDestroyScore& s) {
                                            if (Battle* b = self.Get())
                                                if (BattleCombo* combo = b->COMBO.Get()) combo->Combo(s.Combo());
                                        }};
    const auto& team = director_->PlayerTeam();
    subscriptions_->hp = {team->HPChanged, [self](const G::Team& t) {
                              if (Battle* b = self.Get()) FollowBar(b->HP, t.HP()->HPValue());
                          }};
    subscriptions_->def = {team->DEFChanged, [self](const G::Team& t) {
                               if (Battle* b = self.Get()) FollowBar(b->DEF, t.DEF()->DEFValue());
                           }};
}

// Hands the new stage to whichever bar suits the battle type. It runs on every stage, so the bar
// has to accept being set up again.
void Battle::OnBeginStage() {
    const auto stage = director_->CurrentStage();
    if (IsPVE()) {
        if (PVEToolBarView* bar = PVEToolBar.Get()) bar->SetupStage(stage);
    } else if (PVPToolBarView* bar = PVPToolBar.Get()) {
        bar->SetupStage(stage);
    }
}

void Battle::OnBeginRound() {
    // In auto battle the board stays closed to the player, so neither the enable animation nor the
    // toolbar guide is started.
    if (director_->IsAutoBattle()) return;
    DoEnablePuzzle();
    if (IsPVE() && !isTest_)
        if (PVEToolBarView* bar = PVEToolBar.Get()) bar->CheckGuide();
}

// The player has begun to move gems: spells are locked, the HP block makes room, and the time
// block slides in. OnBeginTeamAction reverses the swap with the opposite alphas and positions.
void Battle::OnBeginPuzzle() {
    DisablePlayerHead();
    FadeAndSlide(HPContainer, 0, -20, 0.5);
    FadeAndSlide(TimeContainer, 1, 80, 0.5);
    if (ProgressBar* bar = TIME.Get()) {
        // The time left at this moment becomes the maximum, so the bar starts full whatever the
        // round's length. OnFrame then lowers it.
        bar->Max(static_cast<float>(director_->RoundRemainTime()));
        bar->Progress(static_cast<float>(director_->RoundRemainTime()));
    }
    isCountingDown_ = true;
}

void Battle::OnEndPuzzle() { DoDisablePuzzle(); }

void Battle::OnBeginTeamAction() {
    Platform::CanvasGroup* hp = GroupOf(HPContainer);
    // Alpha 0 marks an HP block that OnBeginPuzzle has faded out. One still in full view needs no
    // slide, as after a round without a puzzle phase.
    if (hp && hp->alpha <= 0) FadeAndSlide(HPContainer, 1, 80, 0.5);
    FadeAndSlide(TimeContainer, 0, -20, 0.5);
}

void Battle::OnEndTeamAction() {}

void Battle::OnEndRound() {
    // The heroes' default attacks in a round share this effect, so it is removed here and not
    // after each attack. The pointer is kept: PlayAttackAnimation picks the same object up again
    // with ResetController, which must work after Destroy.
    if (defaultAttackEffect_) defaultAttackEffect_->Destroy();
    for (const Ref<BattleAlly>& unit : allies_)
        if (BattleAlly* a = unit.Get()) a->Collapse();
}

void Battle::OnEndStage() {
    Freeze();
    // The PVE bar object also exists in PVP battles, where ShowToolBar has switched it off, so the
    // active test keeps the notice away from a hidden bar.
    if (PVEToolBarView* bar = PVEToolBar.Get(); bar && bar->GetNode().ActiveInHierarchy()) bar->NoticeStageEnd();
}

void Battle::OnSuperProgressChanged(float progress) {
    if (PVEToolBarView* bar = PVEToolBar.Get()) bar->NoticeSuperProgressChanged(progress);
}

// Locks both ways of acting, gems and spells. Used before the first round, after each puzzle
// phase, between stages and when a battle is ended by Win or Lost.
void Battle::Freeze() {
    if (BattlePuzzle* board = Puzzle.Get()) board->Disable();
    DisablePlayerHead();
}

void Battle::Unfreeze() {
    if (BattlePuzzle* board = Puzzle.Get()) board->Enable();
    // While the countdown runs the player is moving gems, and OnBeginPuzzle has locked the heads
    // for that time; unlocking them here would allow a spell in the middle of a move.
    if (!isCountingDown_) EnablePlayerHead();
    // Picks up a toggle that was switched on while the board was locked. ToggleAutoBattle ignores
    // it at that moment, so without this step the request would be lost.
    if (PVEToolBarView* bar = PVEToolBar.Get())
        if (Platform::Toggle* toggle = bar->AutoBattleToggle.Get(); toggle && toggle->isOn() && director_)
            director_->StartAutoBattle();
}

// Returns its controller at once and leaves the animation to StageRoutine. In PVE the routine
// completes the controller; in PVP the countdown receives it.
Battle::Ptr<G::AnimationController> Battle::DoBeginStageAnimation() {
    auto controller = std::make_shared<G::AnimationController>();
    if (IsPVE())
        if (PVEToolBarView* bar = PVEToolBar.Get())
            if (StageTitleAnimation* title = bar->StageTitleAnimation.Get()) {
                const auto& stages = director_->Stages();
                // The title gets a zero-based position and the total: the second of three stages
                // passes 1 and 3.
                const auto it = std::find(stages.begin(), stages.end(), director_->CurrentStage());
                title->Setup(static_cast<int>(it - stages.begin()), static_cast<int>(stages.size()));
            }
    // Started after the title's Setup, because the routine plays that title as soon as it runs.
    StartRoutine(StageRoutine(controller));
    return controller;
}

// Order within a stage start: darken the board, start the title or countdown, walk or wait, then
// place the enemies. The controller is taken by value so that the suspended routine keeps it
// alive.
Platform::Routine Battle::StageRoutine(Ptr<G::AnimationController> controller) {
    if (BattlePuzzle* board = Puzzle.Get()) board->DarkAll();
    const bool pve = IsPVE();
    Tween title;
    if (!pve) {
        if (PVPToolBarView* bar = PVPToolBar.Get())
            bar->PlayCountDownAnimation(3, 1.8f, controller);
        else
            UIDispatcher::Queue(CompleteOnce(controller));
    } else if (PVEToolBarView* bar = PVEToolBar.Get()) {
        if (StageTitleAnimation* anim = bar->StageTitleAnimation.Get()) title = anim->Play();
    }
    const auto& stages = director_->Stages();
    // The first stage has nowhere to walk from, so it waits one second; later stages play the
    // walk. Both branches suspend the routine, which the completion at the end depends on.
    const bool first = !stages.empty() && stages.front() == director_->CurrentStage();
    if (!first && WalkAnimation.Get()) {
        co_await WalkAnimation->Play();
    } else {
        co_await Platform::WaitSeconds{1};
    }
    // Enemies come in after the walk, so they fade in at the new place and aren't seen during the
    // move.
    PlaceEnimies();
    // In PVP the countdown or the queued call owns the completion. Going on would raise it a
    // second time.
    if (!pve) co_return;
    // The title can last longer than the walk; the core isn't told to go on until both are over.
    if (title.IsActive()) co_await title;
    // Never inside DoBeginStageAnimation: the routine always waited at least once above.
    controller->RaiseCompleted();
}

void Battle::PlaceEnimies() {
    // The containers need their final size before any unit is placed, because PlaceOf scales
    // positions by the container's height.
    Platform::LayoutRebuilder::RunFramePass(GetEngine());
    // Drops the references only. Units of the last stage are destroyed by their own death
    // animations, not here.
    enemies_.clear();
    const auto stage = director_->CurrentStage();
    if (!stage) return;
    const auto& members = stage->EnemyTeam()->Members();
    // Runs from the last member to the first, so lower indexes are attached to their container
    // later and lie over the others.
    for (int32_t i = static_cast<int32_t>(members.size()) - 1; i >= 0; --i) {
        const auto& member = members[static_cast<size_t>(i)];
        BattleEnemy* prefab = member->Monster()->IsBoss() ? Boss.Get() : Enemy.Get();
        if (!prefab) continue;
        Platform::Node& node = GetEngine().Instantiate(prefab->GetNode(), nullptr);
        BattleEnemy* unit = node.GetComponent<BattleEnemy>();
        unit->SetupMember(member);
        node.SetName(member->Monster()->Name());
        enemies_.push_back(unit);
        PlaceEnemy(*unit, i);
        if (isTest_) {
            // Clicking an enemy casts its spell, which is a tool for test battles; in a real one
            // no listener is added.
            Ref<Battle> self(this);
            unit->Click.AddListener([self](BattleUnit& sender) {
                if (Battle* b = self.Get()) b->Enemy_Click(sender);
            });
        }
        Platform::CanvasGroup* group = node.GetComponent<Platform::CanvasGroup>();
        if (!group) group = &node.AddComponent<Platform::CanvasGroup>();
        group->alpha = 0;
        // The units appear one after another by index: enemy 0 starts at once and enemy 4 after
        // 0.4 seconds, fully visible at 0.7.
        ViewTweens::Fade(*group, 1, 0.3).SetDelay(i * 0.1);
    }
}

// Turns an index into a row, x and y. With the layout for five, index 6 wraps to slot 1, yet it
// still belongs to the back row, which goes by index. Heights only shrink: in a container half as
// tall as FormationHeight, a Y of 100 becomes 50 and comes back as -50, since places count
// downwards and anchored y upwards.
Battle::EnemyPlace Battle::PlaceOf(const G::Formation* formation, int32_t index, float containerHeight) {
    static const auto five = G::Formation::ForCount(5);
    const G::Formation* layout = formation && formation->Count() > 0 ? formation : five.get();
    const int32_t slot = static_cast<size_t>(index) < layout->Count() ? index : index % 5;
    G::Formation::Vector2 p = layout->GetPosition(slot);
    if (containerHeight < FormationHeight) p.Y = p.Y * containerHeight / FormationHeight;
    return {index < 2, p.X, -p.Y};
}

void Battle::PlaceEnemy(BattleEnemy& unit, int32_t index) {
    const auto stage = director_->CurrentStage();
    const auto formation = stage->Formation();
    // No layout for this count: the units past five stand where five would.
    if (!formation && index == 0)
        Platform::EngineLog::Warning("no formation for " + std::to_string(stage->EnemyTeam()->Members().size()) +
                                     " enemies");
    Platform::RectTransform* front = ForeEnemyContainer.Get();
    Platform::RectTransform* back = BackEnemyContainer.Get();
    // The same split as in PlaceOf, indexes 0 and 1 in front. Both must change together, or a unit
    // would be scaled for one container and put in another.
    Platform::RectTransform* parent = index < 2 ? front : back;
    const EnemyPlace place = PlaceOf(formation.get(), index, parent ? parent->rect().height : FormationHeight);
    Platform::Node& node = unit.GetNode();
    if (parent) node.SetParent(&parent->GetNode());
    // Set after the change of parent, so the unit ends up at scale 1 relative to its container.
    node.SetLocalScale({1, 1, 1});
    // Formation places count from the container's top-left corner.
    Platform::RectTransform& rect = Platform::RectTransform::Of(node);
    // Anchors come before the position because anchoredPosition is measured from them.
    rect.anchorMin({0, 1});
    rect.anchorMax({0, 1});
    rect.anchoredPosition({place.x, place.y});
}

// There is nothing to play, but completion is still queued instead of raised here: the core must
// first receive the controller and subscribe, or it would miss the event.
Battle::Ptr<G::AnimationController> Battle::DoStepNextStageAnimation() {
    auto controller = std::make_shared<G::AnimationController>();
    Ref<Battle> self(this);
    UIDispatcher::Queue([self, controller] {
        if (self.Alive()) controller->RaiseCompleted();
    });
    return controller;
}

// The record's colour number is compared with the element's number, so each enemy of that element
// shows it. The PVP combo rises once per record, however many enemies matched.
void Battle::DoShowEnemyDestroyRecord(const Ptr<G::DestroyRecordItem>& recordItem) {
    if (!recordItem) return;
    for (const Ref<BattleEnemy>& unit : enemies_)
        if (BattleEnemy* e = unit.Get();
            e && e->Member() && static_cast<int32_t>(e->Member()->Monster()->Element()) == recordItem->Color())
            e->ShowDestroyRecord(recordItem);
    if (PVPToolBarView* bar = PVPToolBar.Get()) bar->IncreaseCombo();
}

// Shows each hero's total after the whole puzzle, unlike DoUpdateAttack, which shows the running
// gem attack of one hero. The 0.7 seconds give the player time to read the numbers before the core
// goes on.
Battle::Ptr<G::AnimationController> Battle::DoUpdateFinalAttack() {
    for (const Ref<BattleAlly>& unit : allies_)
        if (BattleAlly* a = unit.Get(); a && a->Member() && a->Member()->DefaultSpell())
            a->UpdateAttack(a->Member()->DefaultSpell()->FinalAttack());
    return DelayAnimationController::Create(0.7f);
}

void Battle::DoEnablePuzzle() {
    BattlePuzzle* board = Puzzle.Get();
    // An enabled board is left alone, so a second call can't replay the animation or unfreeze
    // twice.
    if (!board || board->get_IsEnabled()) return;
    Ref<Battle> self(this);
    // Input opens when the animation has ended, not when it begins; Unfreeze is what enables the
    // board.
    board->PlayEnableAnimation([self] {
        if (Battle* b = self.Get()) b->Unfreeze();
    });
}

void Battle::DoDisablePuzzle() {
    BattlePuzzle* board = Puzzle.Get();
    if (!board || !board->get_IsEnabled()) return;
    // Raycasts are cut first, so a finger still on the board can't begin another move while it
    // darkens.
    if (auto* group = board->GetNode().GetComponent<Platform::CanvasGroup>()) group->blocksRaycasts = false;
    Freeze();
    // Cleared after Freeze, so that the next Unfreeze gives the heads back and OnFrame stops
    // moving the time bar.
    isCountingDown_ = false;
    board->DarkAll();
}

Battle::Ptr<G::AnimationController> Battle::DoUpdateAttack(const Ptr<Member>& member) {
    // GetPlayer returns null for a null member, so member is dereferenced only when it is valid.
    if (BattleAlly* unit = GetPlayer(member.get()); unit && member->DefaultSpell()) {
        unit->UpdateAttack(member->DefaultSpell()->GemAttack());
        unit->Expand();
    }
    return DelayAnimationController::Create(0.5f);
}

// --- ICardRenderer

void Battle::PlayActionAnimation(const Ptr<Member>& member) {
    BattleUnit* unit = member && member->Side() == G::Side::Ally ? static_cast<BattleUnit*>(GetPlayer(member.get()))
                                                                  : GetEnemy(member.get());
    if (!unit) {
        Platform::EngineLog::Warning("PlayActionAnimation null");
        return;
    }
    Platform::Node& node = unit->GetNode();
    Platform::Tweens::NewSequence()
        .Append(Platform::Tweens::Scale(node, {1.2f, 1.2f, 1.2f}, 0.15))
        .Append(Platform::Tweens::Scale(node, {1, 1, 1}, 0.15))
        .SetTarget(node);
}

Battle::Ptr<G::AnimationController> Battle::PlaySpellingAnimation(const Ptr<G::SpellAction>&) {
    throw std::logic_error("PlaySpellingAnimation is not implemented");
}

Battle::Ptr<G::AnimationController> Battle::StopSpellingAnimation(const Ptr<G::SpellAction>&) {
    throw std::logic_error("StopSpellingAnimation is not implemented");
}

// The heroes' default attacks share one effect object, while enemy attacks and active spells get
// their own. The controller is the core's signal for the end of the attack, so each attack needs a
// fresh one even when the effect is reused.
Battle::Ptr<G::AttackAnimationController> Battle::PlayAttackAnimation(const Ptr<G::AttackAction>& attack) {
    using G::Effects::DefaultAttackEffect;
    using G::Effects::EffectFactory;
    const G::Member* actor = attack->Actor();
    const bool enemy = actor && actor->Team() && actor->Team()->Side() == G::Side::Enemy;
    const G::TriggerType trigger = attack->SpellInfo() ? attack->SpellInfo()->TriggerType() : G::TriggerType::None;
    // The shared effect has to leave the screen before an enemy strikes or a hero casts a unique
    // spell; otherwise it would stay behind the new effect.
    if ((enemy || trigger == G::TriggerType::Active) && defaultAttackEffect_) defaultAttackEffect_->Destroy();

    auto controller = std::make_shared<G::AttackAnimationController>(attack);
    Ptr<G::Effects::AttackEffect> effect;
    if (!enemy && trigger == G::TriggerType::Default && defaultAttackEffect_) {
        // A second hero's default attack joins the running effect. The effect must be pointed at
        // the new controller before Play, or it would complete the previous attack's.
        defaultAttackEffect_->ResetController(controller);
        effect = defaultAttackEffect_;
    } else {
        effect = EffectFactory::Instance().CreateAttackEffect(controller);
        // Only the player side's default effect is kept for reuse. For an enemy or any other
        // effect type the stored one stays as it was.
        if (!enemy)
            if (auto kept = std::dynamic_pointer_cast<DefaultAttackEffect>(effect)) defaultAttackEffect_ = kept;
    }
    if (!enemy && trigger != G::TriggerType::None) {
        Ref<BattleAlly> head = GetPlayer(actor);
        // Subscribed before Play, so that an attack finishing immediately still folds the hero's
        // head. An actor without a head gives an empty reference and nothing happens.
        controller->Completed().Subscribe([head](const G::AnimationController&) {
            if (BattleAlly* a = head.Get()) a->Collapse();
        });
    }
    if (effect) effect->Play();
    return controller;
}

Battle::Ptr<G::AnimationController> Battle::PlayHitAnimation(const Ptr<G::AttackDamage>& damage) {
    auto controller = std::make_shared<G::AnimationController>();
    if (auto effect = G::Effects::EffectFactory::Instance().CreateBeatenEffect(damage, controller)) effect->Play();
    return controller;
}

namespace {
// The three buff callbacks differ only in the action's type; the factory receives the action and
// chooses the effect from it.
Battle::Ptr<G::AnimationController> PlayBuff(const Battle::Ptr<G::BuffAction>& action) {
    auto controller = std::make_shared<G::AnimationController>();
    if (auto effect = G::Effects::EffectFactory::Instance().CreateBuffEffect(action, controller)) effect->Play();
    return controller;
}
}  // namespace

Battle::Ptr<G::AnimationController> Battle::PlayAttachBuffAnimation(const Ptr<G::AttachBuffAction>& action) {
    return PlayBuff(action);
}
Battle::Ptr<G::AnimationController> Battle::PlayDetachBuffAnimation(const Ptr<G::DetachBuffAction>& action) {
    return PlayBuff(action);
}
Battle::Ptr<G::AnimationController> Battle::PlayTriggerBuffAnimation(const Ptr<G::TriggerBuffAction>& action) {
    return PlayBuff(action);
}

// Heroes have no unit to remove, so for them, and for an enemy without a unit, a 0.2 second delay
// keeps the core's pace. For an enemy a flash covers the unit, the unit is destroyed beneath it,
// and then the rest of the animation plays.
Battle::Ptr<G::AnimationController> Battle::PlayDeadAnimation(const Ptr<Member>& member) {
    if (!member || member->Side() != G::Side::Enemy) return DelayAnimationController::Create(0.2f);
    BattleEnemy* unit = GetEnemy(member.get());
    if (!unit) return DelayAnimationController::Create(0.2f);
    if (PVEToolBarView* bar = PVEToolBar.Get(); bar && bar->GetNode().ActiveInHierarchy()) bar->NoticeEnemyDead(*unit);

    Platform::Node& unitNode = unit->GetNode();
    Ref<Platform::Node> unitRef = &unitNode;
    auto destroyUnit = [unitRef] {
        // Runs from a tween at a later time, when the node may already be gone or on its way out,
        // hence both tests.
        if (Platform::Node* n = unitRef.Get(); n && !n->IsBeingDestroyed()) n->GetEngine().Destroy(*n);
    };
    Platform::Sequence sequence = Platform::Tweens::NewSequence();
    TweenAnimation* animation =
        G::Effects::EffectFactory::CreateAnimation(member->Monster()->IsBoss() ? "EnemyDead2" : "EnemyDead1");
    Platform::Image* image = animation ? animation->GetNode().GetComponent<Platform::Image>() : nullptr;
    if (animation && image) {
        Platform::Node& node = animation->GetNode();
        // Attached to the unit first to take its centre, then moved to the unit's parent with its
        // place on screen kept. Left as a child, the animation would be destroyed together with
        // the unit halfway through.
        node.SetParent(&unitNode);
        node.SetLocalScale({1, 1, 1});
        node.SetLocalPosition({0, 0, 0});
        node.SetParent(unitNode.Parent(), true);
        // Starts invisible and reaches full alpha in 0.2 seconds. Only then does OnComplete remove
        // the unit, so the player doesn't see it vanish.
        image->color = {1, 1, 1, 0};
        Ref<Platform::Image> img = image;
        sequence.Append(Platform::Tweens::Alpha([img] { return img ? img->color : Platform::Color{}; },
                                                [img](Platform::Color c) {
                                                    if (img) img->color = c;
                                                },
                                                1, 0.2)
                            .OnComplete(destroyUnit));
        sequence.Append(animation->Play());
    } else {
        // Without its picture the unit still goes, at the moment the flash would have covered it.
        sequence.AppendInterval(0.2).AppendCallback(destroyUnit);
    }
    return TweenAnimationController::Create(sequence);
}

void Battle::UpdateWaitRound(const Ptr<Member>&) {}

// --- player commands

void Battle::PlayerHeaderClick(BattleUnit& sender) {
    auto* unit = dynamic_cast<BattleAlly*>(&sender);
    if (!isPlayerHeaderEnable_ || !unit || unit->EnergyNeed() > 0 || !director_) return;
    const auto& member = unit->Member();
    if (!member) return;
    // The choice is stored per monster: id 12 uses "UNREMIND_SPELL12". View_UseClick writes the
    // same key, so the two must be built alike.
    const std::string key = "UNREMIND_SPELL" + std::to_string(member->Monster()->Id());
    if (isTest_ || Zentro::Glimmark::DataEngine::DataManage::Current().GetCusomValue<bool>(key, false)) {
        director_->LaunchUniqueSpell(member);
        return;
    }
    Model::Ptr<Model::UserCard> card;
    const auto& context = BattleContext::Current();
    if (member->Monster()->IsStriker()) {
        if (auto* level = dynamic_cast<PVEBattleContext*>(context.get())) card = level->StrikerCard();
    } else if (context) {
        if (const auto cards = context->AllyTeam())
            for (const auto& c : *cards)
                if (c && c->cardId() == member->Monster()->Id()) {
                    card = c;
                    break;
                }
    }
    ViewSystem* root = ViewSystem::Current();
    auto* view = root ? dynamic_cast<UseSpellPopView*>(root->ShowView(UseSpellPopView::Name)) : nullptr;
    if (!view) return;
    view->Load(member, card);
    Ref<Battle> self(this);
    // The spell starts from the view's button only. Closing the view without using it costs
    // nothing.
    view->UseClick().Subscribe([self](UseSpellPopView& v) {
        if (Battle* b = self.Get()) b->View_UseClick(v);
    });
}

// The "don't ask again" tick is saved here, so it counts only together with an actual use. From
// then on PlayerHeaderClick skips the view for this monster.
void Battle::View_UseClick(UseSpellPopView& view) {
    const auto& member = view.Member();
    if (!member || !director_) return;
    if (Platform::Toggle* toggle = view.UnremindToggle.Get(); toggle && toggle->isOn())
        Zentro::Glimmark::DataEngine::DataManage::Current().SetCustomValue(
            "UNREMIND_SPELL" + std::to_string(member->Monster()->Id()), Model::JsonData(true), false);
    director_->LaunchUniqueSpell(member);
}

void Battle::Pause(bool canRetry) {
    if (isPause_) return;
    // Guide steps 2 and 3 are the ones DelayAndShowResult confirms after a battle; while either is
    // current, the battle can't be paused.
    if (const int32_t step = GuideManager::Guide().CurrentStep(); step == 2 || step == 3) return;
    // The battle clock is stopped separately from the engine's time scale, and Resume has to
    // restart both.
    if (const auto& context = BattleContext::Current())
        if (BattleClock* clock = context->Timer().Get()) clock->Pause();
    GetEngine().SetTimeScale(0);
    isPause_ = true;
    if (BattlePuzzle* board = Puzzle.Get()) board->Pause();
    ViewSystem* root = ViewSystem::Current();
    auto* view = root ? dynamic_cast<PausePopView*>(root->ShowView(PausePopView::Name)) : nullptr;
    pauseView_ = view;
    if (!view) return;
    if (Platform::Button* retry = view->RetryButton.Get()) retry->GetNode().SetActive(canRetry);
    Ref<Battle> self(this);
    // Closing the view is what resumes the battle, whichever way it was closed.
    view->Closed().Subscribe([self] {
        if (Battle* b = self.Get()) {
            b->Resume();
            b->pauseView_ = {};
        }
    });
}

void Battle::Resume() {
    // Makes a late call harmless: Exit clears isPause_, so when the unload closes the pause view
    // this returns without touching the clock or the board.
    if (!isPause_) return;
    GetEngine().SetTimeScale(1);
    isPause_ = false;
    if (const auto& context = BattleContext::Current())
        if (BattleClock* clock = context->Timer().Get()) clock->Resume();
    if (BattlePuzzle* board = Puzzle.Get()) board->Resume();
}

// Acts like a tap on the pause button, with the same conditions: visible and interactable. The key
// counts as handled even when no button could be pressed, so once OnEndBattle has disabled the
// buttons it does nothing.
bool Battle::OnHandleEscape() {
    auto press = [](Platform::Component* bar, const Ref<Platform::Button>& button) {
        Platform::Button* b = button.Get();
        if (!bar || !bar->GetNode().ActiveInHierarchy() || !b || !b->GetNode().ActiveInHierarchy() ||
            !b->IsInteractable())
            return false;
        b->onClick.Invoke();
        return true;
    };
    if (PVEToolBarView* bar = PVEToolBar.Get(); bar && press(bar, bar->PauseButton)) return true;
    if (PVPToolBarView* bar = PVPToolBar.Get()) press(bar, bar->PauseButton);
    return true;
}

// Switching off works at any time. Switching on takes effect at once only with an open board;
// otherwise Unfreeze reads the toggle later.
void Battle::ToggleAutoBattle(bool isOn) {
    if (!director_) return;
    if (!isOn) {
        director_->StopAutoBattle();
        return;
    }
    if (BattlePuzzle* board = Puzzle.Get(); board && board->get_IsEnabled()) director_->StartAutoBattle();
}

// On means slow: at 0.2 one second of battle takes five real seconds.
void Battle::ToggleSpeed(bool isOn) { GetEngine().SetTimeScale(isOn ? 0.2f : 1.f); }

// --- end of battle

void Battle::SetPauseButtonsEnabled(bool enabled) {
    if (PVEToolBarView* bar = PVEToolBar.Get())
        if (Platform::Button* b = bar->PauseButton.Get()) b->interactable = enabled;
    if (PVPToolBarView* bar = PVPToolBar.Get())
        if (Platform::Button* b = bar->PauseButton.Get()) b->interactable = enabled;
}

void Battle::OnEndBattle() {
    // Win and Lost end the battle themselves; the core's own end that follows acts no more.
    if (hasEnded_ || !director_) return;
    // Set before anything else, because the first call decides the outcome and must be the only
    // one to post it.
    hasEnded_ = true;
    if (isTest_) {
        Platform::EngineLog::Log(std::string("test battle won by ") +
                                 (director_->Winner() == G::Side::Ally ? "the player" : "the enemy"));
        return;
    }
    // Escape and Restart set this, so a battle the player has left is neither posted nor given a
    // result view.
    if (isEscape_) return;
    SetPauseButtonsEnabled(false);

    auto pvp = std::dynamic_pointer_cast<G::PVPDirector>(director_);
    // Shown only when a PVP loss came from the clock running out. The sequence lasts 0.15 + 2 +
    // 0.1 = 2.25 seconds, and the PVP and expedition result routines wait for it while the post is
    // already under way.
    if (pvp && pvp->BattleRemainTime() <= 0 && director_->Winner() == G::Side::Enemy)
        if (Platform::RectTransform* panel = TimeoutPanel.Get()) {
            Platform::Node& node = panel->GetNode();
            node.SetActive(true);
            node.SetLocalScale({1, 0, 1});
            if (Platform::CanvasGroup* group = GroupOf(TimeoutPanel)) group->alpha = 1;
            timeoutTween_ = Platform::Tweens::NewSequence()
                                .Append(Platform::Tweens::Scale(node, {1, 1, 1}, 0.15))
                                .AppendInterval(2)
                                .Append(Platform::Tweens::Scale(node, {1, 0, 1}, 0.1))
                                .SetTarget(node);
        }

    const auto context = BattleContext::Current();
    if (!context) return;
    Ref<Battle> self(this);
    context->PostBattleResult(
        director_,
        [self](const Model::Ptr<Model::RespBase>& reply) {
            // Queued so that the result routine starts from the dispatcher and not inside the
            // reply's own callback. The scene may be gone by then, so the reference is tested
            // there.
            UIDispatcher::Queue([self, reply] {
                if (Battle* b = self.Get()) b->OnPostSucceeded(reply);
            });
        },
        [self](const Model::Ptr<Model::RespBase>& reply) {
            if (Battle* b = self.Get()) b->OnPostFailed(reply);
        });
}

// The reply's concrete type, not the context, decides which result follows. A null reply fails all
// three casts and reaches OnPostFailed, which accepts null.
void Battle::OnPostSucceeded(const Model::Ptr<Model::RespBase>& reply) {
    using LevelReply = Model::RespCommonObject<Model::Ptr<Model::BattleResult>>;
    using PvpReply = Model::RespCommonObject<Model::Ptr<Model::PvpBattleResult>>;
    using ExpeditionReply = Model::RespCommonObject<Model::Ptr<Model::ExpeditionBattleResult>>;
    if (std::dynamic_pointer_cast<LevelReply>(reply)) {
        StartRoutine(DelayAndShowResult(reply));
    } else if (std::dynamic_pointer_cast<PvpReply>(reply)) {
        StartRoutine(DelayAndShowPvPResult(reply));
    } else if (std::dynamic_pointer_cast<ExpeditionReply>(reply)) {
        StartRoutine(DelayAndShowExpeditionResult(reply));
    } else {
        // Nothing to show would leave the player in a finished battle: say so, then leave.
        OnPostFailed(reply);
    }
}

// Whatever happens, the player gets out: a successful retry shows the result, and the other paths
// reach Exit once the message box is gone, or right away when no box can be shown.
void Battle::OnPostFailed(const Model::Ptr<Model::RespBase>& reply) {
    Ref<Battle> self(this);
    auto leave = [self] {
        if (Battle* b = self.Get()) b->Exit();
    };
    if (reply && reply->IsCanRetry()) {
        // The retry box sends the post again and its success shows the result; a box that goes
        // without a retry ends the battle.
        RetryOutcome::Watch(reply, leave);
        return;
    }
    // Queued after the data engine's own step that shows the failure's box.
    UIDispatcher::Queue([reply, leave] {
        auto* shown = reply ? dynamic_cast<SyncPopView*>(reply->failView().get()) : nullptr;
        PopView* box = shown ? shown->PopView.Get() : nullptr;
        // Reuses the failure box already on screen. A missing or closing one is replaced with a
        // plain error view, so the player reads a reason before the scene is left.
        if (!box || box->IsClosing()) {
            ViewSystem* root = ViewSystem::Current();
            box = root ? root->ShowErrorView(reply ? reply->desc() : std::string()) : nullptr;
        }
        if (!box) {
            leave();
            return;
        }
        RunWhenDestroyed::Add(box->GetNode(), leave);
    });
}

// Steps before the result of a level: guide progress, a store announcement, a pending story, then
// the view. The reply is taken by value because the routine outlives its caller's reference across
// the waits.
Platform::Routine Battle::DelayAndShowResult(Model::Ptr<Model::RespBase> reply) {
    const auto context = BattleContext::Current();
    GuideManager& guide = GuideManager::Guide();
    // Both steps are confirmed by finishing the battle; step 3 also changes the entry address, so
    // Exit will go to the main scene.
    if (const int32_t step = guide.CurrentStep(); step == 2) {
        guide.ConfirmCurrentStep();
    } else if (step == 3) {
        guide.ConfirmCurrentStep();
        if (context) context->EntryUri("/Main");
    }
    ViewSystem* root = ViewSystem::Current();
    const auto& user = reply->modData() ? reply->modData()->UserInfo() : nullptr;
    if (user && root && context) {
        HiddenStoreMessageView* view = nullptr;
        // When both shops have appeared, only the gnome shop is announced. Each branch also
        // redirects the entry address, so leaving the battle takes the player to that store, even
        // if the message view couldn't be shown.
        if (user->isGnomeShop() == 1) {
            view = dynamic_cast<HiddenStoreMessageView*>(root->ShowView(HiddenStoreMessageView::Name));
            if (view) view->Setup(0, Language::Get("Main.HiddenStore.Appear", "天空中出现了飞艇~"));
            context->EntryUri("/Main/GnomeStore");
        } else if (user->isVacantShop() == 1) {
            view = dynamic_cast<HiddenStoreMessageView*>(root->ShowView(HiddenStoreMessageView::Name));
            if (view) view->Setup(1, Language::Get("Main.VanityStore.Appear", "虚空水晶出现了~"));
            context->EntryUri("/Main/VanityStore");
        }
        if (view) co_await view->WaitForClose();
    }
    // Must come before the wait below: Setup has blocked stories since the battle began, and this
    // is where they are let through again.
    StoryManager::Instance().PreventStory(false);
    if (Platform::RoutineHandle story = StoryManager::Instance().WaitForStoryDone()) co_await story;
    co_await Platform::WaitSeconds{0.3};
    // Fetched anew, since the waits may have lasted long enough for the view system to change or
    // the battle to be torn down.
    root = ViewSystem::Current();
    if (!root || !director_) co_return;
    // The director's winner picks the view; the reply only supplies the win view's contents.
    if (director_->Winner() == G::Side::Ally) {
        auto* view = dynamic_cast<WinPopView*>(root->ShowView(WinPopView::Name));
        if (view)
            if (auto level = std::dynamic_pointer_cast<Model::RespCommonObject<Model::Ptr<Model::BattleResult>>>(reply))
                view->Setup(level->obj());
        HoldResult(view);
    } else {
        HoldResult(root->ShowView(LostPopView::Name));
    }
}

// Remembers the view so that OnUnload can close it, and makes its closing leave the battle. A null
// view is stored too, and then nothing here triggers Exit.
void Battle::HoldResult(PopView* view) {
    resultView_ = view;
    if (!view) return;
    Ref<Battle> self(this);
    // The raw pointer is only compared, never followed. A view that is no longer the current
    // result can't end the battle when it closes.
    view->Closed().Subscribe([self, view] {
        Battle* b = self.Get();
        // Closed as the battle leaves (its buttons, the unload): already on the way out.
        if (b && !b->isLeaving_ && !b->IsBeingDestroyed() && b->resultView_.Get() == view) b->Exit();
    });
}

namespace {
// The arena and expedition replies differ in type but share one win view, so the type is a
// parameter. A loss needs no data from the reply.
template <class Result>
PopView* ShowPvPResult(Battle& battle, const Model::Ptr<Model::RespBase>& reply) {
    ViewSystem* root = ViewSystem::Current();
    if (!root || !battle.GetDirector()) return nullptr;
    if (battle.GetDirector()->Winner() != G::Side::Ally) return root->ShowView(LostPopView::Name);
    auto* view = dynamic_cast<PVPWinPopView*>(root->ShowView(PVPWinPopView::Name));
    if (view)
        if (auto r = std::dynamic_pointer_cast<Model::RespCommonObject<Model::Ptr<Result>>>(reply)) view->Setup(r->obj());
    return view;
}
}  // namespace

Platform::Routine Battle::DelayAndShowPvPResult(Model::Ptr<Model::RespBase> reply) {
    // Lets the timeout panel finish before a view covers it. In battles without that panel the
    // tween isn't active and the wait is skipped.
    if (timeoutTween_.IsActive()) co_await timeoutTween_;
    co_await Platform::WaitSeconds{0.3};
    HoldResult(ShowPvPResult<Model::PvpBattleResult>(*this, reply));
}

Platform::Routine Battle::DelayAndShowExpeditionResult(Model::Ptr<Model::RespBase> reply) {
    if (timeoutTween_.IsActive()) co_await timeoutTween_;
    co_await Platform::WaitSeconds{0.3};
    HoldResult(ShowPvPResult<Model::ExpeditionBattleResult>(*this, reply));
}

// --- leaving

void Battle::StopFollowing() { subscriptions_.reset(); }

// Every way out ends here. It returns the game to normal speed, drops the listeners and then
// navigates; the actual release happens in OnUnload.
void Battle::Exit() {
    // Set first: navigating closes the result view, and HoldResult's listener would otherwise call
    // Exit again.
    isLeaving_ = true;
    GetEngine().SetTimeScale(1);
    isPause_ = false;
    StopFollowing();
    StoryManager::Instance().PreventStory(false);
    const auto context = BattleContext::Current();
    if (!context) {
        // A test battle has no entry: home when someone is logged in, else a fresh test battle.
        if (Zentro::Glimmark::DataEngine::DataManage::Current().IsAccountValid().value_or(false)) {
            NavigationManager::Instance().Navigate("/Main");
            return;
        }
        Ref<Battle> self(this);
        // Queued, because the call may come from a handler of the very objects that are about to
        // be destroyed. The order matters: unload, reset the state, then start as if the scene
        // were new.
        UIDispatcher::Queue([self] {
            Battle* b = self.Get();
            if (!b || b->IsBeingDestroyed()) return;
            b->OnUnload();
            b->ResetForNewBattle();
            b->OnStart();
        });
        return;
    }
    // With no entry address only this scene is unloaded; otherwise the address decides, and it may
    // have been changed by the guide, a store or Restart.
    if (context->EntryUri().empty())
        NavigationManager::Instance().UnloadScene(SceneName, false);
    else
        NavigationManager::Instance().Navigate(context->EntryUri());
}

void Battle::Escape() {
    // Set before Exit so that an end reported by the core on the way out isn't posted as a result.
    isEscape_ = true;
    Exit();
}

void Battle::Restart() {
    // Exit follows the entry address, so replacing it with the retry address turns leaving into
    // starting again. Without a context this acts like Escape.
    if (const auto& context = BattleContext::Current()) context->EntryUri(context->RetryUri());
    isEscape_ = true;
    Exit();
}

// Used when a test battle restarts in the same scene object. Per-battle state has to return to its
// starting value here; a new flag left out would carry over. It must run after OnUnload, whose
// TearDown still needs isTest_.
void Battle::ResetForNewBattle() {
    for (const Ref<BattleAlly>& unit : allies_)
        if (BattleAlly* a = unit.Get(); a && !a->IsBeingDestroyed()) GetEngine().Destroy(a->GetNode());
    for (const Ref<BattleEnemy>& unit : enemies_)
        if (BattleEnemy* e = unit.Get(); e && !e->IsBeingDestroyed()) GetEngine().Destroy(e->GetNode());
    allies_.clear();
    enemies_.clear();
    isPlayerHeaderEnable_ = true;
    isCountingDown_ = false;
    isPause_ = false;
    isEscape_ = false;
    isTest_ = false;
    hasEnded_ = false;
    isLeaving_ = false;
    defaultAttackEffect_.reset();
    SetPauseButtonsEnabled(true);
}

// Undoes OnStart from the outside in: routines and tweens first, since they use the director, then
// the listeners and the adapter, and the director last. Each step tolerates a part that was never
// built.
void Battle::TearDown() {
    StopAllRoutines();
    // The delay controllers' dummy tweens hold controllers the core waits on: none completes now.
    Platform::Tweens::Kill(DelayAnimationController::TweenId);
    timeoutTween_.Kill();
    subscriptions_.reset();
    // Detached before the director is disposed of, so nothing the director does while ending
    // reaches the scene.
    if (adapter_) adapter_->Detach();
    adapter_.reset();
    if (director_) director_->Dispose();
    director_.reset();
    // Cleared only if it is still this battle's source; another battle may have installed its own
    // by now.
    if (random_ && G::RandomHelper::Source() == random_.get()) G::RandomHelper::Source(nullptr);
    // Test mode is global, so a test battle has to switch it off for whatever follows.
    if (isTest_) G::Config::IsTestMode(false);
}

void Battle::OnUnload() {
    GameScene::OnUnload();
    if (defaultAttackEffect_) defaultAttackEffect_->Destroy();
    PoolManager& pool = PoolManager::Pool();
    pool.UnregisterPrefab(std::string(BuffItem::StaticTypeName));
    pool.UnregisterPrefab(BattlePuzzle::ComboTextName);
    pool.UnregisterPrefab(std::string(DamageText::StaticTypeName));
    const auto context = BattleContext::Current();
    // Goes before the current context is cleared below, because the timer is reached through it.
    if (context) context->DestroyTimer();
    if (ViewSystem* root = ViewSystem::Current()) root->PreventPopLevelUp(false);
    if (PopView* view = resultView_.Get(); view && !view->IsClosing()) view->Close();
    if (PausePopView* view = pauseView_.Get(); view && !view->IsClosing()) {
        // The scene is on its way out, so the pause view closes without its animation.
        view->UseCloseAnimation = false;
        view->Close();
    }
    // Without this the next battle would find the old context and take up its teams and addresses;
    // an empty one makes OnStart build a test battle.
    BattleContext::Current(nullptr);
    TearDown();
    StoryManager::Instance().PreventStory(false);
    // A battle left while paused or in slow motion leaves the game at normal speed.
    GetEngine().SetTimeScale(1);
    Platform::Screen::sleepTimeout(Platform::Screen::SystemSetting);
}

void Battle::OnDestroyed() {
    // Gone without an unload (the engine closing): the core must not call into a dead scene.
    if (director_ || adapter_) TearDown();
}

// --- test battle and cheats

Battle::Ptr<G::MonsterInfo> Battle::Create(const std::string& name, int32_t element, float hp, float physicsAttack,
                                           float physicsDefense, float magicAttack, float magicDefense,
                                           int32_t waitRound) {
    // Builds a monster from plain numbers, without design data. It has no id and no spells yet;
    // StartTest adds both before the monster joins a team.
    auto monster = std::make_shared<G::MonsterInfo>();
    monster->Name(name);
    monster->Element(static_cast<G::Element>(element));
    monster->HP(hp);
    monster->PhysicsAttack(physicsAttack);
    monster->PhysicsDefense(physicsDefense);
    monster->MagicAttack(magicAttack);
    monster->MagicDefense(magicDefense);
    monster->WaitingRound(waitRound);
    return monster;
}

// The attack each test hero makes by default. The Default trigger is what PlayAttackAnimation
// looks for when it shares one effect between heroes.
Battle::Ptr<G::SpellInfo> Battle::CreateBaseAttackSpell(G::DamageType damageType, float baseAttack, float stepAttack,
                                                        G::AttackRange range, int32_t castRound) {
    auto spell = std::make_shared<G::SpellInfo>();
    spell->Name("BaseAttack");
    spell->AttackRange(range);
    spell->CastRound(castRound);
    spell->DamageType(damageType);
    spell->TargetSide(G::Side::Enemy);
    spell->TriggerType(G::TriggerType::Default);
    spell->AdditionalValues().Set("Damage", G::StepValue(baseAttack, stepAttack));
    return spell;
}

namespace {

// A hero's unique spell among those the core implements by name, with no design row behind it.
Battle::Ptr<G::SpellInfo> TestUniqueSpell(const std::string& name, G::AttackRange range, G::SpellType type,
                                          std::vector<std::pair<std::string, float>> values) {
    auto spell = std::make_shared<G::SpellInfo>();
    spell->Name(name);
    spell->DisplayName(name);
    spell->TriggerType(G::TriggerType::Active);
    spell->AttackRange(range);
    spell->SpellType(type);
    spell->DamageType(G::DamageType::Magic);
    // Damage spells aim at the enemy and every other type at the hero's own side, so a healing
    // spell such as "Holo" lands on allies.
    spell->TargetSide(type == G::SpellType::Damage ? G::Side::Enemy : G::Side::Ally);
    // About two to three rounds of matching gems.
    spell->EnergyNeeded(8);
    for (auto& [key, value] : values) spell->AdditionalValues().Set(key, G::StepValue(value, 0));
    return spell;
}

}  // namespace

// Does the work of OnStart's context branches with local data and fixed teams. It leaves the
// director filled but not started; OnStart calls CheckGuideAndAction afterwards.
void Battle::StartTest() {
    isTest_ = true;
    G::Config::IsTestMode(true);
    Zentro::Glimmark::DataEngine::DataManage::Current().LoadLocalData();
    ShowToolBar(true);
    LoadBackground(BattleContext::DefaultSceneId);
    director_ = G::Director::CreatePVEDirector(adapter_, nullptr);
    // A supplied loader replaces both teams and the stages, so it must fill the director
    // completely.
    if (PendingTeams()) {
        PendingTeams()(*director_);
        return;
    }

    struct Hero {
        const char* name;
        Battle::Ptr<G::SpellInfo> unique;
    };
    using R = G::AttackRange;
    using T = G::SpellType;
    const Hero heroes[] = {
        {"光之守卫", TestUniqueSpell("Holo", R::All, T::Healing, {{"HL_HP", 300}})},
        {"暗影刺客", TestUniqueSpell("Snipe", R::One, T::Damage, {{"Y", 400}})},
        {"火焰法师", TestUniqueSpell("FireBall", R::One, T::Damage, {{"Y", 250}, {"Sputter_Damage", 0.5f}, {"Sputter_Rate", 1}})},
        {"冰霜术士", TestUniqueSpell("ChainFrost", R::One, T::Damage, {{"Y", 150}, {"HIT_Targets", 3}, {"HIT_Times", 3}})},
        {"自然游侠", TestUniqueSpell("RandomShoot", R::One, T::Damage, {{"Y", 120}, {"HIT_Targets", 4}})},
    };
    // One hero for each element from 1 to 5, with ids 9001 to 9005. Even positions strike with
    // physical damage and odd ones with magic, so both kinds are exercised.
    for (int32_t i = 0; i < 5; ++i) {
        auto hero = Create(heroes[i].name, i + 1, 1200, 90, 20, 90, 20, 0);
        hero->Id(9001 + i);
        hero->Spells().push_back(CreateBaseAttackSpell(i % 2 ? G::DamageType::Magic : G::DamageType::Physics, 40, 0,
                                                       R::One, 0));
        hero->Spells().push_back(heroes[i].unique);
        director_->PlayerTeam()->AddMember(hero);
    }

    auto stage = std::make_shared<G::Stage>();
    const char* enemyNames[] = {"魔王", "哥布林", "骷髅兵", "史莱姆", "石像鬼"};
    for (int32_t i = 0; i < 5; ++i) {
        const bool boss = i == 0;
        // The first enemy is the boss, with 5000 HP against 1400 for the rest. The waiting rounds
        // run 1, 2, 3, 1, 2, so the enemies don't all act together.
        auto enemy = Create(enemyNames[i], i + 1, boss ? 5000.f : 1400.f, boss ? 120.f : 70.f, 20, 60, 20, 1 + i % 3);
        enemy->Id(9101 + i);
        enemy->IsBoss(boss);
        enemy->Spells().push_back(G::SpellInfo::CreateEnemyAttack(G::DamageType::Physics));
        stage->EnemyTeam()->AddMember(enemy);
    }
    director_->Stages().push_back(stage);
}

// Fakes the outcome of a puzzle and goes straight to the team's action. It works only while the
// director is idle, since a running phase would be overtaken.
void Battle::Cheat(int32_t level) {
    if (!director_ || !director_->IsIdle()) return;
    auto score = std::dynamic_pointer_cast<G::DestroyScore>(director_->PlayerDestroyScore());
    if (!score) return;
    score->Combo(level == 3 ? 15 : level == 2 ? 10 : 6);
    // Level 3 gives a combo of 15 with 9 cells of each colour, level 2 gives 10 with 6, and any
    // other value 6 with 3.
    const int32_t count = level == 3 ? 9 : level == 2 ? 6 : 3;
    for (int32_t color = 1; color <= 5; ++color) {
        score->AddDestroyCells(color, count);
        int32_t left = count;
        for (const auto& member : director_->PlayerTeam()->Members()) {
            if (left <= 0) break;
            // ChargeEnergy returns what the hero took, and the rest goes to the next hero of that
            // element. With 9 cells, a first hero who takes 5 leaves 4 for the second.
            if (static_cast<int32_t>(member->Monster()->Element()) == color) left -= member->ChargeEnergy(left);
        }
    }
    director_->BeginTeamAction();
}

void Battle::Win() {
    if (!director_) return;
    // The winner must be set before OnEndBattle, which reads it and hands the director on for
    // posting.
    director_->Winner(G::Side::Ally);
    Freeze();
    OnEndBattle();
}

void Battle::Lost() {
    if (!director_) return;
    // As in Win, the winner comes first; here it leads to LostPopView once the post has succeeded.
    director_->Winner(G::Side::Enemy);
    Freeze();
    OnEndBattle();
}

// Reached only in test battles, where PlaceEnimies adds this listener. It skips the energy and
// lock checks that PlayerHeaderClick makes for heroes.
void Battle::Enemy_Click(BattleUnit& sender) {
    if (director_ && sender.Member()) director_->LaunchUniqueSpell(sender.Member());
}
