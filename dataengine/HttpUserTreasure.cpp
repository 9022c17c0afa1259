/*
 * Fetches the chests and opens them, by purchase or for free, and brings the caller's records up
 * to date from the replies. The list reply restarts the chest countdowns through the registered
 * timer manager, if there is one. An opening changes the caller's chest only after a successful
 * reply, and only if the game data has a row for its tid.
 */
#include "dataengine/HttpUserTreasure.h"

#include "dataengine/ITimerManage.h"
#include "dataengine/MissingArgument.h"
#include "dataengine/ParamHelper.h"
#include "model/account/ProviderManage.h"
#include "model/core/ClampToInt32.h"
#include "model/game/DailyDictionary.h"
#include "model/game/GameData.h"

namespace Zentro::Glimmark::DataEngine {

using Model::Ptr;
using Model::TreasureObject;

namespace {

// Null when any link is missing, so the caller needs one check for the whole chain.
Ptr<Model::TreasureInfo> DesignChest(int32_t tid) {
    Model::IDataManage* dm = Model::ProviderManage::SharedInstance()->DataManage();
    Model::GameData* game = dm ? dm->GameInfo() : nullptr;
    const Model::DailyDictionary* daily = game ? game->Daily().get() : nullptr;
    return daily ? daily->TreasureInfos[tid] : nullptr;
}

}  // namespace

void HttpUserTreasure::GetTreasureList(Done<TreasureListReply> completedEvent, Failed failedEvent) {
    auto step = [](const Ptr<TreasureListReply>& r) {
        if (!r || !r->isSuccess() || !r->list()) return;
        if (ITimerManage* timers = ITimerManage::Current()) timers->resetTreasureTimer(r->time(), r->list().get());
    };
    doAsyncWeb<TreasureListReply>(getAccountByPath("Treasure/get_treasure_list"), ParamHelper::getBaseParam(0),
                                  std::move(completedEvent), std::move(failedEvent), true, step);
}

void HttpUserTreasure::BuyTreasureItem(const Ptr<TreasureObject>& obj, bool isFree, Done<ItemsReply> completedEvent,
                                       Failed failedEvent) {
    static const std::string path = "Treasure/buy_treasure_item";
    if (!obj) return MissingArgument(failedEvent, path);
    // A fresh object limits the body to tid and isFree; the purchase count of obj stays out.
    auto req = std::make_shared<TreasureObject>();
    req->tid(obj->tid());
    req->isFree(isFree);
    auto step = [obj](const Ptr<ItemsReply>& r) {
        if (!r || !r->isSuccess()) return;
        if (const Ptr<Model::TreasureInfo> chest = DesignChest(obj->tid())) {
            // Widened before adding: 2147483647 + 1 becomes 2147483648 in 64 bits and is clamped
            // back to 2147483647.
            obj->buyCount(Model::ClampToInt32(int64_t{obj->buyCount()} + 1));
            if (chest->freeTime() >= 1) obj->isFree(false);
        }
        // Outside the row check, so the items are handled for a chest without a row too.
        checkUserItems(r.get(), r->list().get());
    };
    doAsyncWeb<ItemsReply>(getAccountByPath(path), ParamHelper::getObjectParam(req), std::move(completedEvent),
                           std::move(failedEvent), true, step);
}

}  // namespace Zentro::Glimmark::DataEngine
