// The tool bars' first-time pages against the loopback game server: each opens once per account
// (its setting then reads "false"), the level bar's round and spell checks at most once per battle,
// the auto-battle hint only in a later battle, the first-attack page not while fighting automatically.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/buffs/BuffTesting.h"
#include "client/app/guide/GuideMask.h"
#include "client/battle/context/PVEBattleContext.h"
#include "client/battle/results/BattleResults.h"
#include "client/battle/tutorial/GuidePage7.h"
#include "client/battle/tutorial/GuidePopView.h"
#include "client/battle/toolbar/BattleToolBarTemplates.h"
#include "client/battle/toolbar/PVEToolBarView.h"
#include "client/battle/toolbar/PVPToolBarView.h"
#include "client/ui/testing/LoopbackUiFixture.h"
#include "model/session/BattleSubLevel.h"

namespace {

namespace G = Zentro::Glimmark;
using Platform::Node;

// Each test plays a fresh guest account on the loopback server. A new bar stands for a new battle,
// so a second check on the same bar tests the limit per battle, and a check on a new bar tests the
// stored setting.
class FirstTimeGuideTest : public UiTesting::LoopbackUiTest {
protected:
    void SetUp() override {
        LoopbackUiTest::SetUp();
        // A new device each time, so each test's guest is a new account with no settings yet.
        static int32_t devices = 0;
        // Must be set before the guest logs in, since the device id decides which account the
        // login gets.
        UiTesting::DataEngine::ParamHelper::ClientDeviceId = 7300001 + devices++;
        ASSERT_TRUE(GuestLogIn());
        G::Model::Ptr<UiTesting::DataEngine::HttpAccountData::AccReply> acc;
        // The reply comes later, while PumpUntil runs. The account data has to be there first:
        // without a player every page counts as shown and nothing would open.
        UiTesting::DataEngine::HttpAccountData().GetAccData([&](const auto& r) { acc = r; }, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return acc != nullptr; }));
        ASSERT_TRUE(acc->isSuccess());
        Platform::Resources& resources = Platform::Resources::Instance();
        BattleToolBarTemplates::Register(resources);
        BattleResults::RegisterTemplates(resources);
        Node& field = t.GetEngine().CreateNode("Field", &Root()->GetNode());
        Platform::RectTransform::Of(field).Stretch();
        // Puts the field behind its siblings, so that pop views lie over the bars.
        field.SetAsFirstSibling();
        field_ = &field;
        Level(true);
    }
    void TearDown() override {
        // The current context is static; cleared here, it does not carry over into the next test.
        BattleContext::Current(nullptr);
        LoopbackUiTest::TearDown();
    }

    // Replaces the current context, so a test that needs another kind of level calls it before
    // building the bar.
    void Level(bool canAutoBattle) {
        auto context = std::make_shared<PVEBattleContext>(0.f, std::make_shared<G::Model::LevelSession>());
        auto subLevel = std::make_shared<G::Model::BattleSubLevel>();
        subLevel->canAutoBattle(canAutoBattle);
        context->SubLevel(subLevel);
        BattleContext::Current(context);
    }
    // A new battle's bar.
    PVEToolBarView& LevelBar() {
        // The previous bar goes with its battle, so a reference from an earlier call must not be
        // used after this one.
        if (level_) t.GetEngine().Destroy(level_->GetNode());
        level_ = &PVEToolBarView::Build(t.GetEngine(), *field_);
        t.Step();
        return *level_;
    }
    std::optional<std::string> Stored(const char* key) { return data.GetUserConfig(key); }

    GuidePopView* OpenGuide() const {
        // A book that is closing can still be found in the scene and must not count as open.
        for (GuidePopView* view : t.FindAll<GuidePopView>())
            if (!view->IsBeingDestroyed() && !view->IsClosing()) return view;
        return nullptr;
    }
    // Pages the open book shows before it closes, turned with its button; 0 when none is open.
    int TurnToTheEnd() {
        // Past the book's opening animation first.
        t.Stepper().StepSeconds(1);
        int pages = 0;
        while (GuidePopView* view = OpenGuide()) {
            // A book that never closes stops the loop here, and the 11 returned fails the caller's
            // comparison instead of hanging the test.
            if (++pages > 10) break;
            view->ConfirmButton->onClick.Invoke();
            t.Step(2);
        }
        // Lets the closing animation finish, so the next check starts with no book on the screen.
        t.Stepper().StepSeconds(1);
        return pages;
    }
    bool Hinted() const {
        GuideMask* mask = GuideMask::Current();
        return mask && !mask->IsBeingDestroyed() && !mask->IsClosing();
    }
    void CloseHint() {
        if (GuideMask* mask = GuideMask::Current()) mask->Close();
        t.Stepper().StepSeconds(1);
    }

    G::Testing::BuffBattle battle;
    Node* field_ = nullptr;
    PVEToolBarView* level_ = nullptr;
};

