#pragma once
// A hero's ability score (combat power) from its level, star, quality, skill points and equipment,
// weighted by the server-tunable constants.
#include <atomic>
#include <cstdint>

#include "model/account/IDataManage.h"
#include "model/account/UserCard.h"

namespace Zentro::Glimmark::Model {

class CardAbility {
public:
    // Every instance reads through the service the latest one was made with.
    explicit CardAbility(IDataManage* dataManage);

    // The score truncated toward zero, clamped to the int range (NaN gives 0); 0 without the
    // constants, or for a hero wearing equipment without the item data.
    int32_t CelCardAbility(const UserCard* card, int32_t skillPoint) const;

private:
    static std::atomic<IDataManage*> dataManage_;
};

}  // namespace Zentro::Glimmark::Model
