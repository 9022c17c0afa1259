// The expedition operations: a run of stages against the built-in rival, one stage open at a time;
// a stage's battle, whose end report carries both teams' states on, and its reward from the
// design's ExpeditionRewards, which opens the next stage or ends the run.
#include <string>

#include "model/account/ExpeditionBattleInfo.h"
#include "model/account/ExpeditionBattleResult.h"
#include "model/account/ExpeditionBattleSession.h"
#include "model/account/ExpeditionInfo.h"
#include "model/account/ExpeditionRewardResult.h"
#include "model/account/UserExpedition.h"
#include "model/core/LitConverter.h"
#include "model/data/Enumerations.h"
#include "tools/devserver/ModeState.h"
#include "tools/devserver/OpTable.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

// Used as the battleId of each stage that Stage builds and again for the rival's card in
// BattleInfo, so both places have to keep naming the same opponent.
constexpr int32_t kRivalId = 999;
constexpr int32_t kBatting = static_cast<int32_t>(ExpeditionState::esBatting);
constexpr int32_t kCompleted = static_cast<int32_t>(ExpeditionState::esCompleted);
constexpr int32_t kExpeditionItem = 18007;
constexpr int32_t kCoinItem = 18002;
// The rival's stored destroy record, which plays its side of every stage.
constexpr const char* kRivalRecord = "500:1,3,0\n";

// A run of this type has one stage per reward row of the type; one at least.
int32_t StageCount(const World& w, int32_t type) {
    int32_t n = 0;
    // The comparison adds 1 for a matching row and 0 for another; a design without the table
    // leaves n at 0.
    if (w.design->ExpeditionRewards())
        for (const auto& row : *w.design->ExpeditionRewards()) n += row->expeditionType() == type;
    // The floor of 1 lets a run end even when the type has no rows: stage 1 is not below a count
    // of 1, so GotReward completes the run.
    return n > 0 ? n : 1;
}

// Builds an unfought stage; indexes start at 1, as the reward rows are matched by battleIndex. The
// battleCardInfo set here is only the rival's opening state, which FinishBattle replaces with the
// state reported after a battle.
Ptr<ExpeditionSession> Stage(const Player& p, int32_t index) {
    auto s = std::make_shared<ExpeditionSession>();
    s->userId(p.userId);
    s->battleId(kRivalId);
    s->battleIndex(index);
    s->battleName("Rival");
    s->battleLevel(1);
    s->battleCardStr("2_1_1_1");
    s->battleCardInfo("2_1.00_1.00_0.00");
    return s;
}

// The player's heroes at full strength, as card-state text.
std::string FullStates(const AccData& acc) {
    // One entry per owned card, in the order of UserCards. The text comes from the same
    // ConvertToString that FinishBattle uses on the client's report, so a report can take the
    // place of this value in run->cards().
    List<Ptr<BattleCardInfo>> states;
    for (const auto& c : *acc.UserCards()) {
        auto s = std::make_shared<BattleCardInfo>(c->cardId(), 1.0f, 0.0f);
        s->cardDef(1.0f);
        states.push_back(s);
    }
    return ExpeditionBattleInfo::ConvertToString(states);
}

// Builds a new summary on each call and leaves userExpedition unset; callers that want the run in
// the reply attach it themselves.
Ptr<ExpeditionInfo> InfoOf(const World& w, Player& p) {
    ModeState& modes = ModesOf(p);
    auto info = std::make_shared<ExpeditionInfo>();
    const Ptr<ExpeditionInfo>& run = modes.expedition;
    // A new run may start when there is none or the last one is completed. BeginSession relies on
    // this same flag as its gate, so the client sees the rule the server applies.
    info->canReset(!run || run->userExpedition()->expeditionState() == kCompleted);
    // Without a run the stage count of type 1 is reported.
    const int32_t type = run ? run->userExpedition()->expeditionType() : 1;
    info->totalCount(StageCount(w, type));
    return info;
}

// The run's stage in play: the last one; null without a run in progress.
Ptr<ExpeditionSession> CurrentStage(Player& p) {
    const Ptr<ExpeditionInfo>& run = ModesOf(p).expedition;
    if (!run || run->userExpedition()->expeditionState() != kBatting) return nullptr;
    // Stages are only appended, and a new one comes only after the previous reward is taken, so
    // the last element is the open stage.
    const auto& stages = run->userExpedition()->sessions();
    return stages->Count() > 0 ? (*stages)[stages->Count() - 1] : nullptr;
}

