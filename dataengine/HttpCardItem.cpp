/*
 * Builds the bodies of the two equipment requests and hands them to doAsyncWeb with the caller's
 * success and failure delegates. The short StrengCardItem overload goes through the long one.
 */
#include "dataengine/HttpCardItem.h"

#include "dataengine/ParamHelper.h"
#include "model/core/ClampToInt32.h"

namespace Zentro::Glimmark::DataEngine {

using Model::Ptr;

void HttpCardItem::StrengCardItem(const Ptr<Model::CardItem>& info, int32_t level,
                                  HttpCompletedEventHandler<StrengReply> completedEvent, Failed failedEvent) {
    // A new record carries the two ids and the target level, so the caller's item is left as it
    // was. With a null info the request still goes out, with none of the three set.
    auto body = std::make_shared<Model::CardItem>();
    if (info) {
        body->cardId(info->cardId());
        body->itemId(info->itemId());
        // Added in 64 bits before narrowing: strengLv 2147483647 plus level 1 gives 2147483648
        // here, which would overflow in 32.
        body->strengLv(Model::ClampToInt32(int64_t{info->strengLv()} + level));
    }
    doAsyncWeb<StrengReply>(getAccountByPath("Streng/streng_card_item"), ParamHelper::getObjectParam(body, false),
                            std::move(completedEvent), std::move(failedEvent));
}

void HttpCardItem::StrengCardItem(const Ptr<Model::CardItem>& info,
                                  HttpCompletedEventHandler<StrengReply> completedEvent, Failed failedEvent) {
    StrengCardItem(info, 1, std::move(completedEvent), std::move(failedEvent));
}

void HttpCardItem::EnchantCardItem(const Ptr<Model::EnchantInfo>& info,
                                   HttpCompletedEventHandler<Model::RespBase> completedEvent, Failed failedEvent) {
    doAsyncWeb<Model::RespBase>(getAccountByPath("Streng/enchant_card_item"), ParamHelper::getObjectParam(info, false),
                                std::move(completedEvent), std::move(failedEvent));
}

}  // namespace Zentro::Glimmark::DataEngine
