// The stand-ins: the launch reaches "Main" under the banner, and the banner's level-up pop-ups
// open with their title and close by their button.
#include "client/app/standins/StandIns.h"

#include <gtest/gtest.h>

#include <string>

#include "client/app/standins/LevelUpPopView.h"
#include "client/app/standins/VIPLevelUpPopView.h"
#include "client/ui/banner/TopBannerView.h"
#include "client/ui/testing/UiRootFixture.h"

using namespace Platform;

namespace {

class StandInsTest : public UiTesting::UiRootTest {
protected:
    void SetUp() override {
        UiRootTest::SetUp();
        StandIns::Register(t.GetEngine());
        TopBannerView::Build(t.GetEngine(), *Root());
    }
};

TEST_F(StandInsTest, MainShowsTheBannerAndTheLevelUpPopUpsCloseByTheirButton) {
    t.Step(1);
    ASSERT_NE(Root()->Banner(), nullptr);
    EXPECT_FALSE(Root()->Banner()->IsShown());  // the launch hides it

    Nav().Navigate("/Main");
    for (int i = 0;
         i < 300 && (Nav().GetLoadingView() || !Nav().ActiveScene() || Nav().ActiveScene()->NodeName() != "Main"); ++i)
        t.Step(1);
    t.Stepper().StepSeconds(1);
    ASSERT_NE(Nav().ActiveScene(), nullptr);
    EXPECT_EQ(Nav().ActiveScene()->NodeName(), "Main");
    EXPECT_TRUE(Root()->Banner()->IsShown());
    EXPECT_TRUE(t.IsVisible("Main/Title"));
    t.Screenshot("standin_main.png");

    struct Case {
        const char* name;
        const char* title;
    };
    for (const Case& c : {Case{"LevelUpPopView", "升级了！"}, Case{"VIPLevelUpPopView", "VIP等级提升！"}}) {
        SCOPED_TRACE(c.name);
        PopView* view = Root()->ShowView(c.name);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->ViewName, c.name);
        EXPECT_EQ(view->TypeName(), c.name);
        t.Stepper().StepSeconds(0.4);
        // Asked again while open: the same view.
        EXPECT_EQ(Root()->ShowView(c.name), view);
        const std::string path = "UIRoot/PopLayer/" + view->GetNode().Name() + "/Content";
        EXPECT_EQ(t.ReadText(path + "/Title"), c.title);
        if (std::string(c.name) == "LevelUpPopView") t.Screenshot("standin_levelup.png");
        const Ref<PopView> open(view);
        EXPECT_TRUE(t.Tap(path + "/CloseButton"));
        t.Stepper().StepSeconds(0.3);
        EXPECT_FALSE(open);
    }
    EXPECT_TRUE(Root()->OpenViews().empty());
}

}  // namespace
