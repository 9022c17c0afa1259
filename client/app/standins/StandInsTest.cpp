// The stand-ins: each opens by its name with its title and closes by its button; the alchemist
// shows the address it got, the store its shop, the reward list a row per reward; the shops'
// function table.
#include "client/app/standins/StandIns.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/app/standins/Alchemist.h"
#include "client/app/standins/RewardListView.h"
#include "client/app/standins/Store.h"
#include "client/app/standins/StoreUtility.h"
#include "client/ui/testing/UiRootFixture.h"
#include "dataengine/GenericItemInfo.h"

using namespace Platform;
namespace Model = Zentro::Glimmark::Model;

namespace {

class StandInsTest : public UiTesting::UiRootTest {
protected:
    void SetUp() override {
        UiRootTest::SetUp();
        StandIns::Register(t.GetEngine());
    }
    // The view's node lies in the pop layer under its own name, and "Content" is the panel that
    // BuildParts makes.
    std::string PathOf(PopView& view) const { return "UIRoot/PopLayer/" + view.GetNode().Name() + "/Content"; }
};

// Each turn of the loop opens and closes one view before the next, so the last check on OpenViews
// finds any view that stayed behind.
TEST_F(StandInsTest, EachOpensByItsNameWithItsTitleAndClosesByItsButton) {
    struct Case {
        const char* name;
        const char* title;
    };
    for (const Case& c : {Case{"VIPLevelUpPopView", "VIP等级提升！"}, Case{"BAGPopView", "背包"}, Case{"MAIL", "邮件"},
                          Case{"ALTAR", "祭坛"}, Case{"PUB", "酒馆"}, Case{"TownHallPopView", "市政厅"},
                          Case{"ExpeditionPopView", "远征"}, Case{"DailyQuest", "每日任务"}, Case{"STORE", "商店"},
                          Case{"ALCHEMIST", "炼金"}, Case{"RewardListView", "获得奖励"}}) {
        // Adds the view's name to a failure's message, since all cases share the same lines.
        SCOPED_TRACE(c.name);
        PopView* view = Root()->ShowView(c.name);
        // ASSERT rather than EXPECT: the lines below dereference the view, so a missing template
        // must end the test here.
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->ViewName, c.name);
        t.Stepper().StepSeconds(0.4);
        // Asked again while open: the same view.
        EXPECT_EQ(Root()->ShowView(c.name), view);
        EXPECT_EQ(t.ReadText(PathOf(*view) + "/Title"), c.title);
        // Taken before the tap, because the raw pointer must not be used once the view is
        // destroyed; the Ref then tests false.
        const Ref<PopView> open(view);
        EXPECT_TRUE(t.Tap(PathOf(*view) + "/CloseButton"));
        t.Stepper().StepSeconds(0.3);
        EXPECT_FALSE(open);
    }
    EXPECT_TRUE(Root()->OpenViews().empty());
}

TEST_F(StandInsTest, TheAlchemistStoreAndRewardListShowWhatTheyWereGiven) {
    // ShowView gives a PopView, so the cast also checks that the template was registered with the
    // Alchemist class.
    auto* alchemist = dynamic_cast<Alchemist*>(Root()->ShowView("ALCHEMIST"));
    ASSERT_NE(alchemist, nullptr);
    alchemist->Navigate("/Enchant/3/4");
    EXPECT_EQ(alchemist->Title->text(), "炼金 /Enchant/3/4");

    auto* store = dynamic_cast<Store*>(Root()->ShowView("STORE"));
    ASSERT_NE(store, nullptr);
    store->SetupShop(Model::ShopType::stGnome);
    EXPECT_EQ(store->Title->text(), "地精商店");
    // Set up a second time without reopening: the title of the new shop must replace the one
    // before.
    store->SetupShop(Model::ShopType::stVacant);
    EXPECT_EQ(store->Title->text(), "神秘商店");

    auto* rewards = dynamic_cast<RewardListView*>(Root()->ShowView("RewardListView"));
    ASSERT_NE(rewards, nullptr);
    auto hero = std::make_shared<Zentro::Glimmark::DataEngine::GenericItemInfo>(17001);
    hero->isNewCard(true);
    rewards->Load({std::make_shared<Zentro::Glimmark::DataEngine::GenericItemInfo>(10001), hero});
    t.Stepper().StepSeconds(0.4);
    const std::string rows = PathOf(*rewards) + "/Rows/";
    // RowText finds no name for either item here, so the ids stand in for the names, and the
    // counts were left at 0.
    EXPECT_EQ(t.ReadText(rows + "Row0"), "10001 x0");
    EXPECT_EQ(t.ReadText(rows + "Row1"), "17001 x0 (新)");
    // Loaded again: the rows of the new list only.
    rewards->Load({hero});
    // Gives the rows destroyed by Load a step to leave the tree. The new list has one reward,
    // which takes "Row0", so any "Row1" would be left over from the first list.
    t.Step(1);
    EXPECT_EQ(t.Find(rows + "Row1"), nullptr);
    // The caller's wait ends with the close.
    Platform::RoutineHandle wait = rewards->WaitForClose();
    rewards->Close();
    t.Stepper().StepSeconds(0.5);
    EXPECT_FALSE(wait.IsRunning());
}

TEST(StoreUtility, EachShopMapsToItsFunction) {
    using Model::FunctionType;
    using Model::ShopType;
    // The last two rows test the fallback: stNone and the value 9 have no row in
    // ParseFunctionType's own table, and both must give ftNone.
    const std::pair<ShopType, FunctionType> table[] = {
        {ShopType::stNormal, FunctionType::ftNormalShop},         {ShopType::stGnome, FunctionType::ftGnomeShop},
        {ShopType::stPvp, FunctionType::ftPvpShop},               {ShopType::stExpedition, FunctionType::ftExpeditionShop},
        {ShopType::stVacant, FunctionType::ftVacantShop},         {ShopType::stNone, FunctionType::ftNone},
        {static_cast<ShopType>(9), FunctionType::ftNone},
    };
    for (const auto& [shop, function] : table) EXPECT_EQ(StoreUtility::ParseFunctionType(shop), function);
}

}  // namespace
