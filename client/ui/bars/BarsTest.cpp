/*
 * Exercises the value bars, the experience count-up and the collapsible panel on a running UI
 * root, reading back rect sizes and caption text after setter calls and stepped frames. The
 * fixtures build their nodes in code and assign the components' references by hand, so no
 * templates are involved. Bar tests that set no maximum rely on the default of 100. The experience
 * tests also load level rows into the shared DataManage, which outlives a single test and is
 * therefore emptied in TearDown. Animations advance as the tests step frames, so durations are
 * checked by counting frames or by sampling partway.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/ui/bars/Collapsable.h"
#include "client/ui/bars/DoubleProgressBar.h"
#include "client/ui/bars/ExpProgress.h"
#include "client/ui/bars/MaskProgressBar.h"
#include "client/ui/bars/ProgressBar.h"
#include "client/ui/bars/SecondaryProgressBar.h"
#include "client/ui/testing/UiRootFixture.h"
#include "dataengine/DataManage.h"
#include "model/data/DesignTableTesting.h"
#include "model/data/GameCollection.h"
#include "client/ui/widgets/NumberFormat.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"

using namespace Platform;
using UiTesting::UiRootTest;
namespace Model = Zentro::Glimmark::Model;

namespace {

// Bars 400 x 40 on the root's canvas, with margins of 4 across and 2 up and down: the fill can be
// 392 wide and 36 high.
class BarsTest : public UiRootTest {
protected:
    // Works for a bar class that has Track, Text and Margin members; the caller adds whatever else
    // the class needs, such as a mask or a second track.
    template <class Bar>
    Bar& MakeBar(const std::string& name, Vec2 position = {0, 0}) {
        Engine& e = t.GetEngine();
        Node& node = e.CreateNode(name, &Root()->GetNode());
        node.SetAsFirstSibling();
        RectTransform::Of(node).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 40}, position);
        node.AddComponent<Image>().color = {0.2f, 0.2f, 0.25f, 1};
        Node& track = e.CreateNode("Track", &node);
        // The track starts with zero size at the top-left corner, so any width, height or inset
        // measured later was set by the bar.
        RectTransform::Of(track).Set({0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0});
        Image& fill = track.AddComponent<Image>();
        fill.color = {0.3f, 0.75f, 0.35f, 1};
        Text& caption = Label(node, "Caption");
        // Track, Text and Margin can be assigned only once the component exists, so the bar is
        // incomplete when added. Callers set a value or step a frame before they measure.
        Bar& bar = node.AddComponent<Bar>();
        bar.Track = fill;
        bar.Text = caption;
        bar.Margin = {4, 4, 2, 2};
        return bar;
    }
    // A white caption stretched over `parent`.
    Text& Label(Node& parent, const std::string& name) {
        Node& node = t.GetEngine().CreateNode(name, &parent);
        RectTransform::Of(node).Stretch();
        Text& text = node.AddComponent<Text>();
        text.fontSize(24);
        text.alignment(TextAnchor::MiddleCenter);
        text.color = {1, 1, 1, 1};
        return text;
    }
    static RectTransform& Rt(const Component& c) { return RectTransform::Of(c.GetNode()); }
    static float Width(const Component& c) { return Rt(c).Size().x; }
    static std::string Caption(const ProgressBar& bar) { return bar.Text->text(); }
};

// The width is the clamped fraction of 392: 50 of 100 gives 196, and 1234.5 of 5000 is 0.2469,
// about 96.78. The caption clamps at the lower end only, and a half rounds up, so 1234.5 reads
// 1,235.
TEST_F(BarsTest, FillAndCaptionFollowValueAndMaximum) {
    struct Case {
        float progress, max;
        float width;
        const char* caption;
    } cases[] = {
        {50, 100, 196, "50/100"},
        {-5, 100, 0, "0/100"},           // never below 0
        {150, 100, 392, "150/100"},      // full, and the caption keeps the overflow
        {0, 0, 0, "0/0"},                // no maximum: empty
        {1234.5f, 5000, 96.7824f, "1,235/5,000"},
    };
    ProgressBar& bar = MakeBar<ProgressBar>("Bar");
    t.Step(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        bar.Max(c.max);
        bar.Progress(c.progress);
        // No frame is stepped between the setters and the checks, so the setters must lay out the
        // fill and rewrite the caption themselves.
        EXPECT_NEAR(Width(*bar.Track.Get()), c.width, 0.01);
        EXPECT_FLOAT_EQ(Rt(*bar.Track.Get()).Size().y, 36);
        EXPECT_EQ(Caption(bar), c.caption);
    }
    // The fill sits inside the margins, from the left and top edges.
    const auto corners = Rt(*bar.Track.Get()).GetWorldCorners();
    // Corner 1 is the top left and corner 2 the top right, so their distance is the bar's 400
    // units. Dividing by it keeps the margin checks independent of the canvas scale.
    const auto outer = Rt(bar).GetWorldCorners();
    const float unit = (outer[2].x - outer[1].x) / 400;  // world units per canvas unit
    EXPECT_NEAR((corners[1].x - outer[1].x) / unit, 4, 0.01);
    EXPECT_NEAR((outer[1].y - corners[1].y) / unit, 2, 0.01);
}

TEST_F(BarsTest, CaptionPrefersLanguageKeyThenFixedText) {
    ProgressBar& bar = MakeBar<ProgressBar>("Bar");
    bar.Max(10);
    bar.Progress(3);
    t.Step(1);
    // Argument 0 is the progress and 1 the maximum. A fixed text set afterwards replaces the
    // formatted result altogether.
    bar.Format("{0} of {1} ({0:N0})");
    EXPECT_EQ(Caption(bar), "3 of 10 (3)");
    bar.ToolTip("Loading");
    EXPECT_EQ(Caption(bar), "Loading");
    // A key the pack lacks falls back to the fixed text, or to nothing.
    bar.ToolTipLanguageKey = "Bars.Test.NoSuchKey";
    // With a key set, an empty fixed text leaves the caption blank; it does not go back to the
    // format's "3 of 10 (3)".
    bar.ToolTip("");
    EXPECT_EQ(Caption(bar), "");
    bar.ToolTip("Still loading");
    EXPECT_EQ(Caption(bar), "Still loading");
}

// The second track shows what exceeds the maximum, on the same scale: 150 of 100 leaves 50, so 196
// wide. An excess of 200 is capped at the full 392. Ending on exactly 100 after 300 checks that
// the second track shrinks back to nothing.
TEST_F(BarsTest, SecondaryBarShowsTheOverflow) {
    struct Case {
        float progress;
        float main, second;
    } cases[] = {{50, 196, 0}, {150, 392, 196}, {300, 392, 392}, {100, 392, 0}};
    SecondaryProgressBar& bar = MakeBar<SecondaryProgressBar>("Bar");
    Node& second = t.GetEngine().CreateNode("Second", &bar.GetNode());
    RectTransform::Of(second).Set({0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0});
    bar.SecondaryTrack = second.AddComponent<Image>();
    t.Step(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        bar.Progress(c.progress);
        EXPECT_NEAR(Width(*bar.Track.Get()), c.main, 0.01);
        EXPECT_NEAR(Width(*bar.SecondaryTrack.Get()), c.second, 0.01);
    }
}

TEST_F(BarsTest, MaskAndDoubleBarsSizeTheirMasks) {
    MaskProgressBar& masked = MakeBar<MaskProgressBar>("Masked");
    Node& mask = t.GetEngine().CreateNode("Mask", &masked.GetNode());
    masked.Mask = RectTransform::Of(mask);
    DoubleProgressBar& vertical = MakeBar<DoubleProgressBar>("Vertical", {0, 200});
    // Turns the 400 x 40 bar into a 40 x 300 column. Its mask is measured against the full 300,
    // without taking off the margins.
    RectTransform::Of(vertical.GetNode()).sizeDelta({40, 300});
    Node& vmask = t.GetEngine().CreateNode("Mask", &vertical.GetNode());
    vertical.Mask = RectTransform::Of(vmask);
    vertical.MinTrackHeight = 20;
    masked.Progress(25);
    vertical.Progress(5);
    t.Step(1);
    // A quarter of the 392 inside the margins.
    EXPECT_FLOAT_EQ(masked.Mask->Size().x, 98);
    EXPECT_FLOAT_EQ(masked.Mask->Size().y, 36);
    // 5 of 100 of 300 is 15 for the mask; the track keeps its least height.
    EXPECT_FLOAT_EQ(vertical.Mask->Size().y, 15);
    EXPECT_FLOAT_EQ(Rt(*vertical.Track.Get()).Size().y, 20);
    // Above the least height of 20 the track and the mask agree again, both at half of 300.
    vertical.Progress(50);
    EXPECT_FLOAT_EQ(vertical.Mask->Size().y, 150);
    EXPECT_FLOAT_EQ(Rt(*vertical.Track.Get()).Size().y, 150);
    const auto track = Rt(*vertical.Track.Get()).GetWorldCorners();
    const auto outer = Rt(vertical).GetWorldCorners();
    EXPECT_FLOAT_EQ(track[0].y, outer[0].y);  // grows from the bottom edge
}

TEST_F(BarsTest, ResizedBarLaysItsFillOutAgain) {
    ProgressBar& bar = MakeBar<ProgressBar>("Bar");
    bar.Progress(50);
    t.Step(1);
    // No value is set after the resize, so the bar has to notice its new size by itself: 208 less
    // margins of 8 is 200, and half of that is 100.
    RectTransform::Of(bar.GetNode()).sizeDelta({208, 40});
    t.Step(1);
    EXPECT_FLOAT_EQ(Width(*bar.Track.Get()), 100);
}

TEST_F(BarsTest, AnimatedValueStepsThroughTheSetterAndTheNewestWins) {
    ProgressBar& bar = MakeBar<ProgressBar>("Bar");
    bar.Progress(0);
    t.Step(1);
    bar.AnimateValueTo(100, 1);
    t.Stepper().StepSeconds(0.5);
    const float halfway = bar.Progress();
    // The bounds are wide so that the test does not depend on the exact frame at which the half
    // second ends.
    EXPECT_GT(halfway, 40);
    EXPECT_LT(halfway, 100);
    EXPECT_EQ(Caption(bar), NumberFormat::N0(static_cast<double>(halfway)) + "/100");
    // A second animation starts from where the first stands and the first no longer steps.
    Tween second = bar.AnimateValueTo(10, 0.25);
    t.Stepper().StepSeconds(0.4);
    EXPECT_FALSE(second.IsActive());
    EXPECT_FLOAT_EQ(bar.Progress(), 10);
    // Long enough to pass the end of the first animation, which would have pulled the value back
    // up to 100 had it still been running.
    t.Stepper().StepSeconds(1);
    EXPECT_FLOAT_EQ(bar.Progress(), 10);
    EXPECT_EQ(Caption(bar), "10/100");
}

TEST_F(BarsTest, AnimationOfADestroyedBarDoesNothing) {
    ProgressBar& bar = MakeBar<ProgressBar>("Bar");
    bar.Progress(0);
    t.Step(1);
    Tween tween = bar.AnimateValueTo(100, 1);
    // The tween still has about 0.8 s to go when the bar is destroyed, and the 1 s stepped
    // afterwards runs past its end.
    t.Stepper().StepSeconds(0.2);
    t.GetEngine().Destroy(bar.GetNode());
    t.Stepper().StepSeconds(1);  // the sanitizer build sees any step into the gone bar
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(BarsTest, HalfFullBarScreenshot) {
    ProgressBar& bar = MakeBar<ProgressBar>("Bar");
    bar.Max(2400);
    bar.Progress(1200);
    t.Step(2);
    EXPECT_EQ(Caption(bar), "1,200/2,400");
    EXPECT_FALSE(t.Screenshot("bar_half_full.png").empty());
}

// ---- experience

class ExpProgressTest : public BarsTest {
protected:
    ExpProgress* exp = nullptr;
    Text* level = nullptr;
    int levelUps = 0;
    Model::Ptr<Model::GameCollection> collection = Model::Testing::FixtureCollection();

    void SetUp() override {
        BarsTest::SetUp();
        ProgressBar& bar = MakeBar<ProgressBar>("Exp");
        level = &Label(bar.GetNode(), "Level");
        exp = &bar.GetNode().AddComponent<ExpProgress>();
        // The spans then come from upUserLv and not upCardLv, which is why level 4 runs to 300
        // rather than 30 in the count-up test.
        exp->IsPlayer = true;
        exp->Progress = bar;
        exp->Level = *level;
        exp->Format = "LV.{0}";
        exp->LevelUp().Subscribe([this] { ++levelUps; });
    }
    void TearDown() override {
        // DataManage is a shared instance, so rows left in it would reach later tests; an empty
        // collection replaces them.
        Zentro::Glimmark::DataEngine::DataManage::SharedInstance().GameInfo()->RegenGameData(Model::GameCollection());
        BarsTest::TearDown();
    }
    // The fixture's level rows (1 to 3), with rows 4 and 5 when asked.
    void LoadLevels(bool withFourAndFive) {
        // Without these rows the table ends at level 3, which is what the test of a missing next
        // row needs.
        if (withFourAndFive) {
            auto rows = Model::Testing::ReadRows<Model::GDUpgradeExp>(
                R"([{"tid":4,"userLv":700,"cardLv":700,"upUserLv":300,"upCardLv":30},
                    {"tid":5,"userLv":1000,"cardLv":1000,"upUserLv":400,"upCardLv":40}])");
            auto table = collection->System()->UpgradeExps();
            table->insert(table->end(), rows->begin(), rows->end());
        }
        Zentro::Glimmark::DataEngine::DataManage::SharedInstance().GameInfo()->RegenGameData(*collection);
    }
    static Model::Experience Exp(int32_t level, int32_t exp, int32_t upgrade) {
        Model::Experience e;
        e.Level = level;
        e.Exp = exp;
        e.Upgrade = upgrade;
        return e;
    }
    // (max, progress) after each frame until the routine ends, at most 3 s.
    std::vector<std::pair<float, float>> Run() {
        std::vector<std::pair<float, float>> seen;
        RoutineHandle run = exp->Animate();
        // The frame limit keeps a routine that never ends from hanging the test; the check after
        // the loop then reports it.
        for (int i = 0; i < 180 && run.IsRunning(); ++i) {
            t.Step(1);
            seen.emplace_back(exp->Progress->Max(), exp->Progress->Progress());
        }
        EXPECT_FALSE(run.IsRunning());
        return seen;
    }
};

TEST_F(ExpProgressTest, CountsUpLevelByLevelWithEachLevelsSpan) {
    LoadLevels(true);
    t.Step(1);
    exp->Setup(Exp(3, 50, 100), Exp(5, 20, 400));
    EXPECT_EQ(level->text(), "LV.3");
    EXPECT_FLOAT_EQ(exp->Progress->Max(), 100);
    EXPECT_FLOAT_EQ(exp->Progress->Progress(), 50);
    const auto seen = Run();
    // Level 3 fills to 100, level 4 runs 0..300 (row 4), level 5 counts 0..20 of row 5's 400.
    std::vector<float> maxima;
    // Equal neighbours are merged, so the list holds one entry per level in the order shown, and a
    // level visited twice would appear twice.
    for (const auto& [max, progress] : seen)
        if (maxima.empty() || maxima.back() != max) maxima.push_back(max);
    EXPECT_EQ(maxima, (std::vector<float>{100, 300, 400}));
    auto last = [&](float max) {
        // Stays -1 if no frame had this maximum, a value the checks below cannot mistake for
        // progress.
        float value = -1;
        for (const auto& [m, p] : seen)
            if (m == max) value = p;
        return value;
    };
    // Each level must be seen completely full on some frame before the maximum changes to the next
    // level's.
    EXPECT_FLOAT_EQ(last(100), 100);
    EXPECT_FLOAT_EQ(last(300), 300);
    // One event for 3 to 4 and one for 4 to 5; reaching 20 of 400 raises none.
    EXPECT_EQ(levelUps, 2);
    EXPECT_EQ(level->text(), "LV.5");
    EXPECT_FLOAT_EQ(exp->Progress->Progress(), 20);
    // Two fills of 0.25 s and one of 0.5 s, at 60 frames a second.
    EXPECT_NEAR(static_cast<double>(seen.size()), 60, 4);
}

TEST_F(ExpProgressTest, WithinOneLevelOnlyTheFinalFill) {
    LoadLevels(false);
    t.Step(1);
    exp->Setup(Exp(2, 10, 150), Exp(2, 120, 150));
    const auto seen = Run();
    EXPECT_EQ(levelUps, 0);
    EXPECT_EQ(level->text(), "LV.2");
    EXPECT_FLOAT_EQ(exp->Progress->Progress(), 120);
    // The last fill takes 0.5 s whatever the distance, hence about 30 frames for 10 to 120 here.
    EXPECT_NEAR(static_cast<double>(seen.size()), 30, 3);
}

TEST_F(ExpProgressTest, StopsAtTheEndOfALevelWithoutANextRow) {
    LoadLevels(false);
    t.Step(1);
    // Level 4 has no row, so its span is unknown: the bar fills level 3 and the routine ends
    // there, with no event and no change of label. The target passed to Setup is still kept.
    exp->Setup(Exp(3, 50, 100), Exp(5, 20, 400));
    Run();
    EXPECT_EQ(levelUps, 0);
    EXPECT_EQ(level->text(), "LV.3");
    EXPECT_FLOAT_EQ(exp->Progress->Max(), 100);
    EXPECT_FLOAT_EQ(exp->Progress->Progress(), 100);
    EXPECT_EQ(exp->finalExperience().Level, 5);
}

TEST_F(ExpProgressTest, DestroyedDuringTheCountDropsItsHandlers) {
    LoadLevels(true);
    t.Step(1);
    exp->Setup(Exp(3, 50, 100), Exp(5, 20, 400));
    exp->Animate();
    // Still inside the first fill of 0.25 s, so no level-up has been raised yet. The 1.5 s after
    // the destruction would cover the whole count and raise two.
    t.Stepper().StepSeconds(0.1);
    t.GetEngine().Destroy(exp->GetNode());
    t.Stepper().StepSeconds(1.5);
    EXPECT_EQ(levelUps, 0);
}

// ---- collapsible panel

class CollapsableTest : public UiRootTest {
protected:
    Collapsable* panel = nullptr;
    Node* hidden = nullptr;

    // The panel starts collapsed, at 80 high and with its extra part inactive, matching
    // CollapsedHeight.
    void Make(bool withLayout) {
        Engine& e = t.GetEngine();
        Node& node = e.CreateNode("Panel", &Root()->GetNode());
        RectTransform::Of(node).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 80}, {0, 0});
        if (withLayout) node.AddComponent<LayoutElement>().preferredWidth = 300;
        hidden = &e.CreateNode("More", &node, false);
        panel = &node.AddComponent<Collapsable>();
        panel->ExpandedHeight = 240;
        panel->CollapsedHeight = 80;
        panel->HiddenPart = RectTransform::Of(*hidden);
        t.Step(1);
    }
};

TEST_F(CollapsableTest, AnimatedExpandAndCollapseWithAndWithoutALayoutElement) {
    for (bool withLayout : {false, true}) {
        SCOPED_TRACE(withLayout);
        Make(withLayout);
        LayoutElement* layout = panel->GetNode().GetComponent<LayoutElement>();
        // With a LayoutElement the height is read from preferredHeight, otherwise from the rect
        // itself.
        auto height = [&] { return layout ? layout->preferredHeight : panel->RectTransform().Size().y; };
        panel->Expand(true);
        // The extra part appears as the growth starts, while on collapse it goes only at the end,
        // so it is present throughout both animations.
        EXPECT_TRUE(hidden->ActiveSelf());
        t.Stepper().StepSeconds(0.1);
        EXPECT_GT(height(), 80);
        EXPECT_LT(height(), 240);
        t.Stepper().StepSeconds(0.15);
        EXPECT_FLOAT_EQ(height(), 240);
        if (layout) {
            // Only the height may be animated; the preferred width stays as it was.
            EXPECT_FLOAT_EQ(layout->preferredWidth, 300);
        }
        EXPECT_FLOAT_EQ(panel->RectTransform().Size().x, 300);
        panel->Collapse(true);
        EXPECT_TRUE(hidden->ActiveSelf());  // until the shrink is done
        t.Stepper().StepSeconds(0.25);
        EXPECT_FLOAT_EQ(height(), 80);
        EXPECT_FALSE(hidden->ActiveSelf());
        // Removes this panel before the next pass creates another of the same name; Make then
        // replaces both pointers.
        t.GetEngine().Destroy(panel->GetNode());
        t.Step(1);
    }
}

TEST_F(CollapsableTest, CollapseAtOnceDuringAnAnimatedExpand) {
    Make(true);
    panel->Expand(true);
    t.Stepper().StepSeconds(0.05);
    panel->Collapse(false);
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->GetNode().GetComponent<LayoutElement>()->preferredHeight, 80);
    // The expand's tween does not carry on growing the panel.
    t.Stepper().StepSeconds(0.3);
    EXPECT_FLOAT_EQ(panel->GetNode().GetComponent<LayoutElement>()->preferredHeight, 80);
    EXPECT_FLOAT_EQ(panel->RectTransform().Size().y, 80);
    EXPECT_FALSE(panel->IsExpanded());
    // Asked twice, the second call does nothing.
    panel->Collapse(false);
    // An expand asked for without animation is complete on return. The animated one after it must
    // not restart from 80, which the height of 240, read with no frame stepped, confirms.
    panel->Expand(false);
    panel->Expand(true);
    EXPECT_FLOAT_EQ(panel->RectTransform().Size().y, 240);
    EXPECT_TRUE(hidden->ActiveSelf());
}

}  // namespace
