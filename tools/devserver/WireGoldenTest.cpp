// The loopback servers' replies against the hand-written golden texts of testdata/wire, played in
// file order against a fresh server with a fixed clock; and the client's bodies against the same
// texts, so that sharing the model's writer on both sides cannot hide a fault.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>

#include "dataengine/DataText.h"
#include "dataengine/ParamHelper.h"
#include "model/account/CardItem.h"
#include "model/account/MailInfo.h"
#include "model/account/ReqBagItem.h"
#include "model/account/UserData.h"
#include "model/account/UserTown.h"
#include "model/core/JsonData.h"
#include "model/core/LitConverter.h"
#include "model/data/ReqBase.h"
#include "model/data/ReqShopItem.h"
#include "model/session/BattleInfo.h"
#include "model/session/PvpSession.h"
#include "model/session/TaskObject.h"
#include "model/session/TreasureObject.h"
#include "platform/net/HttpClient.h"
#include "platform/net/testing/LoopbackProcess.h"

namespace Zentro::Glimmark::DevServer {
namespace {

namespace fs = std::filesystem;
using namespace Model;
using Platform::HttpClient;
using Platform::HttpResult;

// The server's clock is fixed at this value, so the time in every reply is known beforehand and
// whole replies can be compared as text.
constexpr int64_t kClock = 1700000000000;

// One golden file: each line "key: value" becomes an entry of `fields`.
struct Golden {
    std::string name;
    std::map<std::string, std::string> fields;  // server, op, payload (optional), request, reply
};

// Binary mode keeps line ends as they are, which matters for captured requests, whose head ends in
// "\r\n\r\n".
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The folder is walked in no particular order, so the paths are sorted. The number at the start of
// each file name thereby sets the order of play, and a new file must be numbered after those whose
// effects it needs.
std::vector<Golden> ReadGoldens() {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(fs::path(GLIM_TESTDATA) / "wire"))
        if (e.path().extension() == ".txt") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<Golden> goldens;
    for (const auto& f : files) {
        Golden g{f.filename().string(), {}};
        std::ifstream in(f);
        for (std::string line; std::getline(in, line);) {
            // Only the first ": " splits the line, so a value that contains another one stays
            // whole. A line without the separator is skipped, and a repeated key keeps its last
            // value.
            size_t colon = line.find(": ");
            if (colon != std::string::npos) g.fields[line.substr(0, colon)] = line.substr(colon + 2);
        }
        goldens.push_back(std::move(g));
    }
    return goldens;
}

// The search goes on behind the inserted text, so a `to` that contains `from` does not loop: "a"
// to "aa" turns "aba" into "aabaa". `from` must not be empty.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Each test gets a server process and a folder of its own, so accounts, faults, log entries and
// captures of one test cannot show up in another.
class WireGoldenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side apart; the removal that
        // follows clears what an earlier process of the same id may have left.
        dir_ = fs::temp_directory_path() / ("glim-wire-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // With `--with-parent` the server ends even when this process dies before TearDown. The
        // capture folder lies inside `dir_`, so it is removed together with it.
        server_ = Platform::Testing::LoopbackProcess::Start(
            GLIM_DEVSERVER, {"--quiet", "--with-parent", "--fixed-time", std::to_string(kClock), "--user", "ash:secret",
                             "--capture", (dir_ / "capture").string()});
    }
    void TearDown() override {
        client_.reset();                // closes its kept-alive connections, so the server stops at once
        EXPECT_EQ(server_->Stop(), 0);  // a clean exit: no sanitizer report in the server either
        server_.reset();
        fs::remove_all(dir_);
    }

