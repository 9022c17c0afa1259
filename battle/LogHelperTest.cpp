/*
 * Captures standard output and the engine log side by side to check which lines are written and
 * where. The fixture installs an engine log that keeps "method|message" strings, and undoes it
 * after each test because LogHelper's settings are shared by the whole process.
 */
#include "battle/LogHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zentro::Glimmark {
namespace {

class LogHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogHelper::SetEngineLog([this](std::string_view method, std::string_view message) {
            engine.push_back(std::string(method) + "|" + std::string(message));
        });
    }
    void TearDown() override {
        // The installed function captures this fixture, so it must go before the fixture does; a
        // later line would otherwise be pushed into a destroyed vector.
        LogHelper::SetEngineLog(nullptr);
        LogHelper::IsEnable(false);
    }
    std::vector<std::string> engine;
};

TEST_F(LogHelperTest, OnlyForcedLinesAreWrittenWhileDisabled) {
    ::testing::internal::CaptureStdout();
    LogHelper::Debug("plain");
    LogHelper::Debug("round {0}", 3);
    LogHelper::Warning("careful");
    LogHelper::Debug("forced", true);
    LogHelper::Error("broken {0}:{1}", "x", 7);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "forced\nbroken x:7\n");
    EXPECT_EQ(engine, (std::vector<std::string>{"Log|forced", "LogError|broken x:7"}));
}

std::vector<std::string> g_console;
// A console sink is a plain function pointer and cannot capture, hence the vector at namespace
// level.
void KeepConsoleLine(std::string_view line) { g_console.emplace_back(line); }

TEST_F(LogHelperTest, AConsoleSinkTakesTheLinesInPlaceOfStandardOutputUntilItIsCleared) {
    g_console.clear();
    LogHelper::SetConsole(&KeepConsoleLine);
    ::testing::internal::CaptureStdout();
    LogHelper::Debug("forced", true);
    LogHelper::Console("Dead puzzle.");
    LogHelper::SetConsole(nullptr);
    LogHelper::Console("back");
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(g_console, (std::vector<std::string>{"forced", "Dead puzzle."}));
    EXPECT_EQ(out, "back\n");
    // Console does not pass through the engine log, so the two lines written directly are absent
    // here.
    EXPECT_EQ(engine, (std::vector<std::string>{"Log|forced"}));
}

#if defined(GLIM_DEBUG_LOG)
TEST_F(LogHelperTest, EnabledWritesEveryLevel) {
    LogHelper::IsEnable(true);
    ::testing::internal::CaptureStdout();
    LogHelper::Debug("Begin round {0}", 2);
    LogHelper::Warning("w");
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Begin round 2\nw\n");
    EXPECT_EQ(engine, (std::vector<std::string>{"Log|Begin round 2", "LogWarning|w"}));
}
#endif

}  // namespace
}  // namespace Zentro::Glimmark
