// The gem views on their own: chain overlays and their burst, the burning glow, the pool's
// clean-up of a gem, the combo counter's pulse and the destroy-record icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "battle/Cell.h"
#include "battle/DestroyRecordItem.h"
#include "battle/Puzzle.h"
#include "battle/TestPuzzleRenderer.h"
#include "client/battle/board/BattlePuzzle.h"
#include "client/battle/gems/BattleChain.h"
#include "client/battle/gems/BattleCombo.h"
#include "client/battle/gems/BattleGem.h"
#include "client/battle/gems/BreakChainAnimation.h"
#include "client/battle/gems/DestroyRecordItemVisual.h"
#include "client/ui/pool/PoolManager.h"
#include "client/ui/testing/UiRootFixture.h"
#include "platform/ui/Canvas.h"

namespace {

namespace G = Zentro::Glimmark;
using Platform::Node;

// Each test gets its own board under a stretched canvas and its own puzzle, which reports to a
// test renderer. Gem views are made on demand through GemFor, after which the tests change the
// model cell and read the result off the view.
class GemViewsTest : public UiTesting::UiRootTest {
protected:
    void SetUp() override {
        UiRootTest::SetUp();
        BattlePuzzle::RegisterTemplate(Platform::Resources::Instance());
        Platform::Engine& e = t.GetEngine();
        {
            // The batch ends with this block, before the first step runs, so the canvas and the
            // board are put together by the time the engine advances.
            Platform::Engine::SetupBatch batch(e);
            canvas = &e.CreateNode("Gems");
            canvas->AddComponent<Platform::Canvas>();
            Platform::RectTransform::Of(*canvas).Stretch();
            board = &BattlePuzzle::Build(e, *canvas);
        }
        t.Step(1);
        puzzle = G::Puzzle::Create(renderer, 5, 7);
    }

    BattleGem& GemFor(int32_t column, int32_t row) {
        BattleGem* gem = board->CreateCellObject(puzzle->GetCell(column, row));
        EXPECT_NE(gem, nullptr);
        return *gem;
    }
    // Compares whole log entries, so counting "SD_CHAIN" leaves out entries for "SD_CHAIN_BREAK".
    size_t Sounds(const std::string& name) const {
        return static_cast<size_t>(std::count(sound.calls.begin(), sound.calls.end(), "sound " + name));
    }
    // An overlay counts as shown only if its reference is alive and its own node is active; a
    // chain that was never made counts as hidden.
    static bool Shown(const Platform::Ref<BattleChain>& chain) { return chain && chain->GetNode().ActiveSelf(); }

    Node* canvas = nullptr;
    BattlePuzzle* board = nullptr;
    std::shared_ptr<G::Testing::TestPuzzleRenderer> renderer = std::make_shared<G::Testing::TestPuzzleRenderer>();
    G::Model::Ptr<G::Puzzle> puzzle;
};

TEST_F(GemViewsTest, ChainKindsShowTheirOverlaysAndADestroyedChainedGemBurstsOnce) {
    struct Case {
        G::ChainingType kind;
        bool vertical, horizontal;
    };
    const Case cases[] = {{G::ChainingType::Vertical, true, false},
                          {G::ChainingType::Horizontal, false, true},
                          {G::ChainingType::VerticalAndHorizontal, true, true},
                          {G::ChainingType::Undetermine, false, false}};
    // The column moves on with each case, so the four kinds use cells 0 to 3 of row 0 and none
    // starts with a chain left by another.
    int32_t column = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        BattleGem& gem = GemFor(column++, 0);
        // Taken before chaining, because the log runs through the whole test: each case expects
        // one more entry than it started with, including Undetermine, which shows no overlay.
        const size_t chains = Sounds("SD_CHAIN");
        gem.Cell()->Chaining(c.kind);
        EXPECT_EQ(Sounds("SD_CHAIN"), chains + 1);
        EXPECT_EQ(Shown(gem.VerticalChain), c.vertical);
        EXPECT_EQ(Shown(gem.HorizontalChain), c.horizontal);
        // Gives the closing animation time to finish, since the angle below is compared with
        // exactly 0.
        t.Step(20);
        if (c.vertical) {
            EXPECT_TRUE(gem.VerticalChain->IsExpanded());
            EXPECT_EQ(gem.VerticalChain->Left->localEulerAngles().z, 0.f) << "the link closed";
        }
    }

    // Row 1 was not touched by the loop, so this gem starts without a chain.
    BattleGem& both = GemFor(0, 1);
    both.Cell()->Chaining(G::ChainingType::VerticalAndHorizontal);
    const size_t breaks = Sounds("SD_CHAIN_BREAK");
    both.PlayDestroyAnimation();
    EXPECT_EQ(Sounds("SD_CHAIN_BREAK"), breaks + 1);
    // An absolute count works here because no other gem has been destroyed in this test.
    EXPECT_EQ(Sounds("SD_DESTROY"), 1u);
    const auto bursts = t.FindAll<BreakChainAnimation>();
    // Both overlays are on, yet one burst is expected. Only active nodes are counted, so a burst
    // parked in the pool would not add to the number.
    EXPECT_EQ(std::count_if(bursts.begin(), bursts.end(),
                            [](BreakChainAnimation* b) { return b->GetNode().ActiveInHierarchy(); }),
              1);
    t.Step(60);
    for (BreakChainAnimation* b : t.FindAll<BreakChainAnimation>())
        EXPECT_FALSE(b->GetNode().ActiveInHierarchy()) << "the burst went back to the pool";
}