    HttpResult Post(const std::string& url, const std::string& body) {
        // The promise turns the client's callback into a blocking call, so the requests of a test
        // reach the server one after the other, as the golden order needs.
        std::promise<HttpResult> done;
        client_->Post(url, body, {{"Content-Type", "application/json;charset=utf-8"}, {"Accept", "text/plain"}}, {},
                      [&](HttpResult r) { done.set_value(std::move(r)); });
        auto f = done.get_future();
        if (f.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            ADD_FAILURE() << "no reply within the bound";
            return {};
        }
        return f.get();
    }
    HttpResult Op(const std::string& server, const std::string& op, const std::string& body) {
        return Post(server_->Address(server) + op, body);
    }
    // Cuts the four characters "api/" off the centre's address and keeps the slash before them,
    // since the control endpoints lie beside the api path and not under it.
    std::string Root() {
        std::string api = server_->Address("center");
        return api.substr(0, api.size() - 4);
    }
    // The client writes the download to a file in `dir_`, which is read back and parsed as a JSON
    // array with one element for each logged request.
    JsonData Log() {
        std::promise<HttpResult> done;
        fs::path file = dir_ / "log.json";
        client_->Download(Root() + "control/log", file.string(), {},
                          [&](HttpResult r) { done.set_value(std::move(r)); });
        auto f = done.get_future();
        EXPECT_EQ(f.wait_for(std::chrono::seconds(20)), std::future_status::ready);
        EXPECT_TRUE(f.get().ok());
        return LitConverter::ToObject(Slurp(file));
    }
    // The servers listen on ports known only at run time, so the golden replies hold placeholders
    // where an address belongs. Here "{game}" stands for the address without its last five
    // characters.
    std::string Expected(std::string reply) {
        std::string center = server_->Address("center");
        ReplaceAll(reply, "{center}", center);
        const std::string& game = server_->Address("game");
        ReplaceAll(reply, "{game}", game.substr(0, game.size() - 5));  // without "/api/"
        // The design data is read only for a reply that contains it. Its line breaks are taken out
        // because a golden reply stands on a single line.
        if (reply.find("{design}") != std::string::npos) {
            std::string design = Slurp(fs::path(GLIM_TESTDATA) / "design" / "GameDictionary.json");
            design.erase(std::remove(design.begin(), design.end(), '\n'), design.end());
            ReplaceAll(reply, "{design}", design);
        }
        return reply;
    }

    fs::path dir_;
    std::unique_ptr<Platform::Testing::LoopbackProcess> server_;
    // Made together with the fixture and dropped in TearDown before the server stops, so a test
    // must not use it after that.
    std::unique_ptr<HttpClient> client_ = std::make_unique<HttpClient>();
};

// Plays all golden files in one test because they build on each other's state: a login has to come
// before the game requests of that player.
TEST_F(WireGoldenTest, TheMainRoadAnswersAsTheGoldenTextsSay) {
    std::vector<Golden> goldens = ReadGoldens();
    // Without a lower bound, an empty or misplaced folder would let the loop run zero times and
    // the test pass.
    ASSERT_GE(goldens.size(), 20u);
    for (const Golden& g : goldens) {
        SCOPED_TRACE(g.name);
        const auto& f = g.fields;
        // The lookups with `at` further down throw on a missing key, so the four required fields
        // are checked first. Only the payload may be absent.
        ASSERT_TRUE(f.count("server") && f.count("op") && f.count("request") && f.count("reply"));
        // The hand-encoded data text is the payload beside it.
        auto req = LitConverter::ToObject<Ptr<ReqBase>>(f.at("request"));
        ASSERT_TRUE(req && req->device());
        if (f.count("payload")) {
            EXPECT_EQ(DataEngine::DataText::Decode(req->data()), f.at("payload"));
        } else {
            // A golden without a payload line must send no data text at all; otherwise the payload
            // line was forgotten.
            EXPECT_TRUE(req->data().empty());
        }
        HttpResult r = Op(f.at("server"), f.at("op"), f.at("request"));
        ASSERT_TRUE(r.ok()) << r.message();
        // Compares the full text, so the order of members and members left out count as well as
        // the values.
        EXPECT_EQ(r.body, Expected(f.at("reply")));
    }
    // Every hand-made token is the one the server expects.
    JsonData log = Log();
    // One entry for each golden request, in the order sent, which is what lets `i` index both
    // lists below.
    ASSERT_EQ(log.Count(), goldens.size());
    for (size_t i = 0; i < log.Count(); ++i) {
        SCOPED_TRACE(goldens[i].name);
        EXPECT_TRUE(log[i]["tokenValid"].GetBoolean());
    }
}

