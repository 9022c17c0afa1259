// A new player's heroes fight with their skills, and the arena rival is a team of its own. A reset
// puts every player back to a new player's state, the day's counters included, while the
// accounts and players stay known, so a long-running server serves run after run of a client.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/account/RespCommonObject.h"
#include "model/account/RespBase.h"
#include "model/session/PvpBattleInfo.h"
#include "model/core/LitConverter.h"
#include "tools/devserver/GameWorld.h"
#include "tools/devserver/OpsTesting.h"

namespace Zentro::Glimmark::DevServer {
namespace {

using namespace Model;

class GameWorldTest : public Testing::OpsTest {
protected:
    int32_t Call(Side side, const std::string& op, const std::string& payload) {
        WireRequest r;
        r.device = std::make_shared<DeviceModel>();
        r.device->userId(1001);
        r.payload = payload;
        return StateOf(game.Handle(side, op, r).value());
    }
    int32_t Arena() { return Call(Side::Game, "Pvp/begin_pvp_battle", R"({"battleId":999})"); }

    GameWorld game{Design(), [this] { return now; }};
};

TEST_F(GameWorldTest, AResetStartsEveryPlayerAfreshAndKeepsTheAccount) {
    game.AddNamedAccount("ann", "digest");
    ASSERT_EQ(Call(Side::Center, "Account/create_user_data", R"({"accountId":1,"serverId":1,"nickName":"Ann"})"), 1);
    for (int i = 0; i < 5; ++i) ASSERT_EQ(Arena(), 1) << i;
    EXPECT_NE(Arena(), 1) << "a sixth arena battle today";

    game.ResetPlayers();
    EXPECT_EQ(Arena(), 1) << "the day's count after a reset";
    EXPECT_EQ(Call(Side::Center, "Account/login_user_server", R"({"accountId":1,"serverId":1})"), 1);
    EXPECT_NE(Call(Side::Center, "Account/create_user_data", R"({"accountId":1,"serverId":1})"), 1)
        << "the player is still known";
}

TEST_F(GameWorldTest, ANewPlayerHasTwoHeroesWithTheirSkillsAndTheRivalNoneOfThem) {
    std::set<int32_t> own;
    for (const auto& card : *player.acc->UserCards()) {
        SCOPED_TRACE(card->cardId());
        own.insert(card->cardId());
        ASSERT_TRUE(card->cardSkills());
        std::set<int32_t> skills, mapped;
        for (const auto& s : *card->cardSkills()) skills.insert(s->skillId());
        for (const auto& m : *world.design->SkillMaps())
            if (m->cardId() == card->cardId()) mapped.insert(m->skillId());
        EXPECT_FALSE(skills.empty());
        EXPECT_EQ(skills, mapped);
    }
    EXPECT_GE(own.size(), 2u);

    auto reply = LitConverter::ToSimplifyObject<Ptr<RespCommonObject<Ptr<PvpBattleInfo>>>>(
        Run("Pvp/begin_pvp_battle", R"({"battleId":999})"), true);
    ASSERT_TRUE(reply->obj() && reply->obj()->userCards());
    ASSERT_FALSE(reply->obj()->userCards()->empty());
    for (const auto& rival : *reply->obj()->userCards())
        EXPECT_EQ(own.count(rival->cardId()), 0u) << "the rival fights with the player's hero " << rival->cardId();
}

}  // namespace
}  // namespace Zentro::Glimmark::DevServer