std::string ExpeditionState(World& w, Player& p, const WireRequest&) {
    auto info = InfoOf(w, p);
    if (const Ptr<ExpeditionInfo>& run = ModesOf(p).expedition) {
        info->userExpedition(run->userExpedition());
    } else {
        // With no run yet the reply still carries an expedition, with the player's id and an empty
        // stage list in place of a null.
        auto none = std::make_shared<UserExpedition>();
        none->userId(p.userId);
        none->sessions(std::make_shared<ObservableCollection<Ptr<ExpeditionSession>>>());
        info->userExpedition(none);
    }
    return w.Write(ObjectReply(info));
}

// The summary alone: canReset and totalCount, without the run and its stages.
std::string RefreshState(World& w, Player& p, const WireRequest&) { return w.Write(ObjectReply(InfoOf(w, p))); }

// Starts a run in the order type check, gate, build, store. Nothing is changed before both checks
// pass, so a refused request leaves the existing run as it was.
std::string BeginSession(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<UserExpedition>(request);
    const int32_t type = asked->expeditionType();
    if (type != static_cast<int32_t>(ExpeditionType::etNormal) && type != static_cast<int32_t>(ExpeditionType::etHard))
        return w.DataFailure(RespBase::ParamError, "No such expedition");
    ModeState& modes = ModesOf(p);
    // A run still in the batting state blocks a new one; a completed run passes and is replaced
    // below.
    if (!InfoOf(w, p)->canReset()) return w.DesignFailure(ErrorPathType::eptParamError);
    auto run = std::make_shared<UserExpedition>();
    run->userId(p.userId);
    run->expeditionType(type);
    run->expeditionState(kBatting);
    run->beginTime(w.clock());
    // A snapshot of the heroes at the start. From here on the run holds its own card states,
    // separate from the account's cards, and battles change only the run's.
    run->cards(FullStates(*p.acc));
    run->sessions(std::make_shared<ObservableCollection<Ptr<ExpeditionSession>>>());
    run->sessions()->Add(Stage(p, 1));
    // The run has to be stored before InfoOf is called again: InfoOf reads the stored run, so the
    // reply then says canReset is false and counts the stages of the new type.
    modes.expedition = std::make_shared<ExpeditionInfo>();
    modes.expedition->userExpedition(run);
    auto info = InfoOf(w, p);
    info->userExpedition(run);
    return w.Write(ObjectReply(info));
}

// The stage's opponent record and heroes come with the battle, so the client fights what the
// server holds.
std::string BattleInfo(World& w, Player& p, const WireRequest& request) {
    // Only the two time values of the request are used, and they are echoed back; the stage comes
    // from the server's own state.
    auto asked = PayloadOf<ExpeditionBattleSession>(request);
    Ptr<ExpeditionSession> stage = CurrentStage(p);
    // A finished stage cannot be fought again. Its reward has to be claimed first, which opens the
    // next stage, while a stage not yet won can be entered repeatedly.
    if (!stage || stage->isFinish() == 1) return w.DesignFailure(ErrorPathType::eptParamError);
    stage->battleRecord(kRivalRecord);
    auto team = std::make_shared<List<Ptr<UserCard>>>();
    auto card = std::make_shared<UserCard>(kRivalId, 2);
    card->cardLv(1);
    card->star(1);
    card->qualityId(1);
    team->push_back(card);
    // The rival's one-card team is stored on the stage as JSON, then copied into the reply below.
    stage->battleCardJson(LitConverter::ToSimplifyJson(team, true, true));

    std::string token = "E";
    token += std::to_string(w.nextSession++);
    // The token ties the coming report to this stage. With nextSession at 7 it is "E7", the
    // counter moves to 8, and the map holds E7 with the stage's index until FinishBattle removes
    // it.
    ModesOf(p).expeditionBattles[token] = stage->battleIndex();
    auto battle = std::make_shared<ExpeditionBattleSession>();
    battle->userId(p.userId);
    battle->battleId(stage->battleId());
    battle->battleIndex(stage->battleIndex());
    battle->token(token);
    battle->beginTime(w.clock());
    battle->clientBeginTime(asked->clientBeginTime());
    battle->serverTime(asked->serverTime());
    // The reply gets its own session object with just the fields of the battle. Its battleCardInfo
    // is the stage's current value, so after a lost attempt the rival comes back in the state last
    // reported.
    auto sent = std::make_shared<ExpeditionSession>();
    sent->battleId(stage->battleId());
    sent->battleIndex(stage->battleIndex());
    sent->battleRecord(stage->battleRecord());
    sent->battleCardInfo(stage->battleCardInfo());
    sent->battleCardJson(stage->battleCardJson());
    battle->battleSession(sent);
    return w.Write(ObjectReply(battle));
}