// The glow's alpha is the burnt share of the time, 1 - left / total, held at 1 at most: 600 of 800
// left gives 0.25, 200 left gives 0.75, and -16 left would give 1.02 but stays at 1.
TEST_F(GemViewsTest, TheGlowRisesWithTheBurnsProgress) {
    BattleGem& gem = GemFor(2, 2);
    struct Case {
        int32_t left;
        float alpha;
    };
    for (const Case& c : {Case{800, 0}, Case{600, 0.25f}, Case{200, 0.75f}, Case{0, 1}, Case{-16, 1}}) {
        gem.Cell()->NoticeBurning(c.left, 800);
        EXPECT_FLOAT_EQ(gem.GemLight->color.a, c.alpha) << c.left;
    }
}

// Switches on everything a gem can carry over (chains, glow, spin, a mouse subscriber, the destroy
// animation), parks the gem, then takes it out again and checks that each is reset.
TEST_F(GemViewsTest, AGemBackFromThePoolShowsNoChainNoGlowAndFollowsNothing) {
    BattleGem& gem = GemFor(3, 3);
    auto cell = gem.Cell();
    cell->Chaining(G::ChainingType::VerticalAndHorizontal);
    cell->NoticeBurning(100, 800);
    gem.Burning();
    int downs = 0;
    gem.MouseDown().Subscribe([&](BattleGem&) { ++downs; });
    t.Step(20);
    gem.PlayDestroyAnimation();
    t.Step(15);
    PoolManager::Pool().Destroy(&gem);
    // The test still holds the cell after the gem is parked, so a subscription left behind would
    // let the old cell drive a gem that now belongs to another one.
    EXPECT_FALSE(cell->ChainChanged.HasSubscribers());
    EXPECT_FALSE(cell->BurningChanged.HasSubscribers());

    // The pool hands out the most recently parked gem first.
    BattleGem* again = PoolManager::Pool().Instantiate<BattleGem>();
    // Stops the test on a mismatch, because the checks below say something about the clean-up only
    // if this is the very gem that was parked.
    ASSERT_EQ(again, &gem);
    EXPECT_EQ(again->Cell(), nullptr);
    EXPECT_FALSE(Shown(again->VerticalChain));
    EXPECT_FALSE(Shown(again->HorizontalChain));
    EXPECT_EQ(again->GemLight->color.a, 0.f);
    EXPECT_EQ(again->GetNode().LocalScale().x, 1.f);
    EXPECT_TRUE(again->GemImage->raycastTarget);
    // The angle itself may be any value; what matters is that it is the same five steps later,
    // which a running spin would change.
    const float angle = again->GemImage->GetNode().LocalEulerAngles().z;
    t.Step(5);
    EXPECT_EQ(again->GemImage->GetNode().LocalEulerAngles().z, angle) << "the burning spin was stopped";
    again->MouseDown().Subscribe([](BattleGem&) {});
    EXPECT_EQ(downs, 0);
    // A chain re-expands once it is a new cell's.
    again->SetupCell(puzzle->GetCell(4, 4), nullptr);
    puzzle->GetCell(4, 4)->Chaining(G::ChainingType::Vertical);
    EXPECT_TRUE(Shown(again->VerticalChain));
}

// The pulse is seen through the scale of the text's node: above 1.1 four steps after the value
// grows, and back at 1 after twenty more.
TEST_F(GemViewsTest, TheComboCounterPulsesOnlyWhenItGrows) {
    BattleCombo& combo = BattleCombo::Build(t.GetEngine(), *canvas);
    t.Step(1);
    Node& text = combo.ComboText->GetNode();
    combo.Combo(3);
    EXPECT_EQ(combo.ComboText->text(), "3");
    t.Step(4);
    EXPECT_GT(text.LocalScale().x, 1.1f);
    t.Step(20);
    EXPECT_FLOAT_EQ(text.LocalScale().x, 1.f);

    combo.Combo(1);
    EXPECT_EQ(combo.ComboText->text(), "1");
    t.Step(4);
    EXPECT_FLOAT_EQ(text.LocalScale().x, 1.f) << "a lower value does not pulse";

    // The label is overwritten behind the counter's back, so the marker survives only if setting
    // the current value again leaves the text alone.
    combo.ComboText->text("kept");
    combo.Combo(1);
    EXPECT_EQ(combo.ComboText->text(), "kept") << "the same value changes nothing";
    EXPECT_EQ(combo.Combo(), 1);
}

// The second argument picks the gem picture and the third is the count, so 4 and 7 give "Cell4"
// and "x7".
TEST_F(GemViewsTest, TheDestroyRecordIconShowsItsColourAndCount) {
    DestroyRecordItemVisual& visual = DestroyRecordItemVisual::Build(t.GetEngine(), *canvas);
    visual.Setup(std::make_shared<G::DestroyRecordItem>(1200, 4, 7));
    EXPECT_EQ(visual.Text->text(), "x7");
    // Must stop the test when there is no sprite, since the next line reads its name.
    ASSERT_NE(visual.Icon->sprite(), nullptr);
    EXPECT_EQ(visual.Icon->sprite()->Name(), "Cell4");
}

}  // namespace
