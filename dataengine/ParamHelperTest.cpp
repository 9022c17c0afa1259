#include "dataengine/ParamHelper.h"

#include <gtest/gtest.h>

#include <optional>

#include "dataengine/DataText.h"
#include "model/account/GameUser.h"
#include "model/account/UserData.h"
#include "model/core/LitConverter.h"
#include "model/data/MYSQLEncoder.h"
#include "model/data/ReqBase.h"

namespace Zentro::Glimmark::DataEngine {
namespace {

using namespace Model;

class ParamHelperTest : public ::testing::Test {
protected:
    void SetUp() override { ParamHelper::ClientDeviceId = 5555; }
    void TearDown() override {
        ParamHelper::ClientOsType = 2;
        ParamHelper::ClientDeviceId = 0;
        ParamHelper::Version = "1.0.1";
        ParamHelper::ClientChannel.reset();
        ParamHelper::ClientLan.reset();
        ParamHelper::ClientPackage.reset();
        ParamHelper::UserIdSource = nullptr;
    }
    // The time the body was built with; the rest of the text is compared whole.
    static int64_t TimeOf(const std::string& body) {
        auto req = LitConverter::ToObject<Ptr<ReqBase>>(body);
        return req->device()->time();
    }
    static std::string Token(int32_t userId, int64_t time, int32_t osType) {
        return MYSQLEncoder::Md5(std::to_string(userId) + "," + std::to_string(time) + "," + std::to_string(osType));
    }
};

TEST_F(ParamHelperTest, BaseBodyBeforeLoginHasNoUserIdAndSourceIdOnlyWhenSet) {
    std::string body = ParamHelper::getBaseParam(0);
    int64_t t = TimeOf(body);
    EXPECT_GT(t, 0);
    EXPECT_EQ(body, R"({"device":{"did":5555,"version":"1.0.1","osType":2,"token":")" + Token(0, t, 2) +
                        R"(","time":)" + std::to_string(t) + "}}");

    std::string five = ParamHelper::getBaseParam(5);
    int64_t t5 = TimeOf(five);
    EXPECT_EQ(five, R"({"device":{"did":5555,"version":"1.0.1","osType":2,"sourceId":5,"token":")" + Token(0, t5, 2) +
                        R"(","time":)" + std::to_string(t5) + "}}");
}

TEST_F(ParamHelperTest, TheBlockCarriesThePlayerAndTheSetParameters) {
    ParamHelper::UserIdSource = [] { return 1001; };
    ParamHelper::ClientOsType = 1;
    ParamHelper::Version = "2.3.0";
    ParamHelper::ClientChannel = "store";
    ParamHelper::ClientLan = "zh";
    ParamHelper::ClientPackage = "com.example.game";
    std::string body = ParamHelper::getClassParam("ServerInfo");
    int64_t t = TimeOf(body);
    EXPECT_EQ(body,
              R"({"className":"ServerInfo","device":{"did":5555,"version":"2.3.0","osType":1,"userId":1001,"token":")" +
                  Token(1001, t, 1) + R"(","time":)" + std::to_string(t) +
                  R"(,"lan":"zh","ch":"store","pk":"com.example.game"}})");
}

TEST_F(ParamHelperTest, ObjectBodyCarriesThePayloadAsShiftedBase64) {
    auto user = std::make_shared<UserData>();
    user->accountId(1);
    user->serverId(2);
    std::string body = ParamHelper::getObjectParam(user);
    int64_t t = TimeOf(body);
    std::string data = DataText::Encode(R"({"accountId":1,"serverId":2})");
    EXPECT_EQ(body, R"({"data":")" + data + R"(","device":{"did":5555,"version":"1.0.1","osType":2,"token":")" +
                        Token(0, t, 2) + R"(","time":)" + std::to_string(t) + "}}");
    EXPECT_EQ(DataText::Decode(data), R"({"accountId":1,"serverId":2})");

    // A payload whose members are all null, zero or false is an empty object; no payload, no data.
    EXPECT_EQ(ParamHelper::GetDataString(std::make_shared<GameUser>()), "kpQ=");
    EXPECT_FALSE(ParamHelper::GetDataString(nullptr));
    std::string none = ParamHelper::getObjectParam(nullptr);
    EXPECT_EQ(none.find("\"data\""), std::string::npos);
    EXPECT_EQ(none.rfind(R"({"device":{"did":5555,)", 0), 0u);
}

// Bodies are written straight from the parameters; each must be the mapper's text of the envelope the
// same parameters make (getDeviceModel's block at the body's own time), whatever is set.
TEST_F(ParamHelperTest, EveryBodyIsTheMappersTextOfItsEnvelope) {
    struct Params {
        int32_t osType, userId;
        int64_t did;
        std::string version;
        std::optional<std::string> lan, ch, pk;
    };
    const Params params[] = {
        {2, 0, 5555, "1.0.1", std::nullopt, std::nullopt, std::nullopt},
        {0, -7, 0, "", "", "", ""},
        {1, 2147483647, -9000000000000000000, "2.\"3\"\\beta\n", "zh-Hans", "\xe5\x95\x86\xe5\xba\x97", "com.example"},
    };
    auto user = std::make_shared<UserData>();
    user->accountId(3);
    user->nickName("Q\"\\");
    auto list = std::make_shared<List<Ptr<UserData>>>(List<Ptr<UserData>>{user, user});
    for (const Params& p : params) {
        ParamHelper::ClientOsType = p.osType;
        ParamHelper::ClientDeviceId = p.did;
        ParamHelper::Version = p.version;
        ParamHelper::ClientLan = p.lan;
        ParamHelper::ClientChannel = p.ch;
        ParamHelper::ClientPackage = p.pk;
        ParamHelper::UserIdSource = [&] { return p.userId; };
        struct Body {
            std::string text;
            int32_t sourceId;
            std::optional<std::string> className, data;
        };
        const Body bodies[] = {
            {ParamHelper::getBaseParam(0), 0, std::nullopt, std::nullopt},
            {ParamHelper::getBaseParam(-5), -5, std::nullopt, std::nullopt},
            {ParamHelper::getClassParam(""), 0, "", std::nullopt},
            {ParamHelper::getClassParam("Server\"Info"), 0, "Server\"Info", std::nullopt},
            {ParamHelper::getObjectParam(user), 0, std::nullopt, ParamHelper::GetDataString(user)},
            {ParamHelper::getObjectParam(nullptr), 0, std::nullopt, std::nullopt},
            {ParamHelper::getObjectParam(list), 0, std::nullopt,
             DataText::Encode(LitConverter::ToSimplifyJson(list, true, false))},
        };
        for (const Body& b : bodies) {
            SCOPED_TRACE(b.text);
            auto req = std::make_shared<ReqBase>();
            if (b.className) req->className(*b.className);
            if (b.data) req->data(*b.data);
            req->device(ParamHelper::getDeviceModel());
            req->device()->sourceId(b.sourceId);
            req->device()->time(TimeOf(b.text));
            req->device()->token(req->device()->genToken(0));
            EXPECT_EQ(b.text, LitConverter::ToSimplifyJson(req, true, false));
        }
    }
}

}  // namespace
}  // namespace Zentro::Glimmark::DataEngine
