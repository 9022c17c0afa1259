// The point purchases of the loopback game server (energy, arena battles) on a world of the test's own.
#include <gtest/gtest.h>

#include "model/account/RespCommonObject.h"
#include "model/core/LitConverter.h"
#include "model/session/PvpResult.h"
#include "tools/devserver/OpsTesting.h"

namespace Zentro::Glimmark::DevServer {
namespace {

using namespace Model;

class EnergyOpsTest : public Testing::OpsTest {
protected:
    // Returns the state of the reply: 1 when the purchase went through, 405 when the VIP row
    // allows no more.
    int32_t BuyEnergy() {
        return StateOf(Run("Point/buy_user_engery"));
    }
};

TEST_F(EnergyOpsTest, EnergyIsBoughtAsOftenAsTheVipRowAllows) {
    struct Case {
        int32_t vip;
        int32_t allowed;  // the row's buyEnergy
    };
    for (const Case& c : {Case{0, 2}, Case{1, 4}}) {
        SCOPED_TRACE(c.vip);
        // Earlier purchases count towards the allowance, so each case starts from an empty
        // purchase record.
        player.acc->BuyInfos()->Clear();
        User().vip(c.vip);
        User().crystal(10000);
        User().energy(0);
        int32_t price = 0;
        for (int32_t n = 1; n <= c.allowed; ++n) {
            ASSERT_EQ(BuyEnergy(), 1) << n;
            // The price rises with each purchase: 60 and 70 make 130 for the two at VIP 0, and 60,
            // 70, 80 and 90 make 300 for the four at VIP 1.
            price += n * 10 + 50;
        }
        EXPECT_EQ(BuyEnergy(), 405) << "VIP level too low";
        EXPECT_EQ(User().crystal(), 10000 - price);
        EXPECT_EQ(User().energy(), 120 * c.allowed);
    }
}

class ArenaPurchaseTest : public Testing::OpsTest {
protected:
    // A battle counts when it begins, so the tests need not end any.
    int32_t Fight() { return StateOf(Run("Pvp/begin_pvp_battle", R"({"battleId":999})")); }
    int32_t Left() {
        return LitConverter::ToSimplifyObject<Ptr<RespCommonObject<Ptr<PvpResult>>>>(Run("Pvp/get_pvp_info"), true)
            ->obj()
            ->lastCount();
    }
};

TEST_F(ArenaPurchaseTest, ABoughtBattleIsOneMoreToday) {
    for (int i = 0; i < 5; ++i) ASSERT_EQ(Fight(), 1) << i;
    ASSERT_EQ(Fight(), 410);
    ASSERT_EQ(StateOf(Run("Point/buy_user_pvp")), 1);
    // The purchase takes one off today's count, from 5 to 4, which leaves exactly one battle under
    // the unchanged limit of five.
    EXPECT_EQ(User().crystal(), 100 - 40);
    EXPECT_EQ(Left(), 1);
    EXPECT_EQ(Fight(), 1);
    EXPECT_EQ(Fight(), 410);
    EXPECT_EQ(Left(), 0);
    EXPECT_EQ(StateOf(Run("Point/buy_user_pvp")), 405) << "VIP 0 buys one";
    EXPECT_EQ(Fight(), 410);
    // The refused second purchase charged nothing: still 100 less the one price of 40.
    EXPECT_EQ(User().crystal(), 60);
}

}  // namespace
}  // namespace Zentro::Glimmark::DevServer
