/*
 * Plays one complete client session without a screen: it locks the data folder, starts loopback
 * servers unless an account centre is given, sets up the engine, logs in as a guest, loads design
 * and account data, and fights one level battle and one arena battle. Run chains these steps, and
 * the first one that returns false ends the session. A network step posts its request with
 * callbacks that fill local variables, then calls Pump, which runs engine frames until one of them
 * is set, a failure is final or time runs out. Progress reports, timings and arena ranks gather in
 * members along the way, and PrintSummary reads them once everything has succeeded.
 */
#include "apps/client-headless/HeadlessClient.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iomanip>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>

#include "apps/battle-headless/BattleRunner.h"
#include "apps/battle-headless/BattleTeams.h"
#include "apps/client/LocalHost.h"
#include "battle/BattleHooks.h"
#include "client/app/store/DataFolderLock.h"
#include "client/app/store/DataPersistence.h"
#include "client/app/store/StoreKeys.h"
#include "dataengine/DataManage.h"
#include "dataengine/HttpBase.h"
#include "dataengine/HttpBattleLevel.h"
#include "dataengine/HttpGameCenter.h"
#include "dataengine/HttpGameData.h"
#include "dataengine/HttpUserPvp.h"
#include "dataengine/ParamHelper.h"
#include "dataengine/TimerManager.h"
#include "dataengine/testing/HeadlessViewSystem.h"
#include "model/account/AccData.h"
#include "model/account/LoginInfo.h"
#include "model/account/UserDetail.h"
#include "model/account/UserItem.h"
#include "model/data/ClientException.h"
#include "model/data/CollectionBase.h"
#include "model/data/GameCollection.h"
#include "platform/net/testing/LoopbackProcess.h"

namespace Zentro::Glimmark::Apps {

using Clock = std::chrono::steady_clock;
using DataEngine::DataManage;

namespace {

int64_t MsSince(Clock::time_point since) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count();
}

// The same process numbers are used in LoginChain's step spans, in Awaited, in Updated (50) and in
// OnProgress (60), so a change to one belongs in all of them. A number without a label gives an
// empty text, and its progress line then shows just the percentage.
const char* ProgressLabel(int32_t process) {
    switch (process) {
        case 0: return "joining the server";
        case 5: return "server joined";
        case 30: return "local design data loaded";
        case 40: return "design version checked";
        case 50: return "design update received";
        case 55: return "design update merged";
        case 60: return "design update saved";
        case 80: return "design data ready";
        case 95: return "account loaded";
        case 100: return "town tasks loaded";
        default: return "";
    }
}

struct TableCount {
    size_t tables = 0;
    size_t rows = 0;
};

// Every design table held as a list, over the collections' declared properties.
TableCount CountTables(const Model::GameCollection& collection) {
    TableCount count;
    for (const Model::Ptr<Model::CollectionBase>& group : collection.groups()) {
        if (!group) continue;
        for (const Model::PropertyInfo& p : group->GetClass().properties()) {
            // Properties that are not lists, such as single values, count neither as tables nor as
            // rows.
            if (p.type->kind != Model::TypeKind::List) continue;
            Model::PropertyValue list = p.Get(*group);
            // A list that was never set is no table, while a list that is set but empty counts as
            // one table with 0 rows.
            if (!list.object) continue;
            ++count.tables;
            // The element type is not known here, so the size comes from the property's type
            // description, which takes the bare object pointer.
            count.rows += p.type->size(list.object.get());
        }
    }
    return count;
}

// The player's resources and bag, to tell what a battle's reply merged into the account.
struct Holdings {
    int64_t coin = 0, crystal = 0, exp = 0, honor = 0, energy = 0;
    std::map<int32_t, int64_t> items;

    // Takes a copy of the numbers, so a later change to the account does not alter it and two
    // snapshots can be compared. An account without user details leaves the five amounts at 0.
    static Holdings Of(const Model::AccData& acc) {
        Holdings h;
        if (const Model::Ptr<Model::UserDetail>& u = acc.UserInfo()) {
            h.coin = u->coin();
            h.crystal = u->crystal();
            h.exp = u->userExp();
            h.honor = u->honor();
            h.energy = u->energy();
        }
        // Entries with the same item id are added up: two entries of item 10001 with 3 and 4
        // pieces become one count of 7.
        if (acc.UserItems())
            for (const Model::Ptr<Model::UserItem>& item : acc.UserItems()->Items())
                if (item) h.items[item->itemId()] += item->itemCount();
        return h;
    }

