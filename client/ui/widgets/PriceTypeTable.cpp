/*
 * Ties each currency to its names through one constant row list that both lookups scan. Reading a
 * player's amount goes through a separate switch instead, so a new currency needs a row as well as
 * a case there.
 */
#include "client/ui/widgets/PriceTypeTable.h"

#include <array>

using Zentro::Glimmark::Model::PriceType;
using Zentro::Glimmark::Model::UserDetail;

namespace {

constexpr std::array<PriceTypeTable::Row, 7> kRows{{
    {PriceType::ptNone, "ptNone", ""},
    {PriceType::ptCoin, "ptCoin", "coin"},
    {PriceType::ptCrystal, "ptCrystal", "crystal"},
    {PriceType::ptHonor, "ptHonor", "honor"},
    {PriceType::ptExpedition, "ptExpedition", "expedition"},
    {PriceType::ptBread, "ptBread", "bread"},
    {PriceType::ptVacant, "ptVacant", "vacant"},
}};

}  // namespace

const PriceTypeTable::Row* PriceTypeTable::Find(PriceType type) {
    // The result points into a constant list with static storage, so callers may keep it as long
    // as they like.
    for (const Row& row : kRows)
        if (row.type == type) return &row;
    return nullptr;
}

bool PriceTypeTable::IsCurrencyProperty(std::string_view property) {
    // The ptNone row has no property name, so without this check an empty name would match it and
    // pass for a currency.
    if (property.empty()) return false;
    for (const Row& row : kRows)
        if (row.property == property) return true;
    return false;
}

std::optional<int64_t> PriceTypeTable::PlayerValue(const UserDetail& player, PriceType type) {
    switch (type) {
        case PriceType::ptCoin: return player.coin();
        case PriceType::ptCrystal: return player.crystal();
        case PriceType::ptHonor: return player.honor();
        case PriceType::ptExpedition: return player.expedition();
        case PriceType::ptBread: return player.bread();
        case PriceType::ptVacant: return player.vacant();
        case PriceType::ptNone: break;
    }
    return std::nullopt;
}
