// The shop operations.
#include "model/data/ReqShopItem.h"
#include "tools/devserver/OpTable.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

std::string BuyShopItem(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<ReqShopItem>(request);
    Ptr<GDShopItem> row;
    if (w.design->ShopItems()) {
        for (const auto& s : *w.design->ShopItems()) {
            if (s->shopType() != asked->shopType()) continue;
            std::string ids = "," + s->items() + ",";
            if (ids.find("," + std::to_string(asked->itemId()) + ",") != std::string::npos) row = s;
        }
    }
    if (!row || asked->itemId() <= 0) return w.DataFailure(RespBase::ParamError, "No such goods");
    auto user = p.acc->UserInfo();
    auto delta = Delta(p.userId);
    const int32_t price = row->price();
    switch (row->priceType()) {
        case 1:
            if (user->coin() < price) return w.DesignFailure(402);
            user->coin(user->coin() - price);
            delta->coin(-price);
            break;
        case 2:
            if (user->crystal() < price) return w.DesignFailure(403);
            user->crystal(user->crystal() - price);
            delta->crystal(-price);
            break;
        case 3:
            if (user->honor() < price) return w.DesignFailure(407);
            user->honor(user->honor() - price);
            delta->honor(-price);
            break;
        default: return w.DataFailure(RespBase::ServerError, "The goods have no price");
    }
    Ptr<UserItem> bought = GiveItem(*p.acc, p.userId, asked->itemId(), row->itemCount());
    auto reply = ListReply(std::make_shared<List<Ptr<UserItem>>>(1, bought));
    reply->modData()->UserInfo(delta);
    reply->modData()->UserItems(std::make_shared<List<Ptr<UserItem>>>(1, bought));
    return w.Write(reply);
}

}  // namespace

void AddShopOps(OpTable& table) { table.Game("Shop/buy_shop_item", BuyShopItem); }

}  // namespace Zentro::Glimmark::DevServer
