/*
 * Checks the grid arithmetic, the visible range and the reuse of visuals on a running engine. Each
 * test builds a list with MakeList and steps once, so that the first frame has made the storage,
 * before it sets a Rows source or calls the layout methods directly. Scrolling is imitated by
 * moving the content and raising the scroll event.
 */
#include "client/ui/list/VirtualizingVerticalScrollView.h"

#include <gtest/gtest.h>

#include "client/ui/list/IVirtualizingDataSource.h"
#include "client/ui/list/LayoutExtentions.h"
#include "client/ui/testing/ListTemplate.h"
#include "client/ui/testing/UiRootFixture.h"
#include "client/ui/views/ViewTemplates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace Platform;
using UiTesting::UiRootTest;

namespace {

// A source whose text tells the record, counted from one, and whose fills counter tells whether a
// call really filled a visual or found its work done.
struct Rows : IVirtualizingDataSource {
    int32_t count = 0;
    int fills = 0;
    explicit Rows(int32_t n) : count(n) {}
    int32_t Count() override { return count; }
    void SetupVirtualItem(RectTransform& visual, int32_t index) override {
        ++fills;
        if (Text* t = visual.GetNode().GetComponentInChildren<Text>(true)) t->text("第 " + std::to_string(index + 1) + " 行");
    }
};

class ListTest : public UiRootTest {
protected:
    // A vertical scroll view of the size given on the root's canvas, its content stretched
    // across the top, and a row template with a background and a text.
    VirtualizingVerticalScrollView& MakeList(Vec2 size, const std::function<void(VirtualizingVerticalScrollView&)>& setup) {
        Engine& e = t.GetEngine();
        Node& row = e.CreateTemplate("Row");
        RectTransform::Of(row).Set({0, 1}, {0, 1}, {0, 1}, {100, 100}, {0, 0});
        row.AddComponent<Image>().color = {0.25f, 0.4f, 0.6f, 1};
        Text& text = ViewTemplates::Label(e, row, "Text", "", 24);
        RectTransform::Of(text.GetNode()).Stretch();

        auto& view = UiTesting::VerticalListTemplate(e, size, RectTransform::Of(row));
        Node& list = view.GetNode();
        list.AddComponent<Image>().color = {0.12f, 0.12f, 0.16f, 1};
        // The settings go on the template, before the copy is made, and reach the list through the
        // view's copy constructor. They are in place when the copy's first frame measures its
        // layout.
        if (setup) setup(view);
        Node& copy = e.Instantiate(list, &Root()->GetNode());
        copy.SetAsFirstSibling();
        return *copy.GetComponent<VirtualizingVerticalScrollView>();
    }
};

TEST_F(ListTest, LayoutGivesAtLeastOneColumn) {
    struct Case {
        float contentWidth, itemWidth, spacing;
        int32_t left, right, records;
        float expectedWidth;
        int32_t columns, rows;
    };
    // First row: 600 / (100 + 20) = 5 columns, and 11 records need 3 rows. Second row: the width
    // is left open and becomes 400 - 10 - 10 = 380. In the last row the margins use up all 600, so
    // the open width becomes 0, and the float comparison takes -0 and 0 as equal.
    const Case cases[] = {
        {600, 100, 20, 0, 0, 11, 100, 5, 3},
        {400, 0, 0, 10, 10, 3, 380, 1, 3},
        // Wider than the room, or no room at all: still one column.
        {600, 700, 0, 0, 0, 4, 700, 1, 4},
        {100, 50, 0, 60, 60, 2, 50, 1, 2},
        {600, 0, 0, 300, 300, 2, -0.0f, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.contentWidth << " " << c.itemWidth << " " << c.left);
        auto& list = MakeList({c.contentWidth, 400}, [&](VirtualizingVerticalScrollView& v) {
            v.ItemWidth = c.itemWidth;
            // Height and spacing add up to 100 a row, which the height check below relies on.
            v.ItemHeight = 90;
            v.VerticalSpacing = 10;
            v.HorizontalSpacing = c.spacing;
            v.Margins = {c.left, c.right, 0, 0};
        });
        Rows rows(c.records);
        t.Step(1);
        // The storage exists after the step above, so this reloads at once and the layout can be
        // read straight away.
        list.DataSource(&rows);
        EXPECT_FLOAT_EQ(list.ItemWidth, c.expectedWidth);
        EXPECT_EQ(list.Layout().Columns, c.columns);
        EXPECT_EQ(list.Layout().Rows, c.rows);
        EXPECT_FLOAT_EQ(list.Layout().Height, static_cast<float>(c.rows) * 100);
        // The list holds a bare pointer to rows, so it is destroyed, and a frame stepped, while
        // rows still lives.
        t.GetEngine().Destroy(list.GetNode());
        t.Step(1);
    }
}

TEST_F(ListTest, VisibleRangeAndRectangleHelpers) {
    auto& list = MakeList({300, 250}, [](VirtualizingVerticalScrollView& v) { v.VerticalSpacing = 10; });
    t.Step(1);
    // Filled by hand, because VisualInViewport takes the columns and row height from its argument
    // and only the spacing and top margin from the list.
    LayoutInfo layout;
    layout.Columns = 3;
    layout.ItemBoundaryHeight = 100;
    struct Case {
        float top;
        int32_t begin, count;
    };
    // Row 3 starts at 305, below the 250 in view: dropped. At 95 row 0's lower edge (95) is
    // not past the offset, so the first row is 1.
    for (const Case& c : {Case{0, 0, 9}, Case{95, 3, 9}, Case{94, 0, 12}}) {
        const IndexRange r = list.VisualInViewport(layout, c.top, 250);
        EXPECT_EQ(r.Begin, c.begin) << c.top;
        EXPECT_EQ(r.Count, c.count) << c.top;
    }
    // A row height of zero would otherwise be a divisor; the range comes back empty.
    layout.ItemBoundaryHeight = 0;
    EXPECT_EQ(list.VisualInViewport(layout, 0, 250).Count, 0);

    EXPECT_FALSE(LayoutExtentions::IntersectsWith({0, 0, 10, 10}, {10, 0, 10, 10}));
    EXPECT_TRUE(LayoutExtentions::IntersectsWith({0, 0, 10, 10}, {9, 9, 10, 10}));
    // A rectangle contains itself, while a shift by 1 to the right lets it stick out and fails.
    EXPECT_TRUE(LayoutExtentions::Contains({0, 0, 10, 10}, {0, 0, 10, 10}));
    EXPECT_FALSE(LayoutExtentions::Contains({0, 0, 10, 10}, {1, 0, 10, 10}));

    Node& area = t.GetEngine().CreateNode("Area", &Root()->GetNode());
    RectTransform::Of(area).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400}, {0, 0});
    Node& content = t.GetEngine().CreateNode("Wide", &area);
    RectTransform::Of(content).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1000, 400}, {0, 0});
    ScrollRect& scroll = area.AddComponent<ScrollRect>();
    scroll.content = RectTransform::Of(content);
    LayoutExtentions::ScrollToCenter(scroll, {500, 0}, false);
    // Both are centred, so the wide content can move left by (1000 - 400) / 2 = 300 before its
    // right edge meets the view's.
    EXPECT_FLOAT_EQ(RectTransform::Of(content).anchoredPosition().x, -300);
}

