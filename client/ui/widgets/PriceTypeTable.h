#pragma once
// The game's currencies as the widgets see them: each one's member name (how icon lists name
// their pictures) and the property of the player's detail that holds the player's amount.
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/account/UserDetail.h"
#include "model/data/Enumerations.h"

class PriceTypeTable {
public:
    struct Row {
        Zentro::Glimmark::Model::PriceType type;
        std::string_view memberName;
        // Empty for ptNone, which no amount of the player's stands for.
        std::string_view property;
    };

    // Null for a value that is no currency.
    static const Row* Find(Zentro::Glimmark::Model::PriceType type);
    // Whether `property` is the detail property of some currency (cheap; any thread).
    static bool IsCurrencyProperty(std::string_view property);
    // The player's amount of the currency; nothing for ptNone and for values that are none.
    static std::optional<int64_t> PlayerValue(const Zentro::Glimmark::Model::UserDetail& player,
                                              Zentro::Glimmark::Model::PriceType type);
};
