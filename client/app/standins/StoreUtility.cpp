/*
 * Finds the function behind a shop by searching a small constant table.
 */
#include "client/app/standins/StoreUtility.h"

#include <utility>

using Zentro::Glimmark::Model::FunctionType;
using Zentro::Glimmark::Model::ShopType;

FunctionType StoreUtility::ParseFunctionType(ShopType type) {
    static constexpr std::pair<ShopType, FunctionType> table[] = {
        {ShopType::stNormal, FunctionType::ftNormalShop},         {ShopType::stGnome, FunctionType::ftGnomeShop},
        {ShopType::stPvp, FunctionType::ftPvpShop},               {ShopType::stExpedition, FunctionType::ftExpeditionShop},
        {ShopType::stVacant, FunctionType::ftVacantShop},
    };
    for (const auto& [shop, function] : table)
        if (shop == type) return function;
    // Reached by stNone and by any value without a row, such as a cast 9, so callers get ftNone
    // instead of an error.
    return FunctionType::ftNone;
}
