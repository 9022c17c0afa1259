// The loopback account centre's logins on a world of the test's own: the account-centre id every
// reply carries, and what a login setting makes the replies say.
#include <gtest/gtest.h>

#include <string>

#include "model/account/LoginInfo.h"
#include "model/account/RespCommonObject.h"
#include "model/account/RespUserData.h"
#include "model/core/LitConverter.h"
#include "tools/devserver/OpsTesting.h"

namespace Zentro::Glimmark::DevServer {
namespace {

using namespace Model;

// Runs the handlers directly on the fixture's world and parses the written reply again, so the
// tests see what survives serialization and not the server's own objects.
class AccountCenterTest : public Testing::OpsTest {
protected:
    AccountCenterTest() { world.gameUrl = "http://127.0.0.1:9/"; }

    // The default did makes calls that name no device come from the same one, so repeated bare
    // logins find the same guest. Tests that need another device pass their own did.
    std::string Center(const std::string& op, const std::string& payload, int64_t did = 5555) {
        WireRequest r;
        r.device = std::make_shared<DeviceModel>();
        r.device->did(did);
        r.payload = payload;
        return OpTable::All().Find(op)->center(world, r);
    }
    Ptr<LoginInfo> Login(const std::string& payload = "{}", int64_t did = 5555) {
        return LitConverter::ToSimplifyObject<Ptr<RespCommonObject<Ptr<LoginInfo>>>>(Center("Account/login", payload, did),
                                                                                     true)
            ->obj();
    }
};

TEST_F(AccountCenterTest, EveryLoginCarriesTheGcidThatLogsTheSameAccountInAgain) {
    // Both lines are needed for a named login: the handler checks the password table first and
    // then searches the accounts for that name.
    world.passwords["ash"] = "digest";
    world.NewAccount()->userName("ash");  // as --user makes it

    const auto guest = Login("{}", 7001)->gameUser();
    EXPECT_EQ(guest->gcid(), "gc" + std::to_string(guest->tid()));
    EXPECT_NE(Login("{}", 7002)->gameUser()->gcid(), guest->gcid()) << "another device, another guest";
    // The third device has never logged in, so only the gcid can lead to the guest's account.
    const auto again = Login(R"({"gcid":")" + guest->gcid() + R"("})", 7003)->gameUser();
    EXPECT_EQ(again->tid(), guest->tid()) << "a cached-id start on any device";

    const auto named = Login(R"({"userName":"ash","pwd":"digest"})")->gameUser();
    EXPECT_EQ(named->gcid(), "gc" + std::to_string(named->tid()));
    EXPECT_EQ(Login(R"({"gcid":")" + named->gcid() + R"("})")->gameUser()->userName(), "ash");

    // Registering the guest by its gcid keeps the account: its gcid now logs in the named one.
    ASSERT_EQ(StateOf(Center("Account/register_user_name",
                             R"({"userName":"birch","pwd":"d2","gcid":")" + guest->gcid() + R"("})", 7001)),
              1);
    EXPECT_EQ(Login(R"({"gcid":")" + guest->gcid() + R"("})")->gameUser()->userName(), "birch");
    // Equal tids show that the name was put on the guest's account and that no second account was
    // made for it.
    EXPECT_EQ(Login(R"({"userName":"birch","pwd":"d2"})")->gameUser()->tid(), guest->tid());
}

TEST_F(AccountCenterTest, TheLoginSettingShowsInLaterRepliesAndItsServersCanBeEntered) {
    // This login, made before the setting exists, creates the guest of device 5555. The later
    // logins come from the same device and return this account, which the checks on its id rely
    // on.
    const int32_t accountId = Login()->gameUser()->tid();
    world.login = LoginSetting::Parse(R"({"notify":"Maintenance at noon","showServer":1,"isVip":true,
        "phone":"13800000000","recommendServerId":7,
        "servers":[{"tid":3,"serverIndex":1,"serverName":"East","userCount":100},
                   {"tid":7,"serverIndex":2,"serverName":"West","userCount":101}]})");
    auto info = Login();
    EXPECT_EQ(info->notify(), "Maintenance at noon");
    EXPECT_EQ(info->showServer(), 1);
    EXPECT_EQ(info->recommendServerId(), 7);
    EXPECT_TRUE(info->gameUser()->isVip());
    EXPECT_EQ(info->gameUser()->phone(), "13800000000");
    EXPECT_EQ(info->gameUser()->gcid(), "gc" + std::to_string(accountId));
    // Reads the stored account itself. It would hold the setting's phone if Login wrote into the
    // shared object instead of a copy.
    EXPECT_EQ(world.accounts.at(accountId)->phone(), "") << "the setting changes replies, not the account";
    ASSERT_EQ(info->servers()->size(), 2u);
    const auto& west = *(*info->servers())[1];
    EXPECT_EQ(west.tid(), 7);
    EXPECT_EQ(west.serverIndex(), 2);
    EXPECT_EQ(west.serverName(), "West");
    EXPECT_EQ(west.userCount(), 101);
    // The setting names no address for its servers, so a listed one carries the world's own
    // gameUrl.
    EXPECT_EQ(west.serverUrl(), world.gameUrl);