TEST_F(FirstTimeGuideTest, TheFirstLevelBattleShowsFourPagesAndALaterOneHintsTheAutoToggleOnce) {
    EXPECT_FALSE(Stored(PVEToolBarView::IS_FIRST_PVE).has_value());
    PVEToolBarView& first = LevelBar();
    first.CheckGuide();
    // Read before any page is turned: the setting is written as the book opens, not when the
    // player reaches its end.
    EXPECT_EQ(Stored(PVEToolBarView::IS_FIRST_PVE), "false");
    EXPECT_FALSE(Hinted()) << "no hint in the battle that showed the pages";
    EXPECT_EQ(TurnToTheEnd(), 4) << "pages 0 to 3";
    first.CheckGuide();
    EXPECT_EQ(TurnToTheEnd(), 0) << "once per battle";
    EXPECT_FALSE(Hinted());

    // The same account in a new battle: the stored "false" now holds back the pages, which leaves
    // room for the hint.
    PVEToolBarView& second = LevelBar();
    second.CheckGuide();
    EXPECT_EQ(TurnToTheEnd(), 0);
    EXPECT_TRUE(Hinted());
    EXPECT_EQ(Stored(PVEToolBarView::IS_FIRST_AUTOBATTLE), "false");
    CloseHint();

    // A third battle, with both settings stored, shows neither.
    LevelBar().CheckGuide();
    EXPECT_FALSE(Hinted());
    EXPECT_EQ(TurnToTheEnd(), 0);
}

TEST_F(FirstTimeGuideTest, ALevelWithoutAutoBattleHidesTheToggleAndNeverHintsIt) {
    // Marks the pages as shown beforehand. Otherwise the missing hint could be due to the first
    // battle's pages and not to the level.
    data.SetUserConfig(PVEToolBarView::IS_FIRST_PVE, std::string("false"));
    Level(false);
    PVEToolBarView& bar = LevelBar();
    EXPECT_FALSE(bar.AutoBattleToggle->GetNode().ActiveSelf());
    bar.CheckGuide();
    EXPECT_FALSE(Hinted());
    // The setting stays unwritten, so the hint is not used up by a level that has no toggle to
    // point at.
    EXPECT_FALSE(Stored(PVEToolBarView::IS_FIRST_AUTOBATTLE).has_value());
}

TEST_F(FirstTimeGuideTest, TheSpellPageOpensOnceAndTheFirstAttackPageShowsTheEnemyUnlessFightingAutomatically) {
    PVEToolBarView& bar = LevelBar();
    bar.CheckSpellGuide();
    EXPECT_EQ(Stored(PVEToolBarView::IS_FIRST_SPELL), "false");
    EXPECT_EQ(TurnToTheEnd(), 1) << "page 5 alone";
    // On a new bar only the stored setting can hold the page back.
    LevelBar().CheckSpellGuide();
    EXPECT_EQ(TurnToTheEnd(), 0);

    G::Member& enemy = battle.battle.Enemy(G::Testing::BuffBattle::Unit("Sharp Claw"));
    PVEToolBarView& fighting = LevelBar();
    fighting.AutoBattleToggle->isOn(true);
    fighting.CheckFirstAttackGuide(enemy.SharedFromThis());
    EXPECT_EQ(OpenGuide(), nullptr);
    // Skipping the page during automatic fighting must not mark it as shown; the same bar opens it
    // below, once the toggle is off.
    EXPECT_FALSE(Stored(PVEToolBarView::IS_ENMEY_FIRST_ATTACK).has_value());

    fighting.AutoBattleToggle->isOn(false);
    fighting.CheckFirstAttackGuide(enemy.SharedFromThis());
    GuidePopView* view = OpenGuide();
    ASSERT_NE(view, nullptr);
    // Pages are numbered from 0, so page 6 is the class GuidePage7.
    auto* page = dynamic_cast<GuidePage7*>(view->CurrentPage());
    ASSERT_NE(page, nullptr) << "page 6";
    EXPECT_EQ(Stored(PVEToolBarView::IS_ENMEY_FIRST_ATTACK), "false");
    EXPECT_EQ(TurnToTheEnd(), 1);
    fighting.CheckFirstAttackGuide(enemy.SharedFromThis());
    EXPECT_EQ(OpenGuide(), nullptr);
}

TEST_F(FirstTimeGuideTest, TheFirstArenaBattleReturnsItsPageForTheSceneToWaitOn) {
    PVPToolBarView& bar = PVPToolBarView::Build(t.GetEngine(), *field_);
    t.Step();
    // The check returns the view it opened, or null when there is nothing to wait for.
    PopView* page = bar.CheckGuide();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page, OpenGuide());
    EXPECT_EQ(Stored(PVPToolBarView::IS_FIRST_PVP), "false");
    EXPECT_EQ(bar.CheckGuide(), nullptr) << "once per battle";
    EXPECT_EQ(TurnToTheEnd(), 1) << "page 4 alone";
    // Built directly, because LevelBar makes only level bars. This new bar has no memory of the
    // first, so the null below comes from the account's setting.
    PVPToolBarView& later = PVPToolBarView::Build(t.GetEngine(), *field_);
    t.Step();
    EXPECT_EQ(later.CheckGuide(), nullptr);
}

}  // namespace
