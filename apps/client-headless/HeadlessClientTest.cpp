// The main command as a user runs it: on a fresh data folder it downloads the design data, on the
// second run it takes them from the local store; both runs start and stop their own loopback servers.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "client/app/store/DataPersistence.h"
#include "dataengine/DataManage.h"
#include "model/core/JsonData.h"
#include "model/core/LitConverter.h"
#include "platform/net/testing/LoopbackProcess.h"

namespace {

struct RunResult {
    int exitCode = -1;   // -1: killed after the time limit
    std::string output;  // standard output and standard error, interleaved
};

// Runs the program with `args`, bounded in time: one that does not end in time is killed.
RunResult RunProgram(const std::vector<std::string>& args, std::chrono::seconds limit = std::chrono::seconds(90)) {
    int pipeFd[2];
    if (::pipe(pipeFd) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFd[1], STDOUT_FILENO);
        ::dup2(pipeFd[1], STDERR_FILENO);
        ::close(pipeFd[0]);
        ::close(pipeFd[1]);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeFd[1]);
    RunResult result;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    char buffer[4096];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
            ::kill(pid, SIGKILL);
            break;
        }
        pollfd p{pipeFd[0], POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        const ssize_t n = ::read(pipeFd[0], buffer, sizeof buffer);
        if (n <= 0) break;  // the program and its children closed the pipe
        result.output.append(buffer, static_cast<size_t>(n));
    }
    ::close(pipeFd[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

class HeadlessClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("glim-headless-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // A run plays two whole battles as well; under the sanitizers that takes a while.
    RunResult Run() {
        return RunProgram({GLIM_CLIENT_HEADLESS, "--data", (dir_ / "data").string()}, std::chrono::seconds(180));
    }

    std::filesystem::path dir_;
};

TEST_F(HeadlessClientTest, LogsInLoadsEverythingAndTakesTheDesignDataFromTheStoreTheSecondTime) {
    RunResult first = Run();
    ASSERT_EQ(first.exitCode, 0) << first.output;
    for (const char* line : {"player:", "level:", "coins:", "crystals:", "heroes:", "items:", "design data:",
                             "timings:", "login_user_server", "[100%] town tasks loaded"})
        EXPECT_NE(first.output.find(line), std::string::npos) << line << "\n" << first.output;
    EXPECT_NE(first.output.find("version check: updated"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("[ 60%] design update saved"), std::string::npos) << first.output;
    EXPECT_FALSE(std::filesystem::is_empty(dir_ / "data" / "dic"));
    // A level battle and an arena battle, each played, posted and summed up.
    for (const char* line : {"level battle: sub-level ", "arena battle: against ", "level battle ", "arena battle "})
        EXPECT_NE(first.output.find(line), std::string::npos) << line << "\n" << first.output;
    for (const char* step : {"level battle:", "arena battle:"}) {
        const size_t summary = first.output.find("---- summary");
        ASSERT_NE(summary, std::string::npos);
        const size_t at = first.output.find(step, summary);
        ASSERT_NE(at, std::string::npos) << step;
        const std::string line = first.output.substr(at, first.output.find('\n', at) - at);
        EXPECT_TRUE(line.find(" won, ") != std::string::npos || line.find(" lost, ") != std::string::npos) << line;
        EXPECT_NE(line.find("; gave "), std::string::npos) << line;
    }
    // Energy goes to the level battle whatever its result.
    EXPECT_NE(first.output.find("energy -"), std::string::npos) << first.output;

    RunResult second = Run();
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("version check: no update"), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find("design update"), std::string::npos) << second.output;
    // The same tables, read back from the store.
    auto designLine = [](const std::string& out) {
        size_t at = out.find("design data:");
        return at == std::string::npos ? std::string() : out.substr(at, out.find('\n', at) - at);
    };
    EXPECT_EQ(designLine(second.output), designLine(first.output));
    EXPECT_EQ(designLine(first.output).find(" 0 tables"), std::string::npos) << designLine(first.output);
}

// The start saves a new device id at once; the unreadable text must survive that save in the real
// store, whose files are shared by keys that begin alike.
TEST_F(HeadlessClientTest, UnreadableCustomValuesSurviveTheStartAndARun) {
    using Zentro::Glimmark::DataEngine::DataManage;
    const std::string data = (dir_ / "data").string();
    DataPersistence(data, "", "")
        .SaveKeyValue(DataManage::CustomDataKey, Zentro::Glimmark::Model::Value(std::string("{\"ClientDidKey\":17")),
                      true);

    RunResult r = Run();
    ASSERT_EQ(r.exitCode, 0) << r.output;
    DataPersistence store(data, "", "");
    EXPECT_EQ(store.GetStringValue(DataManage::UnreadableCustomDataKey), "{\"ClientDidKey\":17");
    const std::optional<std::string> custom = store.GetStringValue(DataManage::CustomDataKey);
    ASSERT_TRUE(custom);
    EXPECT_TRUE(Zentro::Glimmark::Model::LitConverter::ToObject(*custom).Find(DataManage::ClientDeviceIdKey))
        << *custom;
}

TEST_F(HeadlessClientTest, AnUnreachableCentreFailsWithAClearMessage) {
    const std::string center = "http://127.0.0.1:" + std::to_string(Platform::Testing::ClosedLoopbackPort()) + "/api/";
    RunResult r = RunProgram({GLIM_CLIENT_HEADLESS, "--data", (dir_ / "data").string(), "--center", center});
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("client-headless: "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(" failed: "), std::string::npos) << r.output;
}

TEST_F(HeadlessClientTest, ARefusedGuestLoginEndsTheRunAtOnce) {
    auto servers = Platform::Testing::LoopbackProcess::Start(
        GLIM_DEVSERVER, {"--quiet", "--with-parent", "--fault", "Account/login=state:5"});
    const auto start = std::chrono::steady_clock::now();
    RunResult r =
        RunProgram({GLIM_CLIENT_HEADLESS, "--data", (dir_ / "data").string(), "--center", servers->Address("center")});
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("client-headless: guest login failed: the account centre refused it"), std::string::npos)
        << r.output;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));  // not the step's time-out
}