    // A listed server is entered, and the player's role shows on it; one not listed is refused.
    const std::string enter = R"({"accountId":)" + std::to_string(accountId) + R"(,"serverId":)";
    auto entered = LitConverter::ToSimplifyObject<Ptr<RespCommonObject<Ptr<RespUserData>>>>(
                       Center("Account/login_user_server", enter + "7}"), true)
                       ->obj();
    ASSERT_TRUE(entered && entered->server());
    EXPECT_EQ(entered->server()->serverName(), "West");
    auto roles = Login()->userDatas();
    // One role is expected because an account has one player, and its serverId follows the last
    // server entered.
    ASSERT_EQ(roles->size(), 1u);
    EXPECT_EQ((*roles)[0]->serverId(), 7);
    // The setting lists servers 3 and 7, so server 1 is refused although nothing else in the
    // request changed.
    EXPECT_EQ(StateOf(Center("Account/login_user_server", enter + "1}")), RespBase::ParamError);

    // No servers at all, as a centre without any would answer.
    world.login = LoginSetting::Parse(R"({"servers":null})");
    // Searches the raw text because null must leave the member out altogether. An empty list,
    // tested next, must still arrive as a list.
    EXPECT_EQ(Center("Account/login", "{}").find("\"servers\""), std::string::npos);
    world.login = LoginSetting::Parse(R"({"servers":[]})");
    EXPECT_TRUE(Login()->servers()->empty());
}

// Each body breaks one rule of the setting, and `says` is the part of the message that must name
// the problem. Matching a fragment leaves the rest of the wording free.
TEST(LoginSettingTest, WhatIsNotASettingIsRefusedByName) {
    struct Case {
        const char* body;
        const char* says;
    };
    for (const Case& c : {Case{"notify", "not JSON"},
                          Case{"[1]", "a JSON object"},
                          Case{R"({"notice":"x"})", "no member \"notice\""},
                          Case{R"({"showServer":"1"})", "\"showServer\" must be a whole number"},
                          Case{R"({"isVip":1})", "\"isVip\" must be true or false"},
                          Case{R"({"phone":138})", "\"phone\" must be a text"},
                          Case{R"({"servers":{"tid":1}})", "\"servers\" must be a list or null"},
                          Case{R"({"servers":[{"tid":1,"url":"x"}]})", "a server has no member \"url\""},
                          Case{R"({"servers":[{"userCount":1.5}]})", "\"userCount\" must be a whole number"}}) {
        SCOPED_TRACE(c.body);
        try {
            LoginSetting::Parse(c.body);
            // Reached only when Parse did not throw. ADD_FAILURE records the failure without
            // leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace Zentro::Glimmark::DevServer