// The client's bodies for the same payloads, with the time and token they were built with put back
// to the golden's.
TEST_F(WireGoldenTest, TheClientBuildsTheGoldenBodies) {
    // Keyed by file name. `at` throws for a name that is not there, so a renamed golden file fails
    // this test until the name is changed here too.
    std::map<std::string, Golden> byName;
    for (auto& g : ReadGoldens()) byName[g.name] = g;
    // This and `UserIdSource` are static and outlive the test, which is why its last two lines set
    // them back.
    DataEngine::ParamHelper::ClientDeviceId = 5555;
    // Puts the golden's time and token in place of those of the body, as both differ from run to
    // run. Everything else must match as it stands. A wrong client token does not show here;
    // `tokenValid` in the other tests covers tokens.
    auto normalised = [](std::string body, const std::string& golden) {
        auto mine = LitConverter::ToObject<Ptr<ReqBase>>(body)->device();
        auto theirs = LitConverter::ToObject<Ptr<ReqBase>>(golden)->device();
        ReplaceAll(body, "\"time\":" + std::to_string(mine->time()), "\"time\":" + std::to_string(theirs->time()));
        ReplaceAll(body, mine->token(), theirs->token());
        return body;
    };
    auto check = [&](const std::string& name, const std::string& body) {
        SCOPED_TRACE(name);
        EXPECT_EQ(normalised(body, byName.at(name).fields.at("request")), byName.at(name).fields.at("request"));
    };
    check("01-system-url.txt", DataEngine::ParamHelper::getBaseParam(0));
    // The login bodies are built before `UserIdSource` is set, as the client has no player yet at
    // that point.
    auto server = std::make_shared<UserData>();
    server->accountId(2);
    server->serverId(1);
    check("04-login-user-server.txt", DataEngine::ParamHelper::getObjectParam(server));

    // Account 2, which logs in above, plays as user 1002, because the server numbers its players
    // 1000 plus the account id. All bodies from here on carry that id.
    DataEngine::ParamHelper::UserIdSource = [] { return 1002; };
    check("07-get-acc-data.txt", DataEngine::ParamHelper::getBaseParam(0));
    auto end = std::make_shared<BattleInfo>();
    end->isWin(1);
    end->hpRate(1.0f);
    end->serverTime(kClock);
    end->levelId(20001);
    end->subLevelId(20101);
    end->token("L1");
    end->clientOffsetTime(30500);
    check("15-end-level-battle.txt", DataEngine::ParamHelper::getObjectParam(end));
    auto pvp = std::make_shared<PvpSession>();
    pvp->userId(1002);
    pvp->battleId(999);
    pvp->token("P2");
    pvp->cards("1");
    // The line break is part of the record, so this also covers a control character going through
    // the data text.
    pvp->userRecord("1000:2,3,1\n");
    pvp->beginTime(kClock);
    pvp->isWin(1);
    pvp->clientOffsetTime(40200);
    pvp->serverTime(kClock);
    check("18-end-pvp-battle.txt", DataEngine::ParamHelper::getObjectParam(pvp));
    auto shop = std::make_shared<ReqShopItem>();
    shop->shopType(1);
    check("60-get-shop-list.txt", DataEngine::ParamHelper::getObjectParam(shop));
    check("62-accept-task-item.txt", DataEngine::ParamHelper::getObjectParam(std::make_shared<TaskObject>(50001, 1)));
    check("66-get-mail-info.txt", DataEngine::ParamHelper::getObjectParam(std::make_shared<MailInfo>(3)));
    check("67-ask-friend-item.txt", DataEngine::ParamHelper::getBaseParam(991));
    check("40-add-card-item.txt", DataEngine::ParamHelper::getObjectParam(std::make_shared<CardItem>(1002, 1, 10001)));
    auto streng = std::make_shared<CardItem>();
    streng->cardId(1);
    streng->itemId(10001);
    streng->strengLv(1);
    check("41-streng-card-item.txt", DataEngine::ParamHelper::getObjectParam(streng));
    check("42-sale-user-item.txt", DataEngine::ParamHelper::getObjectParam(std::make_shared<ReqBagItem>(12001, 1, 0)));
    check("43-share-game.txt", DataEngine::ParamHelper::getBaseParam(0));
    auto town = std::make_shared<UserTown>();
    town->townId(2);
    town->cards("1");
    check("70-start-town-task.txt", DataEngine::ParamHelper::getObjectParam(town));
    auto chest = std::make_shared<TreasureObject>();
    chest->tid(1);
    chest->isFree(true);
    check("71-buy-treasure-item.txt", DataEngine::ParamHelper::getObjectParam(chest));
    DataEngine::ParamHelper::UserIdSource = nullptr;
    DataEngine::ParamHelper::ClientDeviceId = 0;
}

