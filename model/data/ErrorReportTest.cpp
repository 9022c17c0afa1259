#include "model/data/ErrorReport.h"

#include <gtest/gtest.h>

#include "model/core/Utf16.h"
#include "model/data/ClientException.h"
#include "model/data/IDeviceInfo.h"
#include "model/data/MYSQLEncoder.h"

namespace Zentro::Glimmark::Model {
namespace {

Ptr<ErrorReport> Report(const std::string& stack) {
    auto r = std::make_shared<ErrorReport>();
    r->reportType(2);
    r->version("1.0.2");
    r->message("boom");
    if (!stack.empty()) r->codeStack(stack);
    r->GenToken();
    return r;
}

TEST(ErrorReportTest, TokenIsTheDigestOfTypeVersionMessageAndStackStart) {
    EXPECT_EQ(Report("")->token(),
              "931dbccc15f7a8a7c5d1a6fd37d5ffe");  // Md5 of "2,1.0.2,boom,": a trailing comma for no stack
    EXPECT_EQ(Report("")->token(), MYSQLEncoder::Md5("2,1.0.2,boom,"));
    std::string stack(300, 's');
    EXPECT_EQ(Report(stack)->token(), MYSQLEncoder::Md5("2,1.0.2,boom," + std::string(128, 's')));
    // Stacks that differ only after their 128th character share the token; internal texts do not count.
    Ptr<ErrorReport> other = Report(std::string(128, 's') + "different tail");
    EXPECT_EQ(other->token(), Report(stack)->token());
    other->internalMsg("inner");
    other->GenToken();
    EXPECT_EQ(other->token(), Report(stack)->token());
    // Characters are counted in UTF-16 units: 127 ASCII then a CJK character fit, the next does not.
    std::string cjk = std::string(127, 'a') + "中文";
    EXPECT_EQ(Report(cjk)->token(), MYSQLEncoder::Md5("2,1.0.2,boom," + std::string(127, 'a') + "中"));
    EXPECT_EQ(Utf16Prefix(std::string(127, 'a') + "😀", 128), std::string(127, 'a') + "\xEF\xBF\xBD");
}

struct FakeDevice : IDeviceInfo {
    std::optional<DeviceDescription> Describe() const override {
        DeviceDescription d{"Pixel", "phone", "Handheld",  "id1",    "Android 14", "8192",
                            "8",     "arm64", "1080x2400", "420",    "Adreno",     "Qualcomm",
                            "2048",  "1000",  "8192",      "Launch", "Engine",     "6.1"};
        d.isEditor = true;
        return d;
    }
};

TEST(ErrorReportTest, ClientExceptionDescribesTheDevice) {
    ClientException bare("boom", "");
    EXPECT_EQ(bare.SystemInfo(), "");  // no device information set: nothing, and not the editor
    EXPECT_EQ(bare.IsIde(), 0);
    EXPECT_EQ(bare.StackTrace(), "");

    SetDeviceInfo(std::make_shared<FakeDevice>());
    ClientException e("boom", "at Main()");
    EXPECT_EQ(
        e.SystemInfo(),
        "Pixel phone Handheld id1\nAndroid 14, 8192, 8xarm64\n1080x2400 420dpi, Adreno, Qualcomm vmem: 2048 Fill: 1000 "
        "Max Texture: 8192\nScene Launch, Engine Version 6.1");
    EXPECT_EQ(e.IsIde(), 1);
    EXPECT_EQ(e.StackTrace(), "at Main()");
    SetDeviceInfo(nullptr);
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
