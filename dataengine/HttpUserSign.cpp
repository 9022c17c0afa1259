/*
 * Sends the two check-in requests. For the daily one it also passes a step that, on success, marks
 * the caller's record and hands the received items to checkUserItems.
 */
#include "dataengine/HttpUserSign.h"

#include "dataengine/ParamHelper.h"

namespace Zentro::Glimmark::DataEngine {

using Model::Ptr;

void HttpUserSign::GetSignInfo(Done<SignReply> completedEvent, Failed failedEvent) {
    doAsyncWeb<SignReply>(getAccountByPath("Sign/get_sign_info"), ParamHelper::getBaseParam(0),
                          std::move(completedEvent), std::move(failedEvent));
}

void HttpUserSign::UserDailySign(const Ptr<Model::SignInfo>& info, Done<ItemsReply> completedEvent,
                                 Failed failedEvent) {
    // The captured pointer keeps the record alive until the reply, and a refusal leaves it
    // unmarked.
    auto step = [info](const Ptr<ItemsReply>& r) {
        if (!r || !r->isSuccess() || !info) return;
        info->isTodaySign(true);
        checkUserItems(r.get(), r->list().get());
    };
    doAsyncWeb<ItemsReply>(getAccountByPath("Sign/user_daily_sign"), ParamHelper::getBaseParam(0),
                           std::move(completedEvent), std::move(failedEvent), true, step);
}

}  // namespace Zentro::Glimmark::DataEngine
