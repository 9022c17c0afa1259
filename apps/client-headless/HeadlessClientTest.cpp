// The main command as a user runs it: on a fresh data folder it downloads the design data, on the
// second run it takes them from the local store; both runs start and stop their own loopback servers.
// The failures, retries and the data folder's lock are run the same way, as processes against
// loopback servers of the test's own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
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

struct Child {
    pid_t pid = -1;
    int output = -1;  // standard output and standard error
};

// Starts the program with `args`; Collect waits for it.
Child Spawn(const std::vector<std::string>& args) {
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
    return {pid, pipeFd[0]};
}

// Reads the child's output until it ends, bounded in time: one that does not end in time is killed.
RunResult Collect(const Child& child, std::chrono::seconds limit) {
    if (child.pid < 0) return {};
    const pid_t pid = child.pid;
    const int fd = child.output;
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
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) break;  // the program and its children closed the pipe
        result.output.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    int status = 0;
    ::waitpid(pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

RunResult RunProgram(const std::vector<std::string>& args, std::chrono::seconds limit = std::chrono::seconds(90)) {
    return Collect(Spawn(args), limit);
}

// The first line that holds `text`, empty when none does.
std::string LineWith(const std::string& output, const std::string& text) {
    const size_t at = output.find(text);
    if (at == std::string::npos) return {};
    const size_t begin = output.rfind('\n', at);
    const size_t from = begin == std::string::npos ? 0 : begin + 1;
    return output.substr(from, output.find('\n', at) - from);
}

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Whether some process holds an flock on `path` (/proc/locks names the file by device and inode).
bool Locked(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    const std::string inode = ":" + std::to_string(st.st_ino) + " ";
    std::istringstream locks(ReadFile("/proc/locks"));
    for (std::string line; std::getline(locks, line);)
        if (line.find("FLOCK") != std::string::npos && line.find(inode) != std::string::npos) return true;
    return false;
}

class HeadlessClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("glim-headless-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // A run plays two whole battles as well; under the sanitizers that takes a while.
    RunResult Run(const std::vector<std::string>& extra = {}) {
        std::vector<std::string> argv = {GLIM_CLIENT_HEADLESS, "--data", (dir_ / "data").string()};
        argv.insert(argv.end(), extra.begin(), extra.end());
        return RunProgram(argv, std::chrono::seconds(180));
    }

    // The data folder's store files.
    std::vector<std::string> StoreFiles() const {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(dir_ / "data" / "dic", ec))
            names.push_back(e.path().filename().string());
        return names;
    }

    // The shared design fixture with each (from, to) replaced, written to the test's folder: the
    // rows that others rely on stay as they are in testdata/.
    std::string DesignCopy(const std::string& name, const std::vector<std::pair<std::string, std::string>>& edits) {
        std::string text = ReadFile(GLIM_TESTDATA "/design/GameDictionary.json");
        for (const auto& [from, to] : edits) {
            const size_t at = text.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos) text.replace(at, from.size(), to);
        }
        std::filesystem::create_directories(dir_);
        const std::filesystem::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    // The program against loopback servers started with `serverArgs`, on the test's data folder.
    RunResult RunAgainst(const std::vector<std::string>& serverArgs, const std::vector<std::string>& clientArgs = {}) {
        std::vector<std::string> args = {"--quiet", "--with-parent"};
        args.insert(args.end(), serverArgs.begin(), serverArgs.end());
        auto servers = Platform::Testing::LoopbackProcess::Start(GLIM_DEVSERVER, args);
        std::vector<std::string> argv = {GLIM_CLIENT_HEADLESS, "--data", (dir_ / "data").string(), "--center",
                                         servers->Address("center")};
        argv.insert(argv.end(), clientArgs.begin(), clientArgs.end());
        return RunProgram(argv, std::chrono::seconds(180));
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
    // A level battle and an arena battle, each played and posted, and told once, before the summary.
    const size_t summary = first.output.find("---- summary");
    ASSERT_NE(summary, std::string::npos);
    for (const char* step : {"level battle: sub-level ", "arena battle: against "}) {
        EXPECT_EQ(Count(first.output, step), 1u) << step << "\n" << first.output;
        const std::string line = LineWith(first.output, step);
        EXPECT_LT(first.output.find(step), summary) << step;
        EXPECT_TRUE(line.find(" won, ") != std::string::npos || line.find(" lost, ") != std::string::npos) << line;
        EXPECT_NE(line.find("; gave "), std::string::npos) << line;
    }
    // The bot wins the fixture's level on the default seed, and its rewards are told.
    EXPECT_NE(LineWith(first.output, "level battle: ").find(" won, "), std::string::npos) << first.output;
    EXPECT_NE(LineWith(first.output, "level battle: ").find("coins +100"), std::string::npos) << first.output;
    // The summary tells the points and the arena standing, and what the battles changed: energy goes
    // to the level battle whatever its result.
    for (const char* line : {"energy:", "honour:", "arena rank:"})
        EXPECT_NE(first.output.find(line, summary), std::string::npos) << line << "\n" << first.output;
    EXPECT_NE(LineWith(first.output.substr(summary), "changed:").find("energy -"), std::string::npos) << first.output;
    // The battle's and the store's developer lines stay out of the report unless asked for.
    for (const char* debug : {"Find blank cell below", "DataPersistence BasePath"})
        EXPECT_EQ(first.output.find(debug), std::string::npos) << debug << "\n" << first.output;

    RunResult second = Run({"--verbose"});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("DataPersistence BasePath: "), std::string::npos) << second.output;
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
    RunResult r =
        RunProgram({GLIM_CLIENT_HEADLESS, "--data", (dir_ / "data").string(), "--center", center, "--retries", "0"});
    EXPECT_EQ(r.exitCode, 1) << r.output;
    const std::string line = LineWith(r.output, "client-headless: system_url failed: ");
    EXPECT_NE(line.find("GameData/system_url at " + center), std::string::npos) << r.output;
    EXPECT_NE(line.find("connection refused"), std::string::npos) << line;
}

