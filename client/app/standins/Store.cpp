/*
 * Remembers the shop and titles the view after it.
 */
#include "client/app/standins/Store.h"

#include <utility>

using Zentro::Glimmark::Model::ShopType;

void Store::SetupShop(ShopType type) {
    static constexpr std::pair<ShopType, const char*> titles[] = {
        {ShopType::stNormal, "商店"},         {ShopType::stGnome, "地精商店"},     {ShopType::stPvp, "竞技场商店"},
        {ShopType::stExpedition, "远征商店"}, {ShopType::stVacant, "神秘商店"},
    };
    // Stored before the title check, so shopType() is right even for a view without a title.
    shopType_ = type;
    if (!Title) return;
    // The default for a type without a row, such as stNone.
    Title->text("商店");
    for (const auto& [shop, title] : titles)
        if (shop == type) Title->text(title);
}
