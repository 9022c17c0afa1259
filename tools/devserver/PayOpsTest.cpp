// The loopback game server's VIP gifts, on a world of the test's own.
#include <gtest/gtest.h>

#include "model/account/RespCommonList.h"
#include "model/core/LitConverter.h"
#include "tools/devserver/Inventory.h"
#include "tools/devserver/OpsTesting.h"

namespace Zentro::Glimmark::DevServer {
namespace {

using namespace Model;

class PayOpsTest : public Testing::OpsTest {};

TEST_F(PayOpsTest, AHeroGiftJoinsTheHeroesAndTheDeltaSaysSo) {
    User().vip(3);
    auto reply = LitConverter::ToSimplifyObject<Ptr<RespCommonList<Ptr<UserItem>>>>(
        Run("Pay/got_pay_item", R"({"payId":3})"), true);  // the gift: hero 2, item 17002
    ASSERT_EQ(reply->state(), 1);
    ASSERT_TRUE(FindCard(*player.acc, 2));
    EXPECT_EQ(HeldCount(*player.acc, 17002), 0);
    ASSERT_TRUE(reply->modData()->GotCards());
    ASSERT_EQ(reply->modData()->GotCards()->size(), 1u);
    EXPECT_EQ((*reply->modData()->GotCards())[0]->cardId(), 2);
    EXPECT_TRUE((*reply->modData()->GotCards())[0]->isNew());
    ASSERT_TRUE(reply->modData()->UserCards());
    EXPECT_EQ((*reply->modData()->UserCards())[0]->cardId(), 2);
    ASSERT_EQ(reply->list()->size(), 1u);
    EXPECT_EQ((*reply->list())[0]->itemId(), 17002);

    // The other gifts still go to the player record and the bag.
    const int32_t crystal = User().crystal();
    ASSERT_EQ(LitConverter::ToSimplifyObject<Ptr<RespBase>>(Run("Pay/got_pay_item", R"({"payId":1})"), true)->state(), 1);
    EXPECT_EQ(User().crystal(), crystal + 10);
    ASSERT_EQ(LitConverter::ToSimplifyObject<Ptr<RespBase>>(Run("Pay/got_pay_item", R"({"payId":2})"), true)->state(), 1);
    EXPECT_EQ(HeldCount(*player.acc, 13001), 5);
}

}  // namespace
}  // namespace Zentro::Glimmark::DevServer