std::string FinishBattle(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<ExpeditionBattleInfo>(request);
    ModeState& modes = ModesOf(p);
    auto it = modes.expeditionBattles.find(asked->token());
    Ptr<ExpeditionSession> stage = CurrentStage(p);
    // The token must be known and must belong to the stage now open: one issued for stage 1 is
    // refused once stage 2 is open. The end() test has to come first, since it->second is read
    // last.
    if (it == modes.expeditionBattles.end() || !stage || stage->battleIndex() != it->second)
        return w.DataFailure(RespBase::ParamError, "No such battle");
    // A token counts once; a second report with it gets "No such battle".
    modes.expeditionBattles.erase(it);
    auto result = std::make_shared<ExpeditionBattleResult>();
    result->battleIndex(stage->battleIndex());
    // CurrentStage returned a stage, so modes.expedition is known to be set here.
    const Ptr<UserExpedition>& run = modes.expedition->userExpedition();
    // The heroes' reported states become the run's and so carry into later stages. A report
    // without a list keeps the previous states, and the same holds for the rival's list below.
    if (asked->userBattleCards()) run->cards(ExpeditionBattleInfo::ConvertToString(*asked->userBattleCards()));
    if (asked->expeditionBattleCards())
        stage->battleCardInfo(ExpeditionBattleInfo::ConvertToString(*asked->expeditionBattleCards()));
    // Only a win finishes the stage and makes the reward available. After a loss the stage stays
    // open, with both teams as reported.
    if (asked->isWin() == 1) stage->isFinish(1);
    result->userCardStr(run->cards());
    result->battleCardStr(stage->battleCardInfo());
    return w.Write(ObjectReply(result));
}

// Pays out the won stage, then either appends the next stage or completes the run. These are the
// only two ways the run moves on.
std::string GotReward(World& w, Player& p, const WireRequest&) {
    Ptr<ExpeditionSession> stage = CurrentStage(p);
    if (!stage || stage->isFinish() != 1) return w.DesignFailure(ErrorPathType::eptParamError);
    if (stage->isGotReward() == 1) return w.DesignFailure(ErrorPathType::eptShortTime);
    // Set before anything is granted, so the stage is already marked as claimed when the account
    // changes.
    stage->isGotReward(1);
    const Ptr<UserExpedition>& run = ModesOf(p).expedition->userExpedition();
    auto user = p.acc->UserInfo();
    auto delta = Delta(p.userId);
    auto result = std::make_shared<ExpeditionRewardResult>();
    auto reply = ObjectReply(result);
    auto got = std::make_shared<List<Ptr<UserItem>>>();
    auto bag = std::make_shared<List<Ptr<UserItem>>>();
    if (w.design->ExpeditionRewards())
        for (const auto& row : *w.design->ExpeditionRewards()) {
            if (row->expeditionType() != run->expeditionType() || row->expeditionIndex() != stage->battleIndex())
                continue;
            auto item = std::make_shared<UserItem>();
            item->userId(p.userId);
            item->itemId(row->itemId());
            item->itemCount(row->itemCount());
            got->push_back(item);
            // The two currencies are fields of the user record, not bag items. The account
            // receives its new total, while delta adds up only what this claim brought.
            if (row->itemId() == kExpeditionItem) {
                user->expedition(user->expedition() + row->itemCount());
                delta->expedition(delta->expedition() + row->itemCount());
            } else if (row->itemId() == kCoinItem) {
                user->coin(user->coin() + row->itemCount());
                delta->coin(delta->coin() + row->itemCount());
            } else if (row->itemId() < 18000) {
                // Ids below 18000 are ordinary items: GiveItem puts them on the account, and what
                // it returns is collected for the reply's modData.
                bag->push_back(GiveItem(*p.acc, p.userId, row->itemId(), row->itemCount()));
            }
        }
    result->userItems(got);
    // With three stages, claiming stage 2 adds stage 3, as 2 is below 3; claiming stage 3 fails
    // the test and completes the run.
    if (stage->battleIndex() < StageCount(w, run->expeditionType())) {
        auto next = Stage(p, stage->battleIndex() + 1);
        run->sessions()->Add(next);
        result->nextSession(next);
    } else {
        // From now on CurrentStage returns null, which refuses further battles and claims, and
        // InfoOf reports canReset as true.
        run->expeditionState(kCompleted);
    }
    result->expeditionState(run->expeditionState());
    reply->modData()->UserInfo(delta);
    if (!bag->empty()) reply->modData()->UserItems(bag);
    return w.Write(reply);
}

}  // namespace

// The handlers are local to this source, so the table entries made here are the way to reach them.
void AddExpeditionOps(OpTable& table) {
    table.Game("Expedition/get_expedition_info", ExpeditionState);
    table.Game("Expedition/refresh_expedition_state", RefreshState);
    table.Game("Expedition/begin_expedition_session", BeginSession);
    table.Game("Expedition/get_expedition_battle_info", BattleInfo);
    table.Game("Expedition/finish_expedition_battle", FinishBattle);
    table.Game("Expedition/got_expedition_reward", GotReward);
}

}  // namespace Zentro::Glimmark::DevServer
