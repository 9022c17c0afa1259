/*
 * Sends the expedition requests and folds their replies into the one stored run, so that views and
 * later calls work on the same objects. The folding is done by a step lambda handed to doAsyncWeb,
 * and a step that throws turns the call into a failure. Run and reward requests are posted at
 * once, while the two battle requests are posted from the callback of a server clock request. A
 * full load has to come first, because a begun run, a battle and a reward have nothing to act on
 * until a run is stored.
 */
#include "dataengine/HttpUserExpedition.h"

#include <stdexcept>

#include "dataengine/DataManage.h"
#include "dataengine/MissingArgument.h"
#include "dataengine/ParamHelper.h"
#include "model/account/UserExpedition.h"
#include "model/core/DateTimeHelper.h"

namespace Zentro::Glimmark::DataEngine {

using namespace Model;

namespace {

constexpr int32_t kNormalRun = static_cast<int32_t>(ExpeditionType::etNormal);

// Looked up anew on each call, because a reply may replace the run between a request and its
// answer. AccInfo() must not be null here.
Ptr<ExpeditionInfo> StoredRun() { return DataManage::Current().AccInfo()->expeditionInfo(); }

// The stored run's last stage; null while there is none.
Ptr<ExpeditionSession> LastStage() {
    // Any link of the chain may be null, and a null one carries through to the check on stages.
    // With three stages the result is index 2.
    const Ptr<ExpeditionInfo> run = StoredRun();
    const Ptr<UserExpedition> expedition = run ? run->userExpedition() : nullptr;
    const auto stages = expedition ? expedition->sessions() : nullptr;
    if (!stages || stages->Count() == 0) return nullptr;
    return (*stages)[stages->Count() - 1];
}

}  // namespace

void HttpUserExpedition::GetExpeditionInfo(Done<InfoReply> completedEvent, Failed failedEvent) {
    // The first full load stores a run, so calls after it take the refresh branch.
    if (StoredRun()) {
        _RefreshExpeditionState(std::move(completedEvent), std::move(failedEvent));
    } else {
        _GetExpeditionInfo(std::move(completedEvent), std::move(failedEvent));
    }
}

void HttpUserExpedition::_GetExpeditionInfo(Done<InfoReply> completedEvent, Failed failedEvent) {
    auto step = [](const Ptr<InfoReply>& r) {
        // A reply without its object leaves the account as it was. Otherwise the new run is stored
        // first and its session cards are regenerated on that same object.
        if (!r || !r->obj()) return;
        DataManage::Current().AccInfo()->expeditionInfo(r->obj());
        r->obj()->RegenSessionCard();
    };
    doAsyncWeb<InfoReply>(getAccountByPath("Expedition/get_expedition_info"), ParamHelper::getBaseParam(0),
                          std::move(completedEvent), std::move(failedEvent), true, step);
}

void HttpUserExpedition::_RefreshExpeditionState(Done<InfoReply> completedEvent, Failed failedEvent) {
    auto step = [](const Ptr<InfoReply>& r) {
        const Ptr<ExpeditionInfo> stored = StoredRun();
        // The run is looked up when the reply arrives, not when the request is sent, so it may
        // have gone by then.
        if (!r || !r->obj() || !stored) return;
        stored->canReset(r->obj()->canReset());
        // The reply's own object is dropped for the stored run: only canReset is taken over, and
        // the caller gets the full stages rather than what the refresh carried.
        r->obj(stored);
    };
    doAsyncWeb<InfoReply>(getAccountByPath("Expedition/refresh_expedition_state"), ParamHelper::getBaseParam(0),
                          std::move(completedEvent), std::move(failedEvent), true, step);
}

void HttpUserExpedition::BeginExpeditionSession(Done<InfoReply> completedEvent, Failed failedEvent) {
    BeginExpeditionSessionExt(kNormalRun, std::move(completedEvent), std::move(failedEvent));
}

void HttpUserExpedition::BeginExpeditionSessionExt(int32_t expeditionType, Done<InfoReply> completedEvent,
                                                   Failed failedEvent) {
    // Only the type is set on this object; it exists to carry the request's parameter and is never
    // stored.
    auto asked = std::make_shared<UserExpedition>();
    asked->expeditionType(expeditionType);
    auto step = [](const Ptr<InfoReply>& r) {
        // Only a stored run is replaced: before the first full load the view asks for that.
        if (!r || !r->obj() || !StoredRun()) return;
        DataManage::Current().AccInfo()->expeditionInfo(r->obj());
        r->obj()->RegenSessionCard();
    };
    doAsyncWeb<InfoReply>(getAccountByPath("Expedition/begin_expedition_session"), ParamHelper::getObjectParam(asked),
                          std::move(completedEvent), std::move(failedEvent), true, step);
}

void HttpUserExpedition::BeginExpeditionBattle(Done<BattleReply> completedEvent, Failed failedEvent) {
    // This pointer is held through both requests, so the battle stays tied to the stage chosen
    // here even if another run is stored before the reply.
    const Ptr<ExpeditionSession> stage = LastStage();
    if (!stage) return;
    // Decided now: a stage that has its opponent's record is fought as stored.
    const bool hadRecord = !stage->battleRecord().empty();
    // Copied because the callback below holds no pointer to this object, which may be destroyed
    // before the clock answers.
    const bool dealView = IsDealView();
    GetSystemTime(
        [stage, hadRecord, dealView, completedEvent, failedEvent](const Ptr<RespBase>& clock) {
            if (!clock || !clock->isSuccess()) return;
            auto asked = std::make_shared<ExpeditionBattleSession>();
            asked->clientBeginTime(DateTimeHelper::ParseNow());
            asked->serverTime(clock->time());
            auto step = [stage, hadRecord](const Ptr<BattleReply>& r) {
                if (!r || !r->obj()) return;
                const Ptr<ExpeditionBattleSession>& battle = r->obj();
                if (hadRecord) {
                    // The stage in the reply is ignored, so a repeated fight uses the same stored
                    // opponent record.
                    battle->battleSession(stage);
                    return;
                }
                const Ptr<ExpeditionInfo> stored = StoredRun();
                if (!stored) return;
                // A battle needs its stage: a reply that names none of the stored stages fails (the
                // road reports it as a data error) and leaves the run as it was.
                Ptr<ExpeditionSession> merged =
                    battle->battleSession() ? stored->MaginExpeditionSession(battle->battleSession()) : nullptr;
                if (!merged) throw std::runtime_error("The battle's stage is none of the stored run's");
                // The caller now holds the stored stage itself, so a later change to that stage
                // shows in both places.
                battle->battleSession(merged);
            };
            // A new object: the caller's may be gone by now, and the road keeps its own state.
            HttpUserExpedition next;
            next.IsDealView(dealView);
            next.doAsyncWeb<BattleReply>(next.getAccountByPath("Expedition/get_expedition_battle_info"),
                                         ParamHelper::getObjectParam(asked), completedEvent, failedEvent, true, step);
        },
        failedEvent);
}

// The info object is shared with the caller and changed in place: end time, server time and offset
// are written to it before it is posted, and it must stay untouched until then.
void HttpUserExpedition::FinishExpeditionBattle(const Ptr<ExpeditionBattleInfo>& info, Done<FinishReply> completedEvent,
                                                Failed failedEvent) {
    if (!info) return MissingArgument(failedEvent, "Expedition/finish_expedition_battle");
    // Taken before the clock request so that its wait can be measured. If this reads 1000, the
    // callback reads 1200 and the offset was 30000, then 30200 is posted.
    const int64_t t0 = DateTimeHelper::ParseNow();
    const bool dealView = IsDealView();
    GetSystemTime(
        [info, t0, dealView, completedEvent, failedEvent](const Ptr<RespBase>& clock) {
            if (!clock || !clock->isSuccess()) return;
            info->clientEndTime(DateTimeHelper::ParseNow());
            info->serverTime(clock->time());
            // The battle's own length grows by the clock's round trip.
            info->clientOffsetTime(info->clientOffsetTime() + info->clientEndTime() - t0);
            // The stored run needs both sides: the info tells how the battle went, the reply what
            // the server made of it. If no run is stored any more, the reply still reaches the
            // caller.
            auto step = [info](const Ptr<FinishReply>& r) {
                const Ptr<ExpeditionInfo> stored = StoredRun();
                if (r && r->obj() && stored) stored->FinishExpeditionSession(info, r->obj());
            };
            HttpUserExpedition next;
            next.IsDealView(dealView);
            next.doAsyncWeb<FinishReply>(next.getAccountByPath("Expedition/finish_expedition_battle"),
                                         ParamHelper::getObjectParam(info), completedEvent, failedEvent, true, step);
        },
        failedEvent);
}

void HttpUserExpedition::GotExpeditionReward(Done<RewardReply> completedEvent, Failed failedEvent) {
    // The caller needs to pass no stage, as the stored run applies the reward itself.
    auto step = [](const Ptr<RewardReply>& r) {
        const Ptr<ExpeditionInfo> stored = StoredRun();
        if (r && r->obj() && stored) stored->GotExpeditionReward(r->obj());
    };
    doAsyncWeb<RewardReply>(getAccountByPath("Expedition/got_expedition_reward"), ParamHelper::getBaseParam(0),
                            std::move(completedEvent), std::move(failedEvent), true, step);
}

}  // namespace Zentro::Glimmark::DataEngine
