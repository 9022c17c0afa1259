/*
 * Parses JSON texts of the login replies into records and checks what the getters then give. The
 * tests reach their records through Read and mostly follow the envelope's obj down to nested
 * records and lists. ASSERT_TRUE on a pointer ends the test there, before the lines that would
 * follow it. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/account/LoginInfo.h"
#include "model/account/RespCommonObject.h"
#include "model/account/RespServerCollection.h"
#include "model/account/RespUserData.h"
#include "model/account/SystemUrl.h"
#include "model/core/LitConverter.h"

namespace Zentro::Glimmark::Model {
namespace {

// T is the bare record type; the Ptr is added here, both for the converter and for the result.
template <class T>
Ptr<T> Read(std::string_view json) {
    return LitConverter::ToSimplifyObject<Ptr<T>>(json, true);
}

TEST(LoginRecordsTest, LoginReplyReadsAccountServersAndCharacters) {
    auto reply = Read<RespCommonObject<Ptr<LoginInfo>>>(R"({"state":1,"obj":{
        "gameUser":{"tid":3,"userName":"ash","phone":"13800000000","isVip":true},
        "servers":[{"tid":1,"osType":2,"serverIndex":1,"serverTitle":"","serverName":"Dawn","serverUrl":"http://s1.example.com","userCount":100},
                   {2,2,2,"","Dusk","http://s2.example.com",101}],
        "userDatas":[{"tid":7,"accountId":3,"serverId":2,"nickName":"Ash","userLevel":5}],
        "recommendServerId":2,"notify":"Maintenance at 3","showServer":1}})");
    ASSERT_TRUE(reply->isSuccess());
    const Ptr<LoginInfo> login = reply->obj();
    ASSERT_TRUE(login);
    EXPECT_TRUE(login->isSuccess());  // the inner envelope keeps its own defaults
    ASSERT_TRUE(login->gameUser());
    EXPECT_EQ(login->gameUser()->phone(), "13800000000");
    EXPECT_TRUE(login->gameUser()->isVip());
    ASSERT_TRUE(login->servers());
    ASSERT_EQ(login->servers()->size(), 2u);
    // The second server is written without property names. Its seven values are taken by position,
    // in the order the first server spells out: 2 is the tid, "Dusk" in fifth place the serverName
    // and 101 in last place the userCount.
    const ServerInfo& dusk = *(*login->servers())[1];
    EXPECT_EQ(dusk.tid(), 2);
    EXPECT_EQ(dusk.serverName(), "Dusk");
    EXPECT_EQ(dusk.serverUrl(), "http://s2.example.com");
    EXPECT_EQ(dusk.userCount(), 101);
    // The named form stands in the same list, so one array may mix both forms.
    EXPECT_EQ((*login->servers())[0]->userCount(), 100);
    ASSERT_EQ(login->userDatas()->size(), 1u);
    EXPECT_EQ((*login->userDatas())[0]->serverId(), 2);
    EXPECT_EQ(login->recommendServerId(), 2);
    EXPECT_EQ(login->notify(), "Maintenance at 3");
    EXPECT_EQ(login->showServer(), 1);
}

TEST(LoginRecordsTest, LoginWithoutListsLeavesThemNull) {
    // LoginInfo carries state itself as a RespBase, so it can be read without the outer envelope.
    auto login = Read<LoginInfo>(R"({"state":1})");
    EXPECT_FALSE(login->gameUser());
    EXPECT_FALSE(login->servers());
    EXPECT_FALSE(login->userDatas());
    EXPECT_EQ(login->recommendServerId(), 0);
    EXPECT_EQ(login->notify(), "");
}

TEST(LoginRecordsTest, SystemUrlTellsWhetherItNamesAnAddress) {
    struct Case {
        const char* json;
        bool hasUrl;
        int32_t versionState;
    };
    // An empty, a null and an absent url all count as no address. In the third case versionState
    // is absent as well and reads 0.
    for (const Case& c : {Case{R"({"url":"http://acc.example.com","versionState":2})", true, 2},
                          Case{R"({"url":"","versionState":1})", false, 1}, Case{R"({"url":null})", false, 0},
                          Case{R"({"versionState":0})", false, 0}}) {
        // The joined text is a temporary that lives to the end of this statement, so the view that
        // Read takes stays valid during the parse.
        auto reply = Read<RespCommonObject<Ptr<SystemUrl>>>(std::string(R"({"state":1,"obj":)") + c.json + "}");
        ASSERT_TRUE(reply->obj()) << c.json;
        EXPECT_EQ(reply->obj()->HasUrl(), c.hasUrl) << c.json;
        EXPECT_EQ(reply->obj()->versionState(), c.versionState) << c.json;
    }
}

TEST(LoginRecordsTest, UserServerReplyNamesThePlayerAndItsServer) {
    auto reply = Read<RespCommonObject<Ptr<RespUserData>>>(R"({"state":1,"obj":{
        "userData":{"tid":7,"nickName":"Ash","serverId":2},
        "server":{"tid":2,"serverName":"Dusk","serverUrl":"http://s2.example.com"}}})");
    ASSERT_TRUE(reply->obj());
    ASSERT_TRUE(reply->obj()->userData());
    EXPECT_EQ(reply->obj()->userData()->tid(), 7);
    ASSERT_TRUE(reply->obj()->server());
    EXPECT_EQ(reply->obj()->server()->serverUrl(), "http://s2.example.com");
}

TEST(LoginRecordsTest, ServerCollectionNamesItsTypesAndReadsItsLists) {
    // The comparison covers the order of the names as well as the names.
    EXPECT_EQ(ServerCollection::GetTypes(),
              (std::vector<std::string>{"Zentro.Glimmark.Model.GameActivity", "Zentro.Glimmark.Model.SystemMail",
                                        "Zentro.Glimmark.Model.AppVersion", "Zentro.Glimmark.Model.RedeemCode"}));
    // The lists sit under dic here, where the other replies have obj, and the list's key is the
    // plural AppVersions.
    auto reply = Read<RespServerCollection>(R"({"dic":{"AppVersions":[
        {"osType":1,"versionName":"1.0.3","updateDesc":"Fixes","downloadUrl":"http://dl.example.com","appcationId":"com.example.game"}]}})");
    ASSERT_TRUE(reply->dic());
    ASSERT_TRUE(reply->dic()->AppVersions());
    const AppVersion& v = *(*reply->dic()->AppVersions())[0];
    EXPECT_EQ(v.osType(), 1);
    EXPECT_EQ(v.versionName(), "1.0.3");
    EXPECT_EQ(v.appcationId(), "com.example.game");
    // A list that the text does not name stays null; it is not an empty list.
    EXPECT_FALSE(reply->dic()->GameActivitys());
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
