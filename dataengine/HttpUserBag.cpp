#include "dataengine/HttpUserBag.h"

#include "dataengine/DataManage.h"
#include "dataengine/ParamHelper.h"

namespace Zentro::Glimmark::DataEngine {

using Model::Ptr;
using Model::ReqBagItem;

void HttpUserBag::Send(const char* path, const Ptr<ReqBagItem>& body, Done completedEvent, Failed failedEvent) {
    doAsyncWeb<Model::RespBase>(getAccountByPath(path), ParamHelper::getObjectParam(body), std::move(completedEvent),
                                std::move(failedEvent));
}

void HttpUserBag::SaleUserItem(int32_t itemId, int32_t itemCount, Done completedEvent, Failed failedEvent) {
    Send("Bag/sale_user_item", std::make_shared<ReqBagItem>(itemId, itemCount, 0), std::move(completedEvent),
         std::move(failedEvent));
}

void HttpUserBag::SaleUserItems(const Ptr<Model::List<Ptr<Model::UserItem>>>& items, Done completedEvent,
                                Failed failedEvent) {
    doAsyncWeb<Model::RespBase>(getAccountByPath("Bag/sale_user_items"), ParamHelper::getObjectParam(items),
                                std::move(completedEvent), std::move(failedEvent));
}

void HttpUserBag::MixUserItem(int32_t mixItemId, int32_t mixCount, Done completedEvent, Failed failedEvent) {
    Send("Bag/mix_user_item", std::make_shared<ReqBagItem>(mixItemId, mixCount, 0), std::move(completedEvent),
         std::move(failedEvent));
}

void HttpUserBag::MixItemDebris(int32_t itemId, int32_t itemCount, Done completedEvent, Failed failedEvent) {
    Send("Bag/mix_item_debris", std::make_shared<ReqBagItem>(itemId, itemCount, 0), std::move(completedEvent),
         std::move(failedEvent));
}

void HttpUserBag::UseUserItem(int32_t itemId, int32_t itemCount, int32_t toId, Done completedEvent,
                              Failed failedEvent) {
    Send("Bag/use_user_item", std::make_shared<ReqBagItem>(itemId, itemCount, toId), std::move(completedEvent),
         std::move(failedEvent));
}

void HttpUserBag::UseCardItems(const Ptr<Model::List<Ptr<ReqBagItem>>>& items, Done completedEvent,
                               Failed failedEvent) {
    if (items) {
        const int32_t userId = DataManage::Current().UserId();
        for (const auto& item : *items)
            if (item) item->userId(userId);
    }
    doAsyncWeb<Model::RespBase>(getAccountByPath("Bag/use_card_items"), ParamHelper::getObjectParam(items),
                                std::move(completedEvent), std::move(failedEvent));
}

void HttpUserBag::OpenItemGift(int32_t giftId, int32_t selectId, HttpCompletedEventHandler<ItemsReply> completedEvent,
                               Failed failedEvent) {
    auto mark = [](const Ptr<ItemsReply>& r) {
        if (r) checkUserItems(r.get(), r->list().get());
    };
    doAsyncWeb<ItemsReply>(getAccountByPath("Bag/open_item_gift"),
                           ParamHelper::getObjectParam(std::make_shared<ReqBagItem>(giftId, 0, selectId)),
                           std::move(completedEvent), std::move(failedEvent), true, mark);
}

}  // namespace Zentro::Glimmark::DataEngine