// Each fault of the loopback servers on each kind of step: the run ends at that step with a line
// that names the operation, its address and what failed, and claims nothing after it.
TEST_F(HeadlessClientTest, AFailedStepEndsTheRunWithALineThatSaysWhatFailed) {
    struct Case {
        const char* fault;
        const char* step;
        std::vector<std::string> says;
    };
    const Case cases[] = {
        {"GameData/system_url=http404", "system_url", {"HTTP status 404", "state 201"}},
        {"Account/login=state:5", "guest login", {"state 5"}},
        {"Account/login=notjson", "guest login", {"the reply is not", "state 406"}},
        {"GameData/get_data_version=error:0", "login chain", {"state 10006"}},
        {"GameData/get_update_data=norecord", "login chain", {"lacks its version or its tables", "state 406"}},
        {"Account/get_acc_data=cut", "login chain", {"cut reply", "state 201"}},
        {"Account/get_acc_data=http500", "login chain", {"HTTP status 500", "state 201"}},
        {"Town/get_town_task_list=norecord", "login chain", {"lacks its list", "state 406"}},
        {"BattleLevel/begin_level_battle=empty", "begin level battle", {"an empty reply"}},
        {"BattleLevel/end_level_battle=norecord", "end level battle", {"lacks its record", "state 406"}},
        {"Pvp/get_pvp_info=http500", "arena", {"HTTP status 500"}},
        {"Pvp/end_pvp_battle=norecord", "end arena battle", {"lacks its record", "state 406"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        std::filesystem::remove_all(dir_);
        const std::string fault = c.fault;
        const std::string operation = fault.substr(0, fault.find('='));
        RunResult r = RunAgainst({"--fault", fault}, {"--retries", "0"});
        EXPECT_EQ(r.exitCode, 1) << r.output;
        const std::string line = LineWith(r.output, std::string("client-headless: ") + c.step + " failed: ");
        ASSERT_FALSE(line.empty()) << r.output;
        EXPECT_NE(line.find(operation + " at http://127.0.0.1:"), std::string::npos) << line;
        EXPECT_NE(line.find("/api/" + operation), std::string::npos) << line;
        for (const std::string& part : c.says) EXPECT_NE(line.find(part), std::string::npos) << part << "\n" << line;
        EXPECT_EQ(Count(r.output, " failed: "), 1u) << r.output;
        EXPECT_EQ(r.output.find("---- summary"), std::string::npos) << r.output;
        if (operation == "Town/get_town_task_list") {
            EXPECT_EQ(r.output.find("[100%]"), std::string::npos) << "the step that failed is not done\n" << r.output;
        }
    }
}

// What the retry box would send again is retried, each retry named; nothing else is.
TEST_F(HeadlessClientTest, RetriesWhatTheRetryBoxSendsAgainWithinTheBound) {
    struct Case {
        const char* fault;
        std::vector<std::string> clientArgs;
        int exitCode;
        size_t retries;
    };
    const Case cases[] = {
        {"GameData/system_url=http500@1", {}, 0, 1},
        {"Account/login=http500@1", {}, 0, 1},
        {"Account/get_acc_data=http500@1", {}, 0, 1},
        {"BattleLevel/end_level_battle=http500@1", {}, 0, 1},
        {"Account/get_acc_data=error:2@1", {}, 0, 1},
        {"Account/get_acc_data=http500", {}, 1, 2},  // a standing fault: the bound, then the failure
        {"Account/get_acc_data=http500", {"--retries", "1"}, 1, 1},
        {"Account/get_acc_data=http500@1", {"--retries", "0"}, 1, 0},
        {"Account/get_acc_data=error:2:/Main@1", {}, 1, 0},  // confirming would navigate, not resend
        {"Account/get_acc_data=error:0@1", {}, 1, 0},
        {"Account/get_acc_data=state:5@1", {}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fault) + (c.clientArgs.empty() ? "" : " " + c.clientArgs.back()));
        std::filesystem::remove_all(dir_);
        const auto start = std::chrono::steady_clock::now();
        RunResult r = RunAgainst({"--fault", c.fault}, c.clientArgs);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
        EXPECT_EQ(Count(r.output, "; retry "), c.retries) << r.output;
        if (c.retries > 0) {
            EXPECT_NE(r.output.find("; retry " + std::to_string(c.retries) + " of "), std::string::npos) << r.output;
        }
        EXPECT_EQ(r.output.find("---- summary") != std::string::npos, c.exitCode == 0) << r.output;
        // The pauses are short: a standing fault is reported quickly, not after the step's time-out.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    }
}

TEST_F(HeadlessClientTest, ThePauseBetweenRetriesStopsGrowing) {
    RunResult r = RunAgainst({"--fault", "Account/get_acc_data=http500"}, {"--retries", "5"});
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("; retry 1 of 5 in 0.5 s"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("; retry 4 of 5 in 4 s"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("; retry 5 of 5 in 4 s"), std::string::npos) << r.output;
}

// A store that cannot write ("dic" is a file) must not pass as a synced data folder, nor claim
// the later steps done.
TEST_F(HeadlessClientTest, ADesignUpdateTheStoreCannotHoldFailsTheRunAtTheSaveStep) {
    std::filesystem::create_directories(dir_ / "data");
    { std::ofstream blocker(dir_ / "data" / "dic"); }
    RunResult r = Run();
    EXPECT_EQ(r.exitCode, 1) << r.output;
    const std::string saved = LineWith(r.output, "[ 60%] ");
    EXPECT_NE(saved.find("design update NOT saved in " + (dir_ / "data").string() + ": "), std::string::npos)
        << r.output;
    EXPECT_NE(saved.find("Not a directory"), std::string::npos) << saved;
    for (const char* later : {"[ 80%]", "[ 95%]", "[100%]", "---- summary"})
        EXPECT_EQ(r.output.find(later), std::string::npos) << later << "\n" << r.output;
    EXPECT_NE(r.output.find("client-headless: login chain failed: the design update could not be saved in "),
              std::string::npos)
        << r.output;
}

// The first client is held inside its run by a slow first request when the second starts on the
// same folder: the second stops at once, and the first finishes with every value it had.
TEST_F(HeadlessClientTest, ASecondClientOnTheSameDataFolderStopsAtOnce) {
    using Zentro::Glimmark::DataEngine::DataManage;
    const std::string data = (dir_ / "data").string();
    auto deviceId = [&] {
        const std::optional<std::string> custom =
            DataPersistence(data, "", "").GetStringValue(DataManage::CustomDataKey);
        if (!custom) return std::string();
        const auto values = Zentro::Glimmark::Model::LitConverter::ToObject(*custom);
        const auto* id = values.Find(DataManage::ClientDeviceIdKey);
        return id ? id->ToJson() : std::string();
    };
    ASSERT_EQ(Run().exitCode, 0);
    const std::string before = deviceId();
    ASSERT_FALSE(before.empty());

    auto servers = Platform::Testing::LoopbackProcess::Start(
        GLIM_DEVSERVER, {"--quiet", "--with-parent", "--fault", "GameData/system_url=delay:3000@1"});
    const std::vector<std::string> args = {GLIM_CLIENT_HEADLESS, "--data", data, "--center",
                                           servers->Address("center")};
    const Child first = Spawn(args);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Locked(dir_ / "data" / ".lock") && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(Locked(dir_ / "data" / ".lock"));

    const auto start = std::chrono::steady_clock::now();
    RunResult second = RunProgram(args, std::chrono::seconds(30));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(second.exitCode, 2) << second.output;
    EXPECT_EQ(second.output, "client-headless: the data folder " + data + " is in use by another client\n");

    RunResult held = Collect(first, std::chrono::seconds(180));
    EXPECT_EQ(held.exitCode, 0) << held.output;
    // The slow request is named once while it waits.
    EXPECT_EQ(Count(held.output, "client-headless: still waiting for system_url after 2 s"), 1u) << held.output;
    EXPECT_EQ(deviceId(), before);
    EXPECT_FALSE(Locked(dir_ / "data" / ".lock"));
}

// What a killed client leaves (a save's temporary file, an unfinished download) is gone after the
// next run; a damaged file kept aside stays.
TEST_F(HeadlessClientTest, TheNextRunClearsWhatAKilledClientLeft) {
    const std::filesystem::path dic = dir_ / "data" / "dic";
    std::filesystem::create_directories(dic);
    const char* stale[] = {"R2FTZUNVBG.tmpAb12Cd", "e49248256eeb499778852cc579234e1.partXy34Zw"};
    const char* kept = "Q3VZDG9TRG.damaged-1767052800000";
    for (const char* name : stale) std::ofstream(dic / name) << "half";
    std::ofstream(dic / kept) << "damaged";
    RunResult r = Run();
    ASSERT_EQ(r.exitCode, 0) << r.output;
    for (const char* name : stale) {
        EXPECT_FALSE(std::filesystem::exists(dic / name)) << name;
        EXPECT_NE(r.output.find("client-headless: removed " + (dic / name).string()), std::string::npos) << r.output;
    }
    EXPECT_EQ(ReadFile(dic / kept), "damaged");
}

// A client killed during a picture download: the next run starts clean and leaves no part file.
TEST_F(HeadlessClientTest, AClientKilledDuringADownloadLeavesNothingBehind) {
    const int port = Platform::Testing::ClosedLoopbackPort();
    const std::string design =
        DesignCopy("design.json", {{"http://127.0.0.1:1/pictures/h/70001.png",
                                    "http://127.0.0.1:" + std::to_string(port) + "/pictures/h/70001.png"}});
    auto servers = Platform::Testing::LoopbackProcess::Start(
        GLIM_DEVSERVER, {"--quiet", "--with-parent", "--game-port", std::to_string(port), "--design", design, "--fault",
                         "picture=delay:20000@1"});
    const std::vector<std::string> args = {GLIM_CLIENT_HEADLESS, "--data", (dir_ / "data").string(), "--center",
                                           servers->Address("center")};
    auto parts = [&] {
        size_t n = 0;
        for (const std::string& name : StoreFiles()) n += name.find(".part") != std::string::npos;
        return n;
    };
    const Child killed = Spawn(args);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (parts() == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(parts(), 1u);
    ::kill(killed.pid, SIGKILL);
    Collect(killed, std::chrono::seconds(10));
    ASSERT_EQ(parts(), 1u);

    RunResult next = RunProgram(args, std::chrono::seconds(180));
    EXPECT_EQ(next.exitCode, 0) << next.output;
    EXPECT_EQ(parts(), 0u);
}

// The battles fight with the constants of the design data the client downloaded.
TEST_F(HeadlessClientTest, TheBattlesReadTheServersConstantsAndTheVipAutoBattleRange) {
    auto levelBattle = [&](const std::string& design) {
        std::filesystem::remove_all(dir_ / "data");
        RunResult r = RunAgainst({"--design", design}, {"--level-mode", "auto"});
        EXPECT_EQ(r.exitCode, 0) << r.output;
        return LineWith(r.output, "level battle: ");
    };
    const std::string fixture = levelBattle(GLIM_TESTDATA "/design/GameDictionary.json");
    ASSERT_FALSE(fixture.empty());
    // A defence constant of 100 in place of the built-in 3500 takes most of each blow.
    EXPECT_NE(levelBattle(DesignCopy("attack.json", {{"{\"AttackFactor\",\"fast\",", "{\"AttackFactor\",\"100\","}})),
              fixture);
    // VIP grade 2 reads "AutoBattleRange3"; grade 0 ("AutoBattleRange1") has no row and keeps 1..2.
    const std::pair<std::string, std::string> range = {"{\"LoadingImage\",",
                                                       "{\"AutoBattleRange3\",\"4,5\",\"\",0,0,99},{\"LoadingImage\","};
    EXPECT_EQ(levelBattle(DesignCopy("range0.json", {range})), fixture);
    EXPECT_NE(levelBattle(DesignCopy("range2.json", {range, {"\"autoBattleType\":0,", "\"autoBattleType\":2,"}})),
              fixture);
}

TEST_F(HeadlessClientTest, TheHelpNamesEveryOptionWithItsDefaultTheExitCodesAndTheStoreKeys) {
    RunResult r = RunProgram({GLIM_CLIENT_HEADLESS, "--help"}, std::chrono::seconds(30));
    EXPECT_EQ(r.exitCode, 0) << r.output;
    for (const char* part : {"usage:",
                             "log",
                             "arena battle",
                             "--data DIR",
                             "(default: data)",
                             "--center URL",
                             "loopback servers",
                             "--retries N",
                             "(default: 2,",
                             "--seed N",
                             "(default: 20261229)",
                             "--level-mode",
                             "(default: bot)",
                             "--verbose",
                             "0  done",
                             "1  a step failed",
                             "2  bad arguments, or the data folder is in use",
                             "GLIM_STORE_DES3_KEY",
                             "GLIM_STORE_DES_KEY",
                             "GLIM_STORE_DES3_IV"})
        EXPECT_NE(r.output.find(part), std::string::npos) << part << "\n" << r.output;
    EXPECT_EQ(r.output.find("loopback servers: "), std::string::npos) << "the help starts nothing\n" << r.output;
}

TEST_F(HeadlessClientTest, ABadArgumentIsRefused) {
    // An empty value is no value: an empty --center must not quietly start the loopback servers.
    const std::vector<std::vector<std::string>> cases = {{"--bogus"},
                                                         {"--data"},
                                                         {"--center"},
                                                         {"--center", ""},
                                                         {"--data", ""},
                                                         {"--retries", "x"},
                                                         {"--retries", "-1"},
                                                         {"--retries"},
                                                         {"--center", "not a url"},
                                                         {"--seed", "x"},
                                                         {"--seed", "-1"},
                                                         {"--seed"},
                                                         {"--level-mode", "fly"},
                                                         {"--level-mode"}};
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