    // "coins +100, exp +10, item 10001 +1"; "nothing" when all are unchanged.
    std::string Gained(const Holdings& before) const {
        std::ostringstream s;
        const char* sep = "";
        // Writes an amount only if it changed, always with its sign, so a loss reads "energy -6".
        // The sign flag stays set on a stream until it is cleared; without noshowpos an item id
        // written later would come out as "+10001".
        auto add = [&](const char* name, int64_t now, int64_t was) {
            if (now == was) return;
            s << sep << name << ' ' << std::showpos << now - was << std::noshowpos;
            sep = ", ";
        };
        add("coins", coin, before.coin);
        add("crystals", crystal, before.crystal);
        add("exp", exp, before.exp);
        add("honour", honor, before.honor);
        add("energy", energy, before.energy);
        // The loop has to visit the ids of both snapshots. An id found only in the earlier one is
        // added with 0, and emplace leaves a count that is already there alone. With 3 pieces
        // before and no entry now, the result is "item 10001 -3" instead of silence.
        std::map<int32_t, int64_t> all = items;
        for (const auto& [id, count] : before.items) all.emplace(id, 0);
        for (const auto& [id, count] : all) {
            auto was = before.items.find(id);
            const int64_t old = was == before.items.end() ? 0 : was->second;
            if (count != old) {
                s << sep << "item " << id << ' ' << std::showpos << count - old << std::noshowpos;
                sep = ", ";
            }
        }
        const std::string text = s.str();
        return text.empty() ? "nothing" : text;
    }
};

// Copies the account's card list into the container the battle loader takes, and gives an empty
// one when no cards are loaded. The account pointer is used unchecked, so this belongs after a
// successful LoginChain.
Apps::BattleTeams::Cards OwnHeroes() {
    Model::AccData* acc = DataManage::SharedInstance().AccInfo();
    if (!acc->UserCards()) return {};
    const auto& owned = acc->UserCards()->Items();
    return Apps::BattleTeams::Cards(owned.begin(), owned.end());
}

// The ratio is a fraction and is rounded to whole percent: 0.756 becomes "76% hit points left".
std::string BattleLine(const Apps::BattleOutcome& out) {
    std::ostringstream s;
    s << (out.isWin ? "won" : "lost") << ", " << std::lround(out.hpRatio * 100.0f) << "% hit points left, "
      << out.elapsed << " virtual ms, " << out.swaps << " swaps";
    return s.str();
}

}  // namespace

