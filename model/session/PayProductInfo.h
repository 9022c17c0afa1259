#pragma once
// A pay product with the kind of its free gift.
#include "model/core/Reflection.h"
#include "model/data/Enumerations.h"
#include "model/game/DailyRecords.h"

namespace Zentro::Glimmark::Model {

struct PayProductInfo {
    GiveType giveType = GiveType::gtNone;
    Ptr<PayProduct> product;
};

}  // namespace Zentro::Glimmark::Model