TEST_F(WireGoldenTest, InjectedFaultsAnswerAsAsked) {
    // An envelope without token and data. It is enough here, since the test looks only at how the
    // server answers.
    const std::string body = R"({"device":{"did":5555,"userId":0,"time":1}})";
    struct Row {
        const char* fault;
        std::string reply;
    };
    const std::string t = std::to_string(kClock);
    // Each fault ends in "@1", so the one request that follows uses it up and it reaches neither
    // the next row nor the checks after the loop. The first row's "error:2:/Main/Altar" returns as
    // msgType 2 with that errPath; the second names no path and gets an empty one.
    const Row rows[] = {
        {"GameData/system_url=error:2:/Main/Altar@1",
         R"({"state":10006,"time":)" + t +
             R"(,"errorPath":{"msgType":2,"errDesc":"Injected failure","errPath":"/Main/Altar","tid":10006},"modData":{}})"},
        {"GameData/system_url=error:1@1",
         R"({"state":10006,"time":)" + t +
             R"(,"errorPath":{"msgType":1,"errDesc":"Injected failure","errPath":"","tid":10006},"modData":{}})"},
        {"GameData/system_url=state:400@1", R"({"state":400,"time":)" + t + R"(,"modData":{}})"},
        {"GameData/system_url=norecord@1", R"({"state":1,"time":)" + t + R"(,"modData":{}})"},
        {"GameData/system_url=notjson@1", "<html>busy</html>"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fault);
        ASSERT_TRUE(Post(Root() + "control/fault", row.fault).ok());
        HttpResult r = Op("center", "GameData/system_url", body);
        // The faults in these rows change the body only, so the request itself must still succeed,
        // even for the reply that is not JSON.
        ASSERT_TRUE(r.ok()) << r.message();
        EXPECT_EQ(r.body, row.reply);
    }
    // A bad fault is refused with its reason.
    HttpResult bad = Post(Root() + "control/fault", "GameData/system_url=nosuch");
    EXPECT_EQ(bad.httpStatus, 400);
    // Without faults: an operation of the other server is not found there; one outside the main road
    // gets the generic answer; a game request of no logged-in player is told to log in again.
    EXPECT_EQ(Op("game", "GameData/system_url", body).httpStatus, 404);
    EXPECT_EQ(Op("center", "Nobody/plays_this", body).body, R"({"state":1,"time":)" + t + R"(,"modData":{}})");
    EXPECT_EQ(
        Op("game", "Account/get_acc_data", body).body,
        R"({"state":400,"time":)" + t + R"(,"errorPath":{"errDesc":"Please log in again","tid":400},"modData":{}})");
}

// Follows one request through three places: the raw capture on disk, the envelope parsed from it,
// and the server's log.
TEST_F(WireGoldenTest, ACapturedBodyDecodesToThePayloadSent) {
    auto user = std::make_shared<UserData>();
    user->accountId(77);
    user->serverId(1);
    std::string body = DataEngine::ParamHelper::getObjectParam(user);
    ASSERT_TRUE(Op("center", "Account/login_user_server", body).ok());
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir_ / "capture")) files.push_back(e.path());
    // The login above is the only request so far, so exactly one capture is expected, and
    // `files[0]` needs no sorting.
    ASSERT_EQ(files.size(), 1u);
    std::string raw = Slurp(files[0]);
    // `rfind` with position 0 can match at the very start only, which makes this a test for a
    // prefix.
    EXPECT_EQ(raw.rfind("POST /api/Account/login_user_server HTTP/1.1\r\n", 0), 0u);
    // The head ends at the first empty line; adding 4 steps over "\r\n\r\n" to the first byte of
    // the body.
    std::string sent = raw.substr(raw.find("\r\n\r\n") + 4);
    EXPECT_EQ(sent, body);
    auto req = LitConverter::ToObject<Ptr<ReqBase>>(sent);
    // Only the two members set above appear: the client leaves out those still at their defaults.
    EXPECT_EQ(DataEngine::DataText::Decode(req->data()), R"({"accountId":77,"serverId":1})");
    // The log shows the same payload, decoded, with a valid token.
    JsonData log = Log();
    ASSERT_EQ(log.Count(), 1u);
    EXPECT_EQ(log[0]["payload"].GetString(), R"({"accountId":77,"serverId":1})");
    EXPECT_TRUE(log[0]["tokenValid"].GetBoolean());
}

}  // namespace
}  // namespace Zentro::Glimmark::DevServer
