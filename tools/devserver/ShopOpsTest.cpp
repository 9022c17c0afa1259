// What the loopback game server's shops sell, on a world of the test's own.
#include <gtest/gtest.h>

#include "model/core/LitConverter.h"
#include "tools/devserver/Inventory.h"
#include "tools/devserver/OpsTesting.h"

namespace Zentro::Glimmark::DevServer {
namespace {

using namespace Model;

class ShopOpsTest : public Testing::OpsTest {
protected:
    int32_t Buy(int32_t shopType, int32_t itemId) {
        const std::string text = Run("Shop/buy_shop_item", R"({"shopType":)" + std::to_string(shopType) +
                                                               R"(,"itemId":)" + std::to_string(itemId) + "}");
        return LitConverter::ToSimplifyObject<Ptr<RespBase>>(text, true)->state();
    }
};

TEST_F(ShopOpsTest, OnlyTheGoodsOfThePlayersShopAreSoldEachOnceUntilARefresh) {
    User().honor(1000);
    struct Case {
        const char* name;
        int32_t shopType;
        int32_t itemId;
        int32_t state;
    };
    const Case cases[] = {
        {"a good above the player's level", 3, 13001, RespBase::ParamError},  // from level 10
        {"a good of another shop", 3, 10001, RespBase::ParamError},
        {"no shop", 99, 10001, RespBase::ParamError},
        {"a shop never listed sells its good", 1, 10001, 1},
        {"once", 1, 10001, 410},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Buy(c.shopType, c.itemId), c.state);
    }
    EXPECT_EQ(User().honor(), 1000);
    EXPECT_EQ(HeldCount(*player.acc, 13001), 0);
    EXPECT_EQ(User().coin(), 900);
    EXPECT_EQ(HeldCount(*player.acc, 10001), 1);

    User().userLevel(10);  // the arena shop's goods come with its next draw
    Run("Shop/get_shop_list", R"({"shopType":3})");
    EXPECT_EQ(Buy(3, 13001), RespBase::ParamError) << "drawn at level 1";
}

}  // namespace
}  // namespace Zentro::Glimmark::DevServer
