#pragma once
// What a side destroyed on the board in the current round.
#include <cstdint>

#include "model/core/Event.h"

namespace Zentro::Glimmark {

class IDestroyScore {
public:
    using ChangedEvent = Model::Event<const IDestroyScore&>;

    virtual ~IDestroyScore() = default;

    virtual ChangedEvent& Changed() = 0;
    // Burnt-out groups.
    virtual int32_t Combo() const = 0;
    virtual int32_t GetCellCount(int32_t color) const = 0;
    virtual int32_t GetChainCount(int32_t color) const = 0;
    virtual void Reset() = 0;
};

}  // namespace Zentro::Glimmark
