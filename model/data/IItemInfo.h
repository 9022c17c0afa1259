#pragma once
// Any item entry with a count, as reward lists, the bag and the shops show it.
#include <cstdint>

#include "model/core/ObjectBase.h"

namespace Zentro::Glimmark::Model {

class IItemInfo {
public:
    virtual ~IItemInfo() = default;
    virtual ObjectBase::PropertyChangedEvent& PropertyChanged() = 0;
    virtual int32_t itemId() const = 0;
    virtual void itemId(const int32_t& value) = 0;
    virtual int32_t itemCount() const = 0;
    virtual void itemCount(const int32_t& value) = 0;
    virtual bool isNewCard() const = 0;
    virtual void isNewCard(const bool& value) = 0;
};

}  // namespace Zentro::Glimmark::Model
