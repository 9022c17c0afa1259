/*
 * Builds one request with a fixed time and device and checks its JSON text, its token and the
 * rewriting of that text for another send. Request fills the envelope and Body turns it into the
 * text that RewriteForResend takes, so the resend tests work on real converter output. The token
 * format is shared by the whole process, so the one test that changes it puts it back.
 */
#include "model/data/ReqBase.h"

#include <gtest/gtest.h>

#include "model/core/LitConverter.h"
#include "model/data/MYSQLEncoder.h"

namespace Zentro::Glimmark::Model {
namespace {

constexpr int64_t kTime = 1700000000123;

Ptr<ReqBase> Request(int32_t userId) {
    auto device = std::make_shared<DeviceModel>();
    device->did(1699999999000);
    device->version("1.0.2");
    device->osType(1);
    device->userId(userId);
    device->time(kTime);
    // genToken(0) takes the time stored in the record, so userId, osType and time must be set
    // before this line.
    device->token(device->genToken(0));
    device->lan("zh");
    device->ch("std");
    device->pk("com.example.game");
    auto req = std::make_shared<ReqBase>();
    req->device(device);
    return req;
}

std::string Body(const Ptr<ReqBase>& req) { return LitConverter::ToSimplifyJson(req, true, false); }

TEST(ReqBaseTest, BodyForAFixedTimeAndDevice) {
    // The userId of 0 enters the token input but not the JSON below, where zero values are left
    // out.
    std::string token = MYSQLEncoder::Md5("0,1700000000123,1");  // before login: userId 0
    EXPECT_EQ(Request(0)->device()->token(), token);
    EXPECT_EQ(Body(Request(0)), R"({"device":{"did":1699999999000,"version":"1.0.2","osType":1,"token":")" + token +
                                    R"(","time":1700000000123,"lan":"zh","ch":"std","pk":"com.example.game"}})");
    auto list = Request(7);
    list->className("ServerInfo");
    // These 36 characters end at the brace that opens the device: space, operate, param and data
    // are unset and leave nothing between the two names.
    EXPECT_EQ(Body(list).substr(0, 36), R"({"className":"ServerInfo","device":{)");
}

TEST(ReqBaseTest, TokenFollowsTheTimeAndTheSetting) {
    auto req = Request(7);
    const DeviceModel& d = *req->device();
    EXPECT_EQ(d.genToken(0), d.genToken(kTime));
    EXPECT_NE(d.genToken(kTime + 1), d.genToken(kTime));
    // The format is static state. EXPECT rather than ASSERT lets a failed check go on to the line
    // that restores it.
    std::string saved = DeviceModel::TokenFormat();
    DeviceModel::SetTokenFormat("{2}|{0}|{1}");
    // {0} is the userId, {1} the time and {2} the osType.
    EXPECT_EQ(d.genToken(0), MYSQLEncoder::Md5("1|7|1700000000123"));
    DeviceModel::SetTokenFormat(saved);
}

TEST(ReqBaseTest, ResendRewritesTimeTokenAndReqTime) {
    auto req = Request(7);
    std::string body = Body(req);
    const std::string oldToken = req->device()->token();
    const std::string token2 = req->device()->genToken(kTime + 5000);
    const std::string token3 = req->device()->genToken(kTime + 9000);

    std::string plain = ReqBase::RewriteForResend(body, kTime + 5000, false);
    std::string expected = body;
    expected.replace(expected.find(oldToken), oldToken.size(), token2);
    expected.replace(expected.find("1700000000123"), 13, "1700000005123");
    EXPECT_EQ(plain, expected);

    // After a time-out the first re-send keeps the first time as reqTime; the next keeps that reqTime.
    std::string first = ReqBase::RewriteForResend(body, kTime + 5000, true);
    EXPECT_NE(first.find(R"("reqTime":1700000000123,"time":1700000005123,)"), std::string::npos) << first;
    EXPECT_NE(first.find(token2), std::string::npos);
    // The text in `first` already has a reqTime, so none is added. Its device time is now kTime +
    // 5000; a reqTime taken from that would read 1700000005123.
    std::string second = ReqBase::RewriteForResend(first, kTime + 9000, true);
    EXPECT_NE(second.find(R"("reqTime":1700000000123,"time":1700000009123,)"), std::string::npos) << second;
    EXPECT_NE(second.find(token3), std::string::npos);
    EXPECT_EQ(LitConverter::ToSimplifyObject<Ptr<ReqBase>>(second, false)->device()->reqTime(), kTime);

    EXPECT_THROW(ReqBase::RewriteForResend("{}", kTime, false), JsonException);
}

// Every marked time and token is rewritten wherever it stands, a longer number is left alone, and
// the rest of the text stays byte for byte.
TEST(ReqBaseTest, ResendRewritesEveryOccurrence) {
    auto req = Request(7);
    // With its opening cut off, the text is the device record plus the outer closing brace, so it
    // can end a body that has a param in front.
    const std::string device = Body(req).substr(std::string(R"({"device":)").size());  // ends with the outer }
    const std::string token = req->device()->token(), token2 = req->device()->genToken(kTime + 5000);
    const std::string t = R"("time":1700000000123)", t2 = R"("time":1700000005123)";
    // Begins with the whole of t and has one digit more, so a plain prefix match would change it.
    const std::string longer = R"("time":17000000001234)";
    auto replaced = [&](std::string text, const std::string& from, const std::string& to) {
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return text;
    };
    struct Case {
        std::string param;
        bool afterTimeout;
        std::string expected;  // of the param
    };
    // The token counts under its own name; the same text under "a" stays. A reqTime is put before
    // a time in the param as well as in the device. The last case has no quote after the word
    // time, so the marker does not match.
    const Case cases[] = {
        {"{" + t + "," + longer + R"(,"x":{)" + t + "}}", false, "{" + t2 + "," + longer + R"(,"x":{)" + t2 + "}}"},
        {R"({"token":")" + token + R"(","a":")" + token + R"("})", false,
         R"({"token":")" + token2 + R"(","a":")" + token + R"("})"},
        {"{" + t + "}", true, R"({"reqTime":1700000000123,)" + t2 + "}"},
        {R"({"s":"time:1700000000123"})", false, R"({"s":"time:1700000000123"})"},
    };
    for (const Case& c : cases) {
        const std::string body = R"({"param":)" + c.param + R"(,"device":)" + device;
        std::string expectedDevice =
            replaced(replaced(device, t, c.afterTimeout ? R"("reqTime":1700000000123,)" + t2 : t2),
                     R"("token":")" + token, R"("token":")" + token2);
        EXPECT_EQ(ReqBase::RewriteForResend(body, kTime + 5000, c.afterTimeout),
                  R"({"param":)" + c.expected + R"(,"device":)" + expectedDevice)
            << c.param;
    }

    // A body of many marked times: every one is rewritten.
    std::string many = "{";
    for (int i = 0; i < 20000; ++i) many += t + ",";
    many += R"("n":1})";
    const std::string out =
        ReqBase::RewriteForResend(R"({"param":)" + many + R"(,"device":)" + device, kTime + 5000, false);
    size_t count = 0;
    for (size_t at = out.find(t2); at != std::string::npos; at = out.find(t2, at + 1)) ++count;
    // 20000 in the param and one in the device.
    EXPECT_EQ(count, 20001u);
    EXPECT_EQ(out.find(t), std::string::npos);
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
