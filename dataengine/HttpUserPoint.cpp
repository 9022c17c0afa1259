/*
 * Sends the point purchases, and for some of them brings local state in line when the server
 * agrees. Energy, coins and bread need no step of their own here. Skill points are filled up in
 * the account's user record, and both arena calls stop the cool-down through EndPvpCountdown.
 */
#include "dataengine/HttpUserPoint.h"

#include "dataengine/DataManage.h"
#include "dataengine/ParamHelper.h"
#include "dataengine/TimerManager.h"

namespace Zentro::Glimmark::DataEngine {

using Model::Ptr;
using Model::RespBase;

void HttpUserPoint::BuyUserEngery(Done<RespBase> completedEvent, Failed failedEvent) {
    doAsyncWeb<RespBase>(getAccountByPath("Point/buy_user_engery"), ParamHelper::getBaseParam(0),
                         std::move(completedEvent), std::move(failedEvent));
}

void HttpUserPoint::BuyUserSkill(Done<RespBase> completedEvent, Failed failedEvent) {
    auto step = [](const Ptr<RespBase>& r) {
        if (!r || !r->isSuccess()) return;
        // The account is looked up when the reply arrives, not when the request is sent, and a
        // missing user record is skipped. With 3 points left of a maximum of 20, the record goes
        // to 20.
        if (Model::UserDetail* user = DataManage::Current().AccInfo()->UserInfo().get())
            user->skillPt(user->maxSkillPt());
    };
    doAsyncWeb<RespBase>(getAccountByPath("Point/buy_user_skill"), ParamHelper::getBaseParam(0),
                         std::move(completedEvent), std::move(failedEvent), true, step);
}

// A count of 3 makes one request carrying 3, not three requests. The count is passed on as it is.
void HttpUserPoint::BuyUserCoin(int32_t count, Done<ComItemsReply> completedEvent, Failed failedEvent) {
    doAsyncWeb<ComItemsReply>(getAccountByPath("Point/buy_user_coin"), ParamHelper::getBaseParam(count),
                              std::move(completedEvent), std::move(failedEvent));
}

void HttpUserPoint::BuyUserBread(Done<RespBase> completedEvent, Failed failedEvent) {
    doAsyncWeb<RespBase>(getAccountByPath("Point/buy_user_bread"), ParamHelper::getBaseParam(0),
                         std::move(completedEvent), std::move(failedEvent));
}

void HttpUserPoint::BuyUserPvp(Done<RespBase> completedEvent, Failed failedEvent) {
    EndPvpCountdown("Point/buy_user_pvp", std::move(completedEvent), std::move(failedEvent));
}

void HttpUserPoint::ResetUserPvp(Done<RespBase> completedEvent, Failed failedEvent) {
    EndPvpCountdown("Point/reset_user_pvp", std::move(completedEvent), std::move(failedEvent));
}

void HttpUserPoint::EndPvpCountdown(const char* path, Done<RespBase> completedEvent, Failed failedEvent) {
    auto step = [](const Ptr<RespBase>& r) {
        // The countdown is removed only on success; after a refusal it keeps running.
        if (r && r->isSuccess()) TimerManager::SharedInstance().RemoveTimerTick(LastTimeType::lttPvp, 0);
    };
    doAsyncWeb<RespBase>(getAccountByPath(path), ParamHelper::getBaseParam(0), std::move(completedEvent),
                         std::move(failedEvent), true, step);
}

}  // namespace Zentro::Glimmark::DataEngine
