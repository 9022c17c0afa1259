#pragma once
// Any hero, as the hero heads and pickers show it (an owned hero or a friend's helper).
#include <cstdint>

#include "model/core/ObjectBase.h"

namespace Zentro::Glimmark::Model {

class ICard {
public:
    virtual ~ICard() = default;
    virtual ObjectBase::PropertyChangedEvent& PropertyChanged() = 0;
    virtual int32_t cardId() const = 0;
    virtual int32_t qualityId() const = 0;
    virtual int32_t star() const = 0;
    virtual int32_t cardLv() const = 0;
};

}  // namespace Zentro::Glimmark::Model