HeadlessClient::HeadlessClient(HeadlessClientOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {}

// The order matters. The log hook calls into this object and uses engine_, so it goes first; the
// view system was built on the engine and has to go before it; the servers go last. The folder
// lock is not touched here and lives until the members are destroyed after this body.
HeadlessClient::~HeadlessClient() {
    logHook_.Reset();
    if (views_) views_.reset();
    engine_.reset();
    servers_.reset();
}

// Returns the exit status of the program: 0 when every step succeeded, 2 when the data folder is
// in use, 1 for any other failure. An exception from a step is turned into an ordinary failure, so
// it also ends in 1.
int HeadlessClient::Run() {
    const Clock::time_point start = Clock::now();
    bool ok = false;
    bool inUse = false;
    std::string changed;
    try {
        // Each step relies on what the earlier ones left behind: the folder lock before the store
        // is opened, the centre address before Setup hands it on, the engine before anything is
        // pumped, the account and server before the chain. The && operators stop at the first
        // false, and the failing step has written its own message by then.
        ok = TakeDataFolder(inUse) && StartServers() && Setup() && LoadSystemUrl() && GuestLogin() && LoginChain();
        if (ok) {
            // Taken after the login and before the first battle, so the "changed" line of the
            // summary covers both battles together.
            const Holdings loaded = Holdings::Of(*DataManage::SharedInstance().AccInfo());
            ok = LevelBattle() && ArenaBattle();
            if (ok) changed = Holdings::Of(*DataManage::SharedInstance().AccInfo()).Gained(loaded);
        }
    } catch (const std::exception& e) {
        ok = Fail("the run", e.what());
    }
    // Servers we started stop with the run, also when it failed; the total is what the user waits.
    servers_.reset();
    // The summary sends no requests; it reads what is in memory, which is why it can come after
    // the servers are gone.
    if (ok) {
        Time("total", start);
        PrintSummary(changed);
    }
    return ok ? 0 : inUse ? 2 : 1;
}

// Any result other than Taken ends the run. InUse is passed on separately because Run gives it an
// exit status of its own.
bool HeadlessClient::TakeDataFolder(bool& inUse) {
    const LocalHost::Folder taken = LocalHost::TakeDataFolder(options_.dataDir, "client-headless", lock_, err_);
    inUse = taken == LocalHost::Folder::InUse;
    return taken == LocalHost::Folder::Taken;
}

// With a centre address in the options nothing is started and servers_ stays empty, which makes
// the later resets do nothing.
bool HeadlessClient::StartServers() {
    if (!options_.centerUrl.empty()) return true;
    const Clock::time_point start = Clock::now();
    // The loopback servers are built into the same folder as this program.
    if (options_.devserverPath.empty()) options_.devserverPath = LocalHost::Beside("devserver", GLIM_DEVSERVER);
    try {
        servers_ = LocalHost::StartServers(options_.devserverPath);
        // The address goes into the options as if the user had given it, so Setup need not know
        // which of the two cases it has.
        options_.centerUrl = servers_->Address("center");
    } catch (const std::exception& e) {
        return Fail("starting the loopback servers", e.what());
    }
    out_ << "loopback servers: account centre " << options_.centerUrl << '\n';
    Time("loopback servers", start);
    return true;
}

// Builds the client in dependency order: engine, views on top of it, log hook, then the data
// manager over the opened store. It sends the centre address to the HTTP layer last, before
// LoadSystemUrl needs it.
bool HeadlessClient::Setup() {
    const Clock::time_point start = Clock::now();
    // Recorded before the log hook is connected, because OnLog compares the calling thread with
    // it. This has to be the thread that later runs the frames.
    mainThread_ = std::this_thread::get_id();
    engine_ = std::make_unique<Platform::Engine>(clock_);
    views_ = std::make_unique<DataEngine::Testing::HeadlessViewSystem>(*engine_);

    // Errors and exceptions of the engine log become error reports, from whatever thread they come.
    logHook_ = Platform::EngineLog::MessageEvent::Scoped(
        Platform::EngineLog::MessageReceived(), [this](Platform::LogType type, const std::string& text,
                                                       const std::string& stack) { OnLog(type, text, stack); });

    DataEngine::ParamHelper::Version = AppVersion;
    views_->Register();
    // The battles fight with the server's constants and the player's VIP grade.
    BattleHooks::UseDataManage();

    // The folder exists: the lock made it.
    std::shared_ptr<DataPersistence> store = StoreKeys::FromEnvironment().Open(options_.dataDir);
    DataManage& manager = DataManage::SharedInstance();
    manager.StartManager(store, 2, std::nullopt, std::string(Channel), std::string(Package));

    // The server clock and the point timers tick first in every frame.
    DataEngine::TimerManager& timers = DataEngine::TimerManager::SharedInstance();
    // The lambda refers to the shared timer manager itself, not to a local object, so it stays
    // valid after this method returns.
    engine_->SetFirstInFrameHook([&timers] { timers.DoTimeTick(); });

    if (!DataEngine::HttpBase::CenterBaseUrl(options_.centerUrl))
        return Fail("setup", "the account-centre address is not an http or https address: " + options_.centerUrl);
    Time("setup", start);
    return true;
}

// The pattern of all network steps: the callbacks write to locals of this method, and those exist
// only until it returns. Once a step has given up on a request, no further frames may be run, or a
// late reply could write to variables that are gone. Run keeps to this by ending at the first
// failure.
bool HeadlessClient::LoadSystemUrl() {
    const Clock::time_point start = Clock::now();
    bool done = false;
    Model::Ptr<Model::RespBase> failed;
    DataManage::SharedInstance().LoadUrl([&](const Model::Ptr<Model::RespBase>&) { done = true; },
                                         [&](const Model::Ptr<Model::RespBase>& r) { failed = r; });
    // Pump returning true means that an outcome is known, not that it is good, so the failure is
    // checked again afterwards. Passing &failed lets Pump quote the failure in its messages and
    // clear it before a retry.
    if (!Pump(
            "system_url", [&] { return done || failed; }, &failed))
        return false;
    if (failed) return Fail("system_url", Describe(*failed));
    Time("system_url", start);
    return true;
}

bool HeadlessClient::GuestLogin() {
    const Clock::time_point start = Clock::now();
    Model::Ptr<DataEngine::HttpGameCenter::LoginReply> login;
    Model::Ptr<Model::RespBase> failed;
    // The failure delegate hears of every failure, also of a refusal that shows no box; the
    // connecting view (asked for before the post) closing without either is the last resort.
    const size_t viewsBefore = views_->ConnectingViews().size();
    DataEngine::HttpGameCenter().doFastLogin([&](const auto& r) { login = r; },
                                             [&](const Model::Ptr<Model::RespBase>& r) { failed = r; });
    // The latest view: a retry asks for one of its own.
    auto closed = [&] {
        // Views from earlier steps do not count: with 2 of them before the login, a third has to
        // appear before its closed flag is looked at. The size check also guarantees that back()
        // has an element.
        const auto views = views_->ConnectingViews();
        return views.size() > viewsBefore && views.back()->closed;
    };
    if (!Pump(
            "guest login", [&] { return login || failed || closed(); }, &failed))
        return false;
    if (failed) return Fail("guest login", Describe(*failed));
    // Reached when the connecting view closed and neither callback was called, so there is no
    // reply to describe.
    if (!login) return Fail("guest login", "the account centre refused it");
    // A reply handed to the success callback can still carry a refusal, so its own state is
    // checked too.
    if (!login->isSuccess()) return Fail("guest login", Describe(*login));
    const Model::Ptr<Model::LoginInfo>& info = login->obj();
    if (!info || !info->gameUser()) return Fail("guest login", "the reply carries no account");
    gameUser_ = info->gameUser();

    if (info->servers()) {
        // The recommended server wins wherever it stands in the list. If the recommended id is 7
        // and the list holds 1, 2 and 3, nothing matches, server_ stays empty and the fallback
        // below takes server 1.
        for (const Model::Ptr<Model::ServerInfo>& s : *info->servers())
            if (s && s->tid() == info->recommendServerId()) {
                server_ = s;
                break;
            }
        // Without a recommendation the first server offered is the preselected one.
        if (!server_)
            for (const Model::Ptr<Model::ServerInfo>& s : *info->servers())
                if (s) {
                    server_ = s;
                    break;
                }
    }
    if (!server_) return Fail("guest login", "the account centre offers no game server");
    out_ << "guest login: account " << gameUser_->tid() << ", server " << server_->tid() << " \""
         << server_->serverName() << "\"\n";
    Time("guest login", start);
    return true;
}

// Lets the data manager run its whole sequence of login, design data, account and town tasks
// behind a single Pump. The sequence reports through OnProgress, which also records when each
// stage was reached and whether the design update failed to save.
bool HeadlessClient::LoginChain() {
    bool done = false;
    Model::Ptr<Model::RespBase> last, failed;
    DataManage::SharedInstance().LoginUserServer(
        gameUser_, server_,
        [&](const Model::Ptr<Model::RespBase>& r) {
            last = r;
            done = true;
        },
        [this](const void*, const DataEngine::ProcessChangedEventArgs& e) { OnProgress(e); },
        // A retried failure goes on from the step that failed; any other ends the chain.
        [&](const Model::Ptr<Model::RespBase>& r) { failed = r; });
    // Its requests, the design download and the pictures each have their own time-out.
    if (!Pump(
            "login chain", [&] { return done || failed || !notSaved_.empty(); }, &failed, 6))
        return false;
    // The sync goes on with the tables in memory; the data folder would not hold them.
    if (!notSaved_.empty())
        return Fail("login chain", "the design update could not be saved in " + options_.dataDir + ": " + notSaved_);
    if (failed) return Fail("login chain", Describe(*failed));
    // The last reply is judged by its own state as well, since reaching the end callback alone
    // does not prove success.
    if (!last || !last->isSuccess()) return Fail("login chain", last ? Describe(*last) : "no reply");

    // The chain's steps, timed between its progress reports.
    auto at = [&](int32_t process) -> const Progress* {
        // If a process number was reported more than once, its first report is the one used.
        for (const Progress& p : progress_)
            if (p.process == process) return &p;
        return nullptr;
    };
    // Each span names the report that starts a step and the one that ends it. If report 0 came at
    // 10 ms and report 5 at 130 ms, login_user_server is listed with 120 ms.
    const std::pair<const char*, std::pair<int32_t, int32_t>> steps[] = {
        {"login_user_server", {0, 5}}, {"design data", {5, 80}}, {"account", {80, 95}}, {"town tasks", {95, 100}}};
    for (const auto& [name, span] : steps) {
        const Progress* from = at(span.first);
        const Progress* to = at(span.second);
        // A step whose start or end was never reported is left out of the timings instead of being
        // shown with a made-up length.
        if (from && to)
            timings_.push_back(
                {name, std::chrono::duration_cast<std::chrono::milliseconds>(to->at - from->at).count()});
    }
    return true;
}

// Goes through the three exchanges of a level battle: list the levels, announce the battle, post
// the result. The battle itself is computed locally between the last two, and the info object made
// for the begin is filled in further and used again for the end.
bool HeadlessClient::LevelBattle() {
    const Clock::time_point start = Clock::now();
    Model::AccData* acc = DataManage::SharedInstance().AccInfo();

    // The first sub-level the server lets the player into.
    Model::Ptr<DataEngine::HttpBattleLevel::LevelsReply> levels;
    // One variable serves all three requests. That works because every failure returns at once,
    // and Pump clears it before a retry, so it is empty whenever the next request goes out.
    Model::Ptr<Model::RespBase> failed;
    DataEngine::HttpBattleLevel().GetBattleLevels(
        Model::LevelType::lltNone, [&](const auto& r) { levels = r; }, [&](const auto& r) { failed = r; });
    if (!Pump(
            "battle levels", [&] { return levels || failed; }, &failed))
        return false;
    if (failed) return Fail("battle levels", Describe(*failed));
    Model::Ptr<Model::BattleSubLevel> level;
    if (levels->list())
        for (const Model::Ptr<Model::BattleLevel>& l : *levels->list()) {
            // Takes the first unlocked sub-level in server order, skipping empty entries and those
            // without design data, since levelId, tid and levelType are read from that data below.
            if (!l || !l->userLevels()) continue;
            for (const Model::Ptr<Model::BattleSubLevel>& sub : *l->userLevels())
                if (sub && sub->isLock() == 0 && sub->subLevel()) {
                    level = sub;
                    break;
                }
            if (level) break;
        }
    if (!level) return Fail("level battle", "the server lists no playable level");

    const Apps::BattleTeams::Cards heroes = OwnHeroes();
    auto info = std::make_shared<Model::BattleInfo>();
    info->levelId(level->subLevel()->levelId());
    info->subLevelId(level->subLevel()->tid());
    info->levelType(level->subLevel()->levelType());
    info->userCards(std::make_shared<Model::List<Model::Ptr<Model::UserCard>>>(heroes));
    // Taken before the begin is posted, so the line at the end covers what the begin and the end
    // replies both change in the account, costs included.
    const Holdings before = Holdings::Of(*acc);

    Model::Ptr<DataEngine::HttpBattleLevel::SessionReply> begun;
    DataEngine::HttpBattleLevel().BeginBattleLevels(
        info, [&](const auto& r) { begun = r; }, [&](const auto& r) { failed = r; });
    // The server clock, then the begin.
    if (!Pump(
            "begin level battle", [&] { return begun || failed; }, &failed, 2))
        return false;
    if (failed) return Fail("begin level battle", Describe(*failed));
    if (!begun->obj()) return Fail("begin level battle", "the reply carries no battle");

    Apps::BattleSpec spec;
    spec.mode = options_.botLevelBattle ? Apps::BattleMode::PveBot : Apps::BattleMode::PveAuto;
    spec.seed = options_.battleSeed;
    // Nobody reads the trace here, and a long action phase makes a long one.
    spec.tracing = false;
    const int32_t subLevelId = info->subLevelId();
    // The lambda holds references to heroes and subLevelId, so the spec must not be used beyond
    // this method.
    spec.load = [&](Director& d) { return Apps::BattleTeams::LoadLevel(d, heroes, subLevelId); };
    const Apps::BattleOutcome out = Apps::BattleRunner::Run(spec);
    // The result is posted only for a battle that ran to its end; an error or a battle cut off by
    // the time cap ends the run before the end request.
    if (!out.error.empty()) return Fail("level battle", out.error);
    if (out.stuck) return Fail("level battle", "the battle did not end within its time cap");

    // The token from the begin reply goes back with the result, so the begin has to be answered
    // before this point.
    info->token(begun->obj()->token());
    info->isWin(out.isWin ? 1 : 0);
    info->hpRate(out.hpRatio);
    // The battle's own length; the post adds the clock's round trip.
    info->clientOffsetTime(out.elapsed);
    Model::Ptr<DataEngine::HttpBattleLevel::ResultReply> ended;
    DataEngine::HttpBattleLevel().EndBattleLevels(
        level, info, [&](const auto& r) { ended = r; }, [&](const auto& r) { failed = r; });
    if (!Pump(
            "end level battle", [&] { return ended || failed; }, &failed, 2))
        return false;
    if (failed) return Fail("end level battle", Describe(*failed));

    std::ostringstream line;
    line << "sub-level " << subLevelId << ' ' << BattleLine(out);
    // The star count is optional: without a reply object or with 0 stars the line just leaves it
    // out.
    if (ended->obj() && ended->obj()->star() > 0)
        line << ", " << ended->obj()->star() << (ended->obj()->star() == 1 ? " star" : " stars");
    line << "; gave " << Holdings::Of(*acc).Gained(before);
    out_ << "level battle: " << line.str() << '\n';
    Time("level battle", start);
    return true;
}

// Follows the same course as LevelBattle, but the begin reply brings the opponent's cards and,
// where there is one, a record to replay. The result goes back in the session object from that
// reply.
bool HeadlessClient::ArenaBattle() {
    const Clock::time_point start = Clock::now();
    Model::AccData* acc = DataManage::SharedInstance().AccInfo();

    Model::Ptr<DataEngine::HttpUserPvp::InfoReply> arena;
    Model::Ptr<Model::RespBase> failed;
    DataEngine::HttpUserPvp().GetPvpInfo([&](const auto& r) { arena = r; }, [&](const auto& r) { failed = r; });
    if (!Pump(
            "arena", [&] { return arena || failed; }, &failed))
        return false;
    if (failed) return Fail("arena", Describe(*failed));
    Model::Ptr<Model::UserPvpInfo> opponent;
    if (arena->obj() && arena->obj()->battleUsers())
        for (const Model::Ptr<Model::UserPvpInfo>& u : *arena->obj()->battleUsers())
            if (u) {
                opponent = u;
                break;
            }
    if (!opponent) return Fail("arena battle", "the arena offers no opponent");
    // Both ranks start out equal, so the summary shows a change only if the end reply brings a
    // different rank.
    if (arena->obj()->owerPvp()) rankAfter_ = rankBefore_ = arena->obj()->owerPvp()->rank();

    const Apps::BattleTeams::Cards heroes = OwnHeroes();
    const Holdings before = Holdings::Of(*acc);
    Model::Ptr<DataEngine::HttpUserPvp::BeginReply> begun;
    DataEngine::HttpUserPvp().BeginPvpBattle(
        opponent, std::make_shared<Model::List<Model::Ptr<Model::UserCard>>>(heroes), [&](const auto& r) { begun = r; },
        [&](const auto& r) { failed = r; });
    if (!Pump(
            "begin arena battle", [&] { return begun || failed; }, &failed, 2))
        return false;
    if (failed) return Fail("begin arena battle", Describe(*failed));
    const Model::Ptr<Model::PvpBattleInfo>& battle = begun->obj();
    if (!battle || !battle->session()) return Fail("begin arena battle", "the reply carries no battle");

    Apps::BattleTeams::Cards opponents;
    // The opponent's cards come from the begin reply, not from the entry in the opponent list. A
    // reply without cards leaves this side empty.
    if (battle->userCards()) opponents.assign(battle->userCards()->begin(), battle->userCards()->end());
    Apps::BattleSpec spec;
    spec.mode = Apps::BattleMode::Pvp;
    spec.seed = options_.battleSeed;
    // Nobody reads the trace here, and a long action phase makes a long one.
    spec.tracing = false;
    // An opponent who never posted a record replays one made with the seed.
    if (battle->battleInfo() && !battle->battleInfo()->battleRecord().empty())
        spec.enemyRecord = battle->battleInfo()->battleRecord();
    spec.load = [&](Director& d) { return Apps::BattleTeams::LoadArena(d, heroes, opponents); };
    const Apps::BattleOutcome out = Apps::BattleRunner::Run(spec);
    if (!out.error.empty()) return Fail("arena battle", out.error);
    if (out.stuck) return Fail("arena battle", "the battle did not end within its time cap");

    const Model::Ptr<Model::PvpSession>& session = battle->session();
    session->isWin(out.isWin ? 1 : 0);
    session->hpRate(out.hpRatio);
    // Unlike a level battle, the arena result carries the player's own record of the fight. The
    // report line below counts its line breaks, so a record of "a\nb\n" is shown as 2 groups.
    session->userRecord(out.destroyRecord);
    session->clientOffsetTime(out.elapsed);
    Model::Ptr<DataEngine::HttpUserPvp::EndReply> ended;
    DataEngine::HttpUserPvp().EndPvpBattle(
        session, [&](const auto& r) { ended = r; }, [&](const auto& r) { failed = r; });
    if (!Pump(
            "end arena battle", [&] { return ended || failed; }, &failed, 2))
        return false;
    if (failed) return Fail("end arena battle", Describe(*failed));

    std::ostringstream line;
    // An opponent without a nickname is shown by user id.
    line << "against " << (opponent->nickName().empty() ? std::to_string(opponent->userId()) : opponent->nickName())
         << ' ' << BattleLine(out) << ", posted "
         << std::count(out.destroyRecord.begin(), out.destroyRecord.end(), '\n') << " groups; gave "
         << Holdings::Of(*acc).Gained(before);
    if (ended->obj() && ended->obj()->userPvpInfo()) rankAfter_ = ended->obj()->userPvpInfo()->rank();
    out_ << "arena battle: " << line.str() << '\n';
    Time("arena battle", start);
    return true;
}

// Runs while Pump is turning frames. It stores and prints each report, and a non-empty notSaved_
// is the signal that makes the wait in LoginChain end.
void HeadlessClient::OnProgress(const DataEngine::ProcessChangedEventArgs& e) {
    // The chain goes on after a failed save; its later steps are not reported as done.
    if (!notSaved_.empty()) return;
    // Stored before the save check, so report 60 is on record even when the save it stands for
    // failed.
    progress_.push_back({e.Process(), Clock::now()});
    // The percentage is padded to three places to keep the labels aligned: 0.6 is printed as "[
    // 60%]".
    out_ << "  [" << std::setw(3) << std::lround(e.Percent() * 100.0f) << "%] ";
    const std::optional<DataEngine::HttpGameData::SaveFailure> failure =
        e.Process() == 60 ? DataEngine::HttpGameData::LastSaveFailure() : std::nullopt;
    if (failure) {
        // Joins the store's message and the system's error without saying the same thing twice:
        // "cannot write" and "disk full" become "cannot write: disk full", but a message that
        // already contains "disk full" stays as it is.
        notSaved_ = failure->message;
        if (!failure->systemError.empty() && notSaved_.find(failure->systemError) == std::string::npos)
            notSaved_ += (notSaved_.empty() ? "" : ": ") + failure->systemError;
        // The text doubles as the failure flag, so it must not be empty; otherwise the chain would
        // carry on as if the save had worked.
        if (notSaved_.empty()) notSaved_ = "the store gave no reason";
        out_ << "design update NOT saved in " << options_.dataDir << ": " << notSaved_ << '\n' << std::flush;
        return;
    }
    out_ << ProgressLabel(e.Process()) << '\n' << std::flush;
}

// Other log types are ignored. An error is passed to the data manager as an exception report and
// does not by itself end the run.
void HeadlessClient::OnLog(Platform::LogType type, const std::string& text, const std::string& stack) {
    if (type != Platform::LogType::Error && type != Platform::LogType::Exception) return;
    // The road is driven from the main thread; a line from another thread is reported from there.
    if (std::this_thread::get_id() != mainThread_) {
        if (Platform::Engine* engine = engine_.get())
            engine->MainThread().Queue(
                [text, stack] { DataManage::SharedInstance().ReportException(Model::ClientException(text, stack)); });
        return;
    }
    DataManage::SharedInstance().ReportException(Model::ClientException(text, stack));
}

// Returns true as soon as done() holds, and false after it has reported the reason through Fail,
// so callers just return false. The time limit is the step time-out multiplied by requests, for
// calls that make several requests in a row.
bool HeadlessClient::Pump(const std::string& step, const std::function<bool()>& done,
                          Model::Ptr<Model::RespBase>* failed, int requests) {
    // Counts on entry; just what is added after this point is treated as new by this call.
    size_t boxesSeen = views_->Boxes().size();
    size_t viewsSeen = views_->ConnectingViews().size();
    size_t progressSeen = progress_.size();
    const auto limit = options_.stepTimeout * requests;
    Clock::time_point deadline = Clock::now() + limit;
    // Since the request now awaited went out, as far as this loop can tell: a new connecting view,
    // a progress report or a retry starts the next one.
    Clock::time_point waitingSince = Clock::now();
    bool waitShown = false;
    int32_t retried = 0;
    // At least one frame: a box can be confirmed only once the queue showed it.
    auto runFramesFor = [&](std::chrono::milliseconds pause) {
        const Clock::time_point until = Clock::now() + pause;
        do {
            engine_->RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while (Clock::now() < until);
    };
    for (;;) {
        // Boxes are looked at before done(). A failure may have set the caller's variable and
        // raised a retry box in the same frame; asking done() first would return with that failure
        // and the retry would never happen.
        const auto boxes = views_->Boxes();
        if (boxes.size() > boxesSeen) {
            boxesSeen = boxes.size();
            const auto box = boxes.back();
            // The reason is taken from the most detailed source there is: the failed reply, then
            // the text of the box, then a general phrase.
            std::string why = failed && *failed  ? Describe(**failed)
                              : box->msg.empty() ? std::string("the server refused it")
                                                 : box->msg;
            // What confirming the box sends again; a box with a path would navigate instead.
            const bool retryBox = box->msgType == static_cast<int32_t>(Model::MessageBoxType::mbtRetry) &&
                                  box->path.empty() && box->handler;
            // Anything that is not a plain retry box is final, and so is a retry box once the
            // allowed number is used up. With 0 retries the first box ends the step.
            if (!retryBox || retried >= options_.retries) return Fail(step, why);
            ++retried;
            // Doubles up to 8 times the first: with many retries a standing fault must not look like a hang.
            const std::chrono::milliseconds pause = options_.retryPause * (1 << std::min(retried - 1, 3));
            err_ << "client-headless: " << step << " failed: " << why << "; retry " << retried << " of "
                 << options_.retries << " in " << std::chrono::duration<double>(pause).count() << " s\n"
                 << std::flush;
            runFramesFor(pause);
            // Cleared before confirming, because confirming sends the request again and the old
            // failure would make done() true before the new answer arrives.
            if (failed) failed->reset();
            if (!views_->Confirm(box)) return Fail(step, why);
            // A retry gets the full time limit again, so the pause before it does not eat into the
            // time for the answer.
            deadline = Clock::now() + limit;
            waitingSince = Clock::now();
            waitShown = false;
            continue;
        }
        // Checked ahead of the deadline, so an answer that arrived in the last frame still counts.
        if (done()) return true;
        const Clock::time_point now = Clock::now();
        if (now >= deadline) {
            std::ostringstream why;
            why << "no answer within " << std::chrono::duration<double>(limit).count() << " s";
            return Fail(step, why.str());
        }
        const size_t views = views_->ConnectingViews().size();
        // Signs of life restart only the clock of the "still waiting" notice. The deadline stays
        // where it was and covers the whole call, so a chain that keeps reporting progress can
        // still run out of time.
        if (views != viewsSeen || progress_.size() != progressSeen) {
            viewsSeen = views;
            progressSeen = progress_.size();
            waitingSince = now;
            waitShown = false;
        } else if (!waitShown && now - waitingSince >= options_.slowRequest) {
            // Gives one notice per awaited request; the flag is cleared when a new one seems to
            // have started.
            waitShown = true;
            err_ << "client-headless: still waiting for " << Awaited(step) << " after "
                 << std::chrono::duration<double>(options_.slowRequest).count() << " s\n"
                 << std::flush;
        }
        engine_->RunFrame();
        // A short real pause: replies come in over the loopback between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Only the login chain hides several requests behind one wait, so for other steps the step name
// says enough. Here the last report tells which request comes next: after 80, design data is ready
// and the account data is being awaited. A report without a case falls back to the step name.
std::string HeadlessClient::Awaited(const std::string& step) const {
    if (step != "login chain" || progress_.empty()) return step;
    // The chain's next request after its last report.
    switch (progress_.back().process) {
        case 0: return "login chain: Account/login_user_server";
        case 5:
        case 30: return "login chain: GameData/get_data_version";
        case 40: return "login chain: GameData/get_update_data or the design data's pictures";
        case 50:
        case 55:
        case 60: return "login chain: the design data's pictures";
        case 80: return "login chain: Account/get_acc_data";
        case 95: return "login chain: Town/get_town_task_list";
        default: return step;
    }
}

// Always returns false, so that a step can report its failure and leave in one statement.
bool HeadlessClient::Fail(const std::string& step, const std::string& why) {
    err_ << "client-headless: " << step << " failed: " << why << '\n' << std::flush;
    return false;
}

// Uses the detailed text alone when there is one. Otherwise it puts together what the reply has
// and skips empty parts: state 3 with description "busy" and error "E1" becomes "state 3, busy
// (E1)".
std::string HeadlessClient::Describe(const Model::RespBase& reply) {
    std::ostringstream s;
    // The road's detail names the operation, its address and what failed; the rest is the Part's
    // own text, written for the message box.
    if (!reply.failureDetail().empty()) {
        s << reply.failureDetail() << " (state " << reply.state() << ')';
        return s.str();
    }
    s << "state " << reply.state();
    if (!reply.desc().empty()) s << ", " << reply.desc();
    if (reply.errorPath() && !reply.errorPath()->errDesc().empty()) s << ", " << reply.errorPath()->errDesc();
    if (!reply.error().empty()) s << " (" << reply.error() << ")";
    return s.str();
}

void HeadlessClient::Time(const std::string& step, Clock::time_point since) {
    timings_.push_back({step, MsSince(since)});
}

// Process 50 is reported when an update has been received, so its absence means the stored design
// data was kept.
bool HeadlessClient::Updated() const {
    return std::any_of(progress_.begin(), progress_.end(), [](const Progress& p) { return p.process == 50; });
}

// Meant for the end of a successful run: the account pointer is used unchecked. Player, cards,
// items and design data may each be absent and are then shown as not loaded or as 0.
void HeadlessClient::PrintSummary(const std::string& changed) const {
    DataManage& manager = DataManage::SharedInstance();
    Model::AccData* acc = manager.AccInfo();
    const Model::Ptr<Model::UserDetail>& player = acc->UserInfo();
    const bool updated = Updated();
    const TableCount tables = manager.GameCollection() ? CountTables(*manager.GameCollection()) : TableCount{};
    const int32_t version = manager.GameCollection() && manager.GameCollection()->version()
                                ? manager.GameCollection()->version()->versionId()
                                : 0;

    out_ << "---- summary\n";
    if (player) {
        out_ << "player:      " << player->nickName() << " (user " << player->tid() << ")\n"
             << "level:       " << player->userLevel() << '\n'
             << "coins:       " << player->coin() << '\n'
             << "crystals:    " << player->crystal() << '\n'
             << "energy:      " << player->energy() << '\n'
             << "honour:      " << player->honor() << '\n';
    } else {
        out_ << "player:      none loaded\n";
    }
    out_ << "heroes:      " << (acc->UserCards() ? acc->UserCards()->Count() : 0) << '\n'
         << "items:       " << (acc->UserItems() ? acc->UserItems()->Count() : 0) << '\n'
         << "town tasks:  " << DataEngine::TimerManager::SharedInstance().GetTownLastTime().size() << " running\n"
         << "design data: " << tables.tables << " tables, " << tables.rows << " rows, version " << version << '\n'
         << "version check: " << (updated ? "updated from the server" : "no update (the local store is current)")
         << '\n';
    out_ << "arena rank:  " << rankAfter_;
    // The old rank is added only when it differs, so an unchanged rank stands alone.
    if (rankAfter_ != rankBefore_) out_ << " (was " << rankBefore_ << ')';
    out_ << '\n' << "changed:     " << changed << '\n';
    out_ << "timings:    ";
    // The loop has to go by reference: the last entry is recognised by its address, and with
    // copies the closing comma would not be left out.
    for (const Timing& t : timings_)
        out_ << ' ' << t.step << ' ' << t.ms << " ms" << (&t == &timings_.back() ? "" : ",");
    out_ << '\n' << std::flush;
}

}  // namespace Zentro::Glimmark::Apps
