/*
 * Drives the counters, loot drops and first-time guides of a level battle. NoticeEnemyDead counts
 * the coin text up and places pooled drops beside the dead enemy; a drop then passes from its wait
 * tween to Fly and from there to Arrive, which counts it and hands it back to the pool.
 * treasureMoveTweens ties a drop to its wait, and NoticeStageEnd uses it to cut the waiting short.
 * OnCreate has to run before the first death, because it registers the prefab that the drops are
 * made from. Tween callbacks hold Refs and look the bar or node up again on each call.
 */
#include "client/battle/toolbar/PVEToolBarView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "battle/RandomHelper.h"
#include "battle/director/Director.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "battle/units/Stage.h"
#include "battle/units/Team.h"
#include "client/app/guide/GuideMask.h"
#include "client/battle/context/PVEBattleContext.h"
#include "client/battle/tutorial/GuidePage7.h"
#include "client/battle/tutorial/GuidePopView.h"
#include "client/battle/toolbar/FirstTimeGuide.h"
#include "client/battle/units/BattleUnit.h"
#include "client/ui/pool/PoolManager.h"
#include "client/ui/widgets/NumberFormat.h"
#include "model/core/Format.h"
#include "model/game/SpecialIds.h"
#include "platform/tween/Tweens.h"

using namespace Platform;
namespace G = Zentro::Glimmark;
namespace Model = Zentro::Glimmark::Model;

namespace {

// Null both when no context is current and when the current one is of another kind, so callers use
// one test to ask whether this is a level battle.
G::Model::Ptr<PVEBattleContext> LevelContext() {
    return std::dynamic_pointer_cast<PVEBattleContext>(BattleContext::Current());
}

}  // namespace

// The coin sum, flights, drop count and guide flags are left to their default initialisers. A new
// Ref member has to be added both here and in RemapRefs.
PVEToolBarView::PVEToolBarView(const PVEToolBarView& o)
    : Component(o),
      PauseButton(o.PauseButton),
      StageText(o.StageText),
      StageTitleAnimation(o.StageTitleAnimation),
      DoubleProgress(o.DoubleProgress),
      CoinText(o.CoinText),
      TreasureIcon(o.TreasureIcon),
      TreasureText(o.TreasureText),
      DropTreasure(o.DropTreasure),
      AutoBattleToggle(o.AutoBattleToggle) {}

// Covers the same Refs as the copy constructor; one left out would go on naming the source's part
// in a clone.
void PVEToolBarView::RemapRefs(const CloneMap& m) {
    m.Remap(PauseButton);
    m.Remap(StageText);
    m.Remap(StageTitleAnimation);
    m.Remap(DoubleProgress);
    m.Remap(CoinText);
    m.Remap(TreasureIcon);
    m.Remap(TreasureText);
    m.Remap(DropTreasure);
    m.Remap(AutoBattleToggle);
}

// The template is registered on first use and reused afterwards. Its root must carry this
// component, because the result is dereferenced directly.
PVEToolBarView& PVEToolBarView::Build(Engine& engine, Node& parent) {
    Resources& resources = Resources::Instance();
    if (!resources.Contains(Path)) RegisterTemplate(resources);
    Node* prototype = resources.LoadTemplate(engine, Path);
    Node& node = engine.Instantiate(*prototype);
    // Through the rectangle, so that the parts keep their anchored places in the parent's size.
    RectTransform::Of(node).SetParent(&parent, false);
    node.SetName("PVEToolBar");
    RectTransform::Of(node).Stretch();
    return *node.GetComponent<PVEToolBarView>();
}

void PVEToolBarView::OnCreate() {
    if (RectTransform* drop = DropTreasure.Get()) PoolManager::Pool().RegisterPrefab(DropTreasureName, *drop);
    treasureMoveTweens.clear();
    const auto context = LevelContext();
    if (!context) return;
    // A context without a sub-level leaves the toggle as the template has it; it is hidden when a
    // sub-level exists and refuses auto battle.
    if (context->SubLevel() && !context->SubLevel()->canAutoBattle())
        if (Toggle* toggle = AutoBattleToggle.Get()) toggle->GetNode().SetActive(false);
}

// Asks for the state in the hierarchy, so a toggle under a hidden parent counts as hidden too and
// CheckGuide does not highlight it.
bool PVEToolBarView::IsAutoToggleShown() const {
    const Toggle* toggle = AutoBattleToggle.Get();
    return toggle && toggle->GetNode().ActiveInHierarchy();
}

// The stage must be one of the director's. Its zero-based place plus one is shown: the second of
// three is found at 1 and gives "2/3".
void PVEToolBarView::SetupStage(const G::Model::Ptr<G::Stage>& currentStage) {
    const auto director = G::Director::Current();
    Text* text = StageText.Get();
    if (!director || !text) return;
    const auto& stages = director->Stages();
    const auto at = std::find(stages.begin(), stages.end(), currentStage);
    text->text(Model::Format("{0}/{1}", static_cast<int>(at - stages.begin()) + 1, static_cast<int>(stages.size())));
}

