// The treasure operations: a chest with a free time opens for free once that time has passed since
// its last free opening, at most its free maximum of times; otherwise it is bought at its design
// price. Each opening gives the first item of every drop row that applies, at its least count.
#include <sstream>

#include "model/session/TreasureObject.h"
#include "tools/devserver/OpTable.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

constexpr int64_t kSecondMs = 1000;

// A chest with no entry in `freeOpenings` counts as opened zero times, so a new player qualifies;
// a row whose free time is 0 never does. With a free maximum of 5, a count of 4 still passes and a
// count of 5 does not.
bool FreeLeft(const Player& p, const GDTreasureInfo& row) {
    auto used = p.freeOpenings.find(row.tid());
    return row.freeTime() > 0 && (used == p.freeOpenings.end() || used->second < row.freeMax());
}

// The chest as the player sees it now (made at first sight).
Ptr<TreasureObject> ChestOf(const World& w, Player& p, const GDTreasureInfo& row) {
    // `chest` refers to the map's own slot, which `operator[]` creates as null, so the assignment
    // below stores the new chest and later calls get the same object back.
    Ptr<TreasureObject>& chest = p.chests[row.tid()];
    if (!chest) {
        chest = std::make_shared<TreasureObject>();
        chest->tid(row.tid());
        chest->isFree(FreeLeft(p, row));
        chest->oldPrice(row.price());
        chest->nowPrice(row.price());
    }
    const int64_t now = w.clock();
    // Design times are in seconds and the clock is in milliseconds: a free time of 600 puts the
    // next opening 600000 ms after the last free one.
    const int64_t nextFree = chest->treasureTime() + row.freeTime() * kSecondMs;
    // Once set, the flag stays until a free opening clears it, so unused waiting time does not add
    // up to several openings.
    if (!chest->isFree() && FreeLeft(p, row) && now >= nextFree) chest->isFree(true);
    if (chest->isFree()) {
        chest->lastFreeSecond(0);
    } else if (FreeLeft(p, row)) {
        // Rounded up, so a chest that is still closed never shows 0: 1 ms left gives (1 + 999) /
        // 1000 = 1.
        chest->lastFreeSecond(static_cast<int32_t>((nextFree - now + kSecondMs - 1) / kSecondMs));
    } else {
        // -1 tells that no free opening is to be waited for: the row has no free time, or its
        // maximum is used up.
        chest->lastFreeSecond(-1);
    }
    return chest;
}

std::string TreasureList(World& w, Player& p, const WireRequest&) {
    auto list = std::make_shared<List<Ptr<TreasureObject>>>();
    if (w.design->TreasureInfos())
        for (const auto& row : *w.design->TreasureInfos()) list->push_back(ChestOf(w, p, *row));
    return w.Write(ListReply(std::move(list)));
}

// "10001,10002" gives 10001. Both exceptions of `std::stoi`, for no number and for one out of
// range, derive from `std::logic_error`, so such text and an empty list give 0, which the caller
// skips.
int32_t FirstItem(const std::string& items) {
    std::stringstream in(items);
    std::string first;
    std::getline(in, first, ',');
    try {
        return std::stoi(first);
    } catch (const std::logic_error&) {
        return 0;
    }
}

// All refusals return before a price is taken or an opening counted, so a refused request leaves
// the player's money and counters as they were. Keep new checks above those changes.
std::string BuyTreasureItem(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<TreasureObject>(request);
    Ptr<GDTreasureInfo> row = RowByTid(w.design->TreasureInfos(), asked->tid());
    if (!row) return w.DataFailure(RespBase::ParamError, "No such chest");
    auto user = p.acc->UserInfo();
    if (user->vip() < row->vip()) return w.DesignFailure(ErrorPathType::eptShortVip);
    Ptr<TreasureObject> chest = ChestOf(w, p, *row);
    auto delta = Delta(p.userId);
    if (asked->isFree()) {
        if (!chest->isFree()) return w.DataFailure(RespBase::ParamError, "The chest is not free yet");
        ++p.freeOpenings[row->tid()];
        chest->isFree(false);
        chest->treasureTime(w.clock());
    } else {
        switch (row->priceType()) {
            case 1:
                if (user->coin() < row->price()) return w.DesignFailure(ErrorPathType::eptShortCoin);
                user->coin(user->coin() - row->price());
                // The reply carries the change and not the new balance, hence the negative price.
                delta->coin(-row->price());
                break;
            case 2:
                if (user->crystal() < row->price()) return w.DesignFailure(ErrorPathType::eptShortCrystal);
                user->crystal(user->crystal() - row->price());
                delta->crystal(-row->price());
                break;
            default: return w.DataFailure(RespBase::ServerError, "The chest has no price");
        }
    }
    chest->buyCount(chest->buyCount() + 1);

    auto given = std::make_shared<List<Ptr<UserItem>>>();
    if (!asked->isFree() && row->buyItem() > 0 && row->itemCount() > 0)
        given->push_back(GiveItem(*p.acc, p.userId, row->buyItem(), row->itemCount()));
    if (w.design->TreasureItems())
        for (const auto& drop : *w.design->TreasureItems()) {
            // A free opening draws only from the rows marked free.
            if (drop->treasureId() != row->tid() || (asked->isFree() && drop->isFree() != 1)) continue;
            const int32_t itemId = FirstItem(drop->items());
            if (itemId > 0 && drop->itemMinCount() > 0)
                given->push_back(GiveItem(*p.acc, p.userId, itemId, drop->itemMinCount()));
        }
    // Called for its effect only: it works out the countdown again after the opening, so the
    // stored chest is up to date.
    ChestOf(w, p, *row);
    auto reply = ListReply(given);
    if (!asked->isFree()) reply->modData()->UserInfo(delta);
    if (!given->empty()) reply->modData()->UserItems(given);
    return w.Write(reply);
}

}  // namespace

void AddTreasureOps(OpTable& table) {
    table.Game("Treasure/get_treasure_list", TreasureList);
    table.Game("Treasure/buy_treasure_item", BuyTreasureItem);
}

}  // namespace Zentro::Glimmark::DevServer
