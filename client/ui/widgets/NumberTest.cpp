#include "client/ui/widgets/Number.h"

#include <gtest/gtest.h>

#include <string>

#include "client/ui/testing/UiRootFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"

using namespace Platform;

namespace {

class NumberTest : public UiTesting::UiRootTest {
protected:
    Number& Make(int32_t initial) {
        Node& row = t.GetEngine().CreateNode("Rank", &Root()->GetNode(), false);
        RectTransform::Of(row).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {320, 64}, {0, 0});
        auto& grid = row.AddComponent<GridLayoutGroup>();
        grid.cellSize = {32, 64};
        grid.constraint = GridLayoutGroup::Constraint::FixedRowCount;
        grid.constraintCount = 1;
        Number& number = row.AddComponent<Number>();
        number.val = initial;  // as the template sets it
        row.SetActive(true);
        t.Step();
        return number;
    }
    // The digits the children show, from their pictures' names.
    static std::string Shown(const Number& number) {
        std::string out;
        const Node& node = number.GetNode();
        for (size_t i = 0; i < node.ChildCount(); ++i) {
            const Image* image = node.Child(i).GetComponent<Image>();
            out += image && image->sprite() ? image->sprite()->Name() : "?";
        }
        return out;
    }
};

TEST_F(NumberTest, ShowsOneDigitPicturePerDigitAndReusesThem) {
    Number& number = Make(0);
    EXPECT_EQ(Shown(number), "0");

    number.Value(100);
    t.Step();
    EXPECT_EQ(Shown(number), "100");
    const Node* first = &number.GetNode().Child(0);

    number.Value(99);
    t.Step();
    EXPECT_EQ(Shown(number), "99");
    EXPECT_EQ(&number.GetNode().Child(0), first);  // kept, not made again

    const SpritePtr shown = number.GetNode().Child(1).GetComponent<Image>()->sprite();
    number.GetNode().Child(1).GetComponent<Image>()->sprite(nullptr);
    number.Value(99);  // the same value: nothing is drawn again
    EXPECT_EQ(number.GetNode().Child(1).GetComponent<Image>()->sprite(), nullptr);
    number.GetNode().Child(1).GetComponent<Image>()->sprite(shown);
    t.Screenshot("number_99.png");
}

TEST_F(NumberTest, ShrinkAndGrowInOneFrameCountOnlyTheLiveDigits) {
    Number& number = Make(12345);
    EXPECT_EQ(Shown(number), "12345");
    number.Value(7);       // four children wait for the frame's end to go
    number.Value(680);     // so two new ones must be made, not the dying ones reused
    t.Step();
    EXPECT_EQ(Shown(number), "680");
}

}  // namespace