// progress is in the units of SuperNeed(), not a fraction. The maximum is renewed first, so that
// the bar moves on the current scale.
void PVEToolBarView::NoticeSuperProgressChanged(float progress) {
    ProgressBar* bar = DoubleProgress.Get();
    const auto director = G::Director::Current();
    if (!bar || !director) return;
    bar->Max(director->SuperNeed());
    bar->AnimateValueTo(progress, 0.4f);
}

// Works in two parts: the coin share is added for whichever enemy died, while drops need a monster
// with level data. The enemy's node must still be in the field, since its parent and position
// place the drops.
void PVEToolBarView::NoticeEnemyDead(BattleUnit& enemy) {
    const auto context = LevelContext();
    const auto director = G::Director::Current();
    if (!context || !director) return;
    const auto& session = context->Session();
    const auto& rewards = session ? session->battleRewards() : nullptr;

    // Coins: the level's total shared evenly by every enemy of every stage.
    float total = 0;
    // The first coin entry decides the total and ends the search. Without rewards the total stays
    // 0 and the count runs to the sum it already has.
    if (rewards)
        for (const auto& reward : *rewards)
            if (reward && reward->itemId() == Model::SpecialIds::Coin) {
                total = static_cast<float>(reward->itemCount());
                break;
            }
    // Counted afresh at each death from the stage lists as they stand: 1000 coins over 9 listed
    // enemies give about 111.1 for this one.
    size_t enemies = 0;
    for (const auto& stage : director->Stages())
        if (stage && stage->EnemyTeam()) enemies += stage->EnemyTeam()->Members().size();
    const float share = enemies ? total / static_cast<float>(enemies) : 0;
    // Brings a count still running to its end before gotCoin is read for the new target.
    // Otherwise, with gotCoin at 60 on its way to 100, another share of 100 would aim at 160
    // instead of 200.
    gotCoinTween.Complete();
    const Ref<PVEToolBarView> self(this);
    gotCoinTween = Tweens::To<float>([self] { return self ? self->gotCoin : 0.f; },
                                     [self](float v) {
                                         PVEToolBarView* bar = self.Get();
                                         if (!bar) return;
                                         bar->gotCoin = v;
                                         if (Text* text = bar->CoinText.Get())
                                             text->text(NumberFormat::N0(static_cast<double>(v)));
                                     },
                                     gotCoin + share, 0.3)
                       .SetTarget(*this);

    // Drops of this enemy, each flying to the treasure icon after its start delay.
    const auto& member = enemy.Member();
    const auto* monster = member ? member->Monster().get() : nullptr;
    if (!rewards || !monster || !monster->LevelData()) return;
    // The row id and the index must both match, so two enemies of one row keep their own drops.
    // Amounts add up: entries of 2 and 1 launch three drops.
    int count = 0;
    for (const auto& reward : *rewards)
        if (reward && reward->gotId() == monster->LevelData()->tid() && reward->gotIndex() == monster->Index())
            count += reward->itemCount();
    std::vector<std::pair<int, int>> offsets;
    G::IRandomSource& random = G::RandomHelper::ViewSource();
    for (int i = 0; i < count; ++i) {
        // The first draw, 0 to 99, shifts x by -70 to +29; the second, 0 to 59, lowers y by 25 to
        // 84.
        const int t = random.Random(100);
        const int u = random.Random(60);
        offsets.emplace_back(t, u);
    }
    // A smaller second offset means a higher place, and the index sets the delay, so the highest
    // drop leaves first. Equal heights keep the order they were drawn in.
    std::stable_sort(offsets.begin(), offsets.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    // Drops become siblings of the enemy, so its local position can be used for them unchanged.
    Node* parent = enemy.GetNode().Parent();
    const Vec3 at = enemy.GetNode().LocalPosition();
    for (size_t i = 0; i < offsets.size(); ++i) {
        RectTransform* drop = PoolManager::Pool().Instantiate<RectTransform>(DropTreasureName);
        if (!drop) return;
        Node& node = drop->GetNode();
        node.SetParent(parent, false);
        // Fly leaves a drop at scale 0 and the pool hands nodes out again, so a reused one would
        // be invisible without this.
        node.SetLocalScale({1, 1, 1});
        node.SetLocalPosition({at.x + static_cast<float>(offsets[i].first) - 70,
                               at.y - static_cast<float>(offsets[i].second) - 25, at.z});
        const Ref<RectTransform> dropRef(drop);
        // A tween that moves nothing serves as the timer, so that NoticeStageEnd can complete it
        // early. Delays grow by 0.1 s: the first drop waits 2.0 s, the third 2.2 s.
        Tween wait = Tweens::To<float>([] { return 0.f; }, [](float) {}, 1.f, 2.0 + 0.1 * static_cast<double>(i))
                         .SetEase(Ease::Linear)
                         .SetTarget(*this)
                         .OnComplete([self, dropRef] {
                             if (PVEToolBarView* bar = self.Get()) bar->Fly(dropRef);
                         });
        treasureMoveTweens.push_back({dropRef, wait});
    }
}

// Uses world positions, because the drop and the icon hang under different parents. The time
// follows from the distance at DropSpeed: 3.5 units take 0.5 s.
void PVEToolBarView::Fly(const Ref<RectTransform>& drop) {
    RectTransform* rect = drop.Get();
    const RectTransform* icon = TreasureIcon.Get();
    if (!rect || !icon) return;
    Node& node = rect->GetNode();
    const Vec3 from = node.Position();
    const Vec3 to = icon->GetNode().Position();
    const float dx = to.x - from.x, dy = to.y - from.y;
    const double seconds = std::sqrt(dx * dx + dy * dy) / DropSpeed;
    const Ref<PVEToolBarView> self(this);
    const Ref<Node> nodeRef(node);
    Tweens::To<float>([] { return 0.f; },
                      [nodeRef, from, to](float p) {
                          Node* n = nodeRef.Get();
                          if (!n) return;
                          // z stays at its starting value, so the drop keeps its depth. The scale
                          // below is 1 at p = 0.5, 0.5 at p = 0.75 and 0 on arrival.
                          n->SetPosition({from.x + (to.x - from.x) * p, from.y + (to.y - from.y) * p, from.z});
                          // Shrinks to nothing over the second half.
                          if (p > 0.5f) n->SetLocalScale({2 * (1 - p), 2 * (1 - p), 1});
                      },
                      1.f, seconds)
        .SetEase(Ease::Linear)
        .SetTarget(node)
        .OnComplete([self, drop] {
            if (PVEToolBarView* bar = self.Get()) bar->Arrive(drop);
        });
}

// An entry leaves the list here and not at launch, so FlightCount covers waiting and flying drops.
// After NoticeStageEnd there is no entry left to erase, and the drop is counted all the same.
void PVEToolBarView::Arrive(const Ref<RectTransform>& drop) {
    std::erase_if(treasureMoveTweens, [&](const Flight& f) { return f.drop == drop; });
    if (RectTransform* rect = drop.Get()) PoolManager::Pool().Destroy(rect);
    ++treasureDisplayCount;
    if (Text* text = TreasureText.Get()) text->text(std::to_string(treasureDisplayCount));
}

// The list is moved to a local first, because completing a wait runs callbacks that lead to Fly
// and Arrive, and Arrive erases from treasureMoveTweens.
void PVEToolBarView::NoticeStageEnd() {
    // Completing a wait starts its flight now; the flights in the air go on by themselves.
    std::vector<Flight> flights = std::move(treasureMoveTweens);
    // A moved-from vector has an unspecified content by the standard; clearing makes it surely
    // empty.
    treasureMoveTweens.clear();
    // The list also holds drops already in the air. Their waits are over, and the IsActive test
    // passes them by.
    for (Flight& flight : flights)
        if (flight.wait.IsActive()) flight.wait.Complete();
}

// Opens at most one guide per bar. The auto-battle hint is in the else branch, so a player's first
// battle shows the opening pages and leaves the hint for a later one.
void PVEToolBarView::CheckGuide() {
    if (battleGuideChecked) return;
    battleGuideChecked = true;
    if (FirstTimeGuide::NotShownYet(IS_FIRST_PVE)) {
        FirstTimeGuide::Open(0, 3);
        FirstTimeGuide::MarkShown(IS_FIRST_PVE);
    } else if (IsAutoToggleShown() && FirstTimeGuide::NotShownYet(IS_FIRST_AUTOBATTLE)) {
        GuideMask::Hightlight(AutoBattleToggle->GetNode());
        FirstTimeGuide::MarkShown(IS_FIRST_AUTOBATTLE);
    }
}

void PVEToolBarView::CheckSpellGuide() {
    if (spellGuideChecked) return;
    spellGuideChecked = true;
    if (!FirstTimeGuide::NotShownYet(IS_FIRST_SPELL)) return;
    FirstTimeGuide::Open(5, 5);
    FirstTimeGuide::MarkShown(IS_FIRST_SPELL);
}

// Keeps no flag of its own in the bar; the stored setting alone limits it to one showing.
void PVEToolBarView::CheckFirstAttackGuide(const G::Model::Ptr<G::Member>& member) {
    // A test battle has no context and asks nothing of the account.
    if (!LevelContext()) return;
    // Returns before anything is marked, so a player on auto battle still gets this page in a
    // later fight played by hand.
    if (const Toggle* toggle = AutoBattleToggle.Get(); toggle && toggle->isOn()) return;
    if (!FirstTimeGuide::NotShownYet(IS_ENMEY_FIRST_ATTACK)) return;
    FirstTimeGuide::MarkShown(IS_ENMEY_FIRST_ATTACK);
    // The member is handed on only if the page now open is a GuidePage7; a missing view or another
    // page is left alone.
    if (GuidePopView* view = FirstTimeGuide::Open(6, 6))
        if (auto* page = dynamic_cast<GuidePage7*>(view->CurrentPage())) page->Setup(member);
}