TEST_F(HeadlessClientTest, AFailedStepOfTheLoginChainEndsTheRunWithItsName) {
    for (const char* fault : {"Account/get_acc_data=http500", "GameData/get_data_version=error:0"}) {
        SCOPED_TRACE(fault);
        auto servers =
            Platform::Testing::LoopbackProcess::Start(GLIM_DEVSERVER, {"--quiet", "--with-parent", "--fault", fault});
        RunResult r = RunProgram(
            {GLIM_CLIENT_HEADLESS, "--data", (dir_ / "data").string(), "--center", servers->Address("center")});
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find("client-headless: login chain failed: "), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("---- summary"), std::string::npos) << r.output;
    }
}

// A store that cannot write ("dic" is a file) must not pass as a synced data folder.
TEST_F(HeadlessClientTest, ADesignUpdateTheStoreCannotHoldFailsTheRun) {
    std::filesystem::create_directories(dir_ / "data");
    { std::ofstream blocker(dir_ / "data" / "dic"); }
    RunResult r = Run();
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("client-headless: login chain failed: "), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("---- summary"), std::string::npos) << r.output;
}

TEST_F(HeadlessClientTest, ABadArgumentIsRefused) {
    // An empty value is no value: an empty --center must not quietly start the loopback servers.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"}, {"--data"}, {"--center"}, {"--center", ""}, {"--data", ""}};
    for (const std::vector<std::string>& args : cases) {
        std::vector<std::string> argv = {GLIM_CLIENT_HEADLESS};
        argv.insert(argv.end(), args.begin(), args.end());
        RunResult r = RunProgram(argv, std::chrono::seconds(30));
        EXPECT_EQ(r.exitCode, 2) << args.size() << " arguments, first " << args[0] << "\n" << r.output;
        EXPECT_NE(r.output.find("usage:"), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("loopback servers"), std::string::npos) << r.output;
    }
}

}  // namespace
