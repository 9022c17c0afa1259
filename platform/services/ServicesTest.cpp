#include "platform/services/Services.h"

#include <gtest/gtest.h>

#include "platform/engine/HeadlessStepper.h"

namespace Platform {
namespace {

TEST(Services, CallbacksArriveOnTheNextFrame) {
    EngineLog::SetEcho(false);
    HeadlessStepper stepper;
    ServicePump::Install(stepper.GetEngine());
    stepper.Step(1);
    PayService pay;
    std::string status;
    pay.Pay("signed", [&](const std::string& s) { status = s; });
    EXPECT_EQ(status, "");
    stepper.Step(1);
    EXPECT_EQ(status, "9000");
    UrlOpener urls;
    EXPECT_TRUE(urls.Open("https://example.org"));
    EXPECT_FALSE(urls.Open("file:///etc/passwd"));
    EXPECT_FALSE(urls.Open("javascript:alert(1)"));
    EXPECT_EQ(urls.opened.size(), 1u);
}

}  // namespace
}  // namespace Platform