TEST_F(ListTest, HundredRowsRealiseOnlyWhatIsInViewAndReuseOnScroll) {
    auto& list = MakeList({600, 900}, [](VirtualizingVerticalScrollView& v) {
        v.ItemHeight = 80;
        v.VerticalSpacing = 10;
        v.Margins = {10, 10, 0, 0};
    });
    Rows rows(100);
    t.Step(1);
    list.DataSource(&rows);
    t.Step(1);
    // 900 / 90 = 10 rows in view, plus two at most.
    const size_t limit = (10 + 2) * 1;
    // At the top the range starts with 12 rows, and rows 10 and 11, starting at 905 and 995, are
    // dropped: ten visuals, within the limit.
    EXPECT_LE(list.Storage()->VisualCount(), limit);
    ASSERT_NE(list.GetItem(0), nullptr);
    EXPECT_EQ(list.GetItem(50), nullptr);
    // 100 rows of 80 + 10 each, with no top or bottom margin.
    EXPECT_FLOAT_EQ(list.Layout().Height, 9000);
    t.Screenshot("ui_list_100.png");

    // The same range again: nothing made or filled.
    const int fills = rows.fills;
    list.FillItems();
    EXPECT_EQ(rows.fills, fills);
    // The same source again: no reload.
    list.DataSource(&rows);
    EXPECT_EQ(rows.fills, fills);

    // Scrolled down by 50 rows: the visuals are reused, row 50 is there, row 0 is not.
    ScrollRect* scroll = list.ScrollRect();
    // One row height per step, so each step retires one row and brings in one. The event is raised
    // by hand to run FillItems after each move.
    for (int step = 1; step <= 50; ++step) {
        list.Content()->anchoredPosition({0, 90.f * static_cast<float>(step)});
        scroll->onValueChanged.Invoke(scroll->normalizedPosition());
    }
    t.Step(1);
    // Fifty more records have been shown by now; staying within the limit proves that spares were
    // used rather than new visuals made.
    EXPECT_LE(list.Storage()->VisualCount(), limit);
    EXPECT_EQ(list.GetItem(0), nullptr);
    RectTransform* row50 = list.GetItem(50);
    ASSERT_NE(row50, nullptr);
    EXPECT_EQ(row50->GetNode().GetComponentInChildren<Text>(true)->text(), "第 51 行");
    EXPECT_TRUE(row50->GetNode().ActiveSelf());

    list.ScrollToTop(0.2f);
    // Longer than the 0.2 seconds of the tween, so it has ended.
    t.Stepper().StepSeconds(0.3);
    EXPECT_NEAR(list.Content()->anchoredPosition().y, 0, 0.5);
    // Row 0 was retired on the way down; it is back only because the tween's movement reached
    // FillItems.
    EXPECT_NE(list.GetItem(0), nullptr);

    // The visuals become spares and are not destroyed, so the live list is empty and no index
    // finds an item.
    list.Clear();
    EXPECT_EQ(list.DataSource(), nullptr);
    EXPECT_EQ(list.GetItem(0), nullptr);
    EXPECT_TRUE(list.Storage()->virtualizedItems.empty());
}

}  // namespace
