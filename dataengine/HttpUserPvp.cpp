/*
 * Sends the arena requests and turns team texts in the replies into hero lists. The player's own
 * team is put together from the account's hero records by genOwerCards, while opponents and ranked
 * players build theirs from the text they carry. A battle's begin and end are two requests in a
 * row: the server clock first, then the battle call from a new controller inside the clock's
 * callback. ApplyPvpInfo also keeps the arena countdown in step with the state received.
 */
#include "dataengine/HttpUserPvp.h"

#include <algorithm>

#include "dataengine/DataManage.h"
#include "dataengine/ITimerManage.h"
#include "dataengine/MissingArgument.h"
#include "dataengine/ParamHelper.h"
#include "model/core/ClampToInt32.h"
#include "model/core/DateTimeHelper.h"
#include "model/core/DeepCopyHelper.h"

namespace Zentro::Glimmark::DataEngine {

using namespace Model;

void HttpUserPvp::GetPvpInfo(Done<InfoReply> completedEvent, Failed failedEvent) {
    // Success is not tested here because ApplyPvpInfo itself stops when the reply has no result
    // object.
    auto step = [](const Ptr<InfoReply>& r) {
        if (r) ApplyPvpInfo(*r);
    };
    doAsyncWeb<InfoReply>(getAccountByPath("Pvp/get_pvp_info"), ParamHelper::getBaseParam(0), std::move(completedEvent),
                          std::move(failedEvent), true, step);
}

void HttpUserPvp::RefreshUserPvpHonor(Done<HonorReply> completedEvent, Failed failedEvent) {
    getAccountObject<HonorReply>("Pvp/refresh_user_pvp_honor", std::move(completedEvent), std::move(failedEvent));
}

void HttpUserPvp::BeginPvpBattle(const Ptr<UserPvpInfo>& battle, const Ptr<List<Ptr<UserCard>>>& userCards,
                                 Done<BeginReply> completedEvent, Failed failedEvent) {
    // The view flag, the opponent's id and the heroes are read now and captured by value, since
    // the callback must not touch this controller. Without an opponent the id is 0.
    const bool dealView = IsDealView();
    const int32_t battleId = battle ? battle->userId() : 0;
    const auto cards = genCards(userCards.get());
    // The clock's failure goes to the caller too: a battle that cannot begin must say so.
    GetSystemTime(
        [battleId, cards, dealView, completedEvent, failedEvent](const Ptr<RespBase>& clock) {
            if (!clock || !clock->isSuccess()) return;
            auto session = std::make_shared<PvpSession>();
            // The client's time is taken just as the server's arrives, so the session holds both
            // clocks for nearly the same moment.
            session->clientBeginTime(DateTimeHelper::ParseNow());
            session->serverTime(clock->time());
            session->battleId(battleId);
            // genCards may give nothing, and then the session's heroes are left unset.
            if (cards) session->cards(*cards);
            // A new object: the caller's may be gone by now, and the road keeps its own state.
            HttpUserPvp next;
            next.IsDealView(dealView);
            next.doAsyncWeb<BeginReply>(next.getAccountByPath("Pvp/begin_pvp_battle"),
                                        ParamHelper::getObjectParam(session), completedEvent, failedEvent);
        },
        failedEvent);
}

void HttpUserPvp::EndPvpBattle(const Ptr<PvpSession>& session, Done<EndReply> completedEvent, Failed failedEvent) {
    if (!session) return MissingArgument(failedEvent, "Pvp/end_pvp_battle");
    // Taken before the clock is asked, because the length of that round trip is worked out from it
    // in the callback.
    const int64_t t0 = DateTimeHelper::ParseNow();
    const bool dealView = IsDealView();
    GetSystemTime(
        [session, t0, dealView, completedEvent, failedEvent](const Ptr<RespBase>& clock) {
            if (!clock || !clock->isSuccess()) return;
            // This must be set before the offset below, which reads it. With t0 at 10000, a reply
            // at 10250 and an offset of 300, the offset becomes 300 + 10250 - 10000 = 550.
            session->clientEndTime(DateTimeHelper::ParseNow());
            session->serverTime(clock->time());
            // The battle's own length grows by the clock's round trip.
            session->clientOffsetTime(session->clientOffsetTime() + session->clientEndTime() - t0);
            // The end reply carries the player's team as text again, so its hero list and combat
            // power are built anew.
            auto step = [](const Ptr<EndReply>& r) {
                if (r && r->obj()) genOwerCards(r->obj()->userPvpInfo());
            };
            HttpUserPvp next;
            next.IsDealView(dealView);
            next.doAsyncWeb<EndReply>(next.getAccountByPath("Pvp/end_pvp_battle"), ParamHelper::getObjectParam(session),
                                      completedEvent, failedEvent, true, step);
        },
        failedEvent);
}

void HttpUserPvp::GotPvpHonor(Done<ItemsReply> completedEvent, Failed failedEvent) {
    getAccountObject<ItemsReply>("Pvp/got_pvp_honor", std::move(completedEvent), std::move(failedEvent));
}

void HttpUserPvp::GetPvpRank(Done<RankReply> completedEvent, Failed failedEvent) {
    auto step = [](const Ptr<RankReply>& r) {
        if (r && r->obj()) RegenPvpCards(r->obj()->ranks().get());
    };
    doAsyncWeb<RankReply>(getAccountByPath("Pvp/get_pvp_rank"), ParamHelper::getBaseParam(0), std::move(completedEvent),
                          std::move(failedEvent), true, step);
}

// Works like GetPvpRank with another path; the ranked players' teams need the same rebuilding from
// text.
void HttpUserPvp::GetAbilityRank(Done<RankReply> completedEvent, Failed failedEvent) {
    auto step = [](const Ptr<RankReply>& r) {
        if (r && r->obj()) RegenPvpCards(r->obj()->ranks().get());
    };
    doAsyncWeb<RankReply>(getAccountByPath("Pvp/get_ability_rank"), ParamHelper::getBaseParam(0),
                          std::move(completedEvent), std::move(failedEvent), true, step);
}

void HttpUserPvp::GetPvpReplayList(const Ptr<PvpResult>& pvpResult, Done<ReplaysReply> completedEvent,
                                   Failed failedEvent) {
    auto step = [pvpResult](const Ptr<ReplaysReply>&) {
        if (pvpResult) pvpResult->hasReplays(false);
    };
    doAsyncWeb<ReplaysReply>(getAccountByPath("Pvp/get_pvp_replay_list"), ParamHelper::getBaseParam(0),
                             std::move(completedEvent), std::move(failedEvent), true, step);
}

void HttpUserPvp::GetPvpReplayInfo(const Ptr<PvpReplayInfo>& replay, Done<RecordReply> completedEvent,
                                   Failed failedEvent) {
    // Only the token is copied into the request. Without a replay the request still goes out, with
    // the token unset.
    auto asked = std::make_shared<BattleRecord>();
    if (replay) asked->token(replay->token());
    doAsyncWeb<RecordReply>(getAccountByPath("Pvp/get_pvp_replay_info"), ParamHelper::getObjectParam(asked),
                            std::move(completedEvent), std::move(failedEvent));
}

void HttpUserPvp::GetPvpUserInfo(int32_t battleId, Done<UserReply> completedEvent, Failed failedEvent) {
    // The replay record serves here just to carry battleId to the server.
    auto asked = std::make_shared<PvpReplayInfo>();
    asked->battleId(battleId);
    auto step = [](const Ptr<UserReply>& r) {
        if (r && r->obj()) r->obj()->genCardsFromString();
    };
    doAsyncWeb<UserReply>(getAccountByPath("Pvp/get_pvp_user_info"), ParamHelper::getObjectParam(asked),
                          std::move(completedEvent), std::move(failedEvent), true, step);
}

void HttpUserPvp::genOwerCards(const Ptr<UserPvpInfo>& owerPvp) {
    // An empty team text leaves the hero list and the combat power as they were.
    if (!owerPvp || owerPvp->cards().empty()) return;
    const std::vector<int32_t> ids = DeepCopyHelper::GenSplitList(owerPvp->cards(), ',');
    auto team = std::make_shared<ObservableCollection<Ptr<UserCard>>>();
    // Summed in 64 bits because the total may pass the 32-bit range: two heroes of 1500000000 make
    // 3000000000, which is clamped to 2147483647 at the end.
    int64_t ability = 0;
    // The player's own records, not copies: the team follows the heroes' changes.
    for (const Ptr<UserCard>& card : *DataManage::Current().AccInfo()->UserCards()) {
        // The team follows the order of the account's heroes, not of the text: "8,3" gives 3 then
        // 8 if hero 3 is stored first. An id the player does not own adds nothing, and a record
        // met twice counts once.
        if (!card || std::ranges::find(ids, card->cardId()) == ids.end() || team->Contains(card)) continue;
        team->Add(card);
        ability += card->ability();
    }
    // The new list is attached only when it is complete, so nobody reads a half-filled team from
    // the record.
    owerPvp->userCards(team);
    owerPvp->totalAbility(Model::ClampToInt32(ability));
}

void HttpUserPvp::RegenPvpCards(const List<Ptr<UserPvpInfo>>* pvpList) {
    if (!pvpList) return;
    for (const Ptr<UserPvpInfo>& entry : *pvpList)
        if (entry) entry->genCardsFromString();
}

void HttpUserPvp::ApplyPvpInfo(const InfoReply& reply) {
    const Ptr<PvpResult>& result = reply.obj();
    if (!result) return;
    // Both kinds of team are built before the timers are looked at, so they are there even when no
    // timer manager is set.
    genOwerCards(result->owerPvp());
    RegenPvpCards(result->battleUsers().get());
    ITimerManage* timers = ITimerManage::Current();
    if (!timers) return;
    // A countdown makes sense only while the player must wait and still has battles left. With
    // canBattle false and lastCount 2 it is set; with lastCount 0 it is removed.
    if (result->canBattle() || result->lastCount() == 0) {
        timers->RemoveTimerTick(LastTimeType::lttPvp, 0);
    } else {
        // The countdown starts from the time in the server's reply, so a wrong clock on the device
        // does not shift the values passed here.
        timers->ResetPvpTimer(reply.time(), result->lastTime());
    }
}

}  // namespace Zentro::Glimmark::DataEngine
