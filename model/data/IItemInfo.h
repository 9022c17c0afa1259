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

// In a record class that implements IItemInfo and declares PROP(int32_t, itemId) and
// PROP(int32_t, itemCount): answers the interface's event and isNewCard with the record's own.
#define GLIM_ITEM_INFO_FORWARDS                                                          \
    ::Zentro::Glimmark::Model::ObjectBase::PropertyChangedEvent& PropertyChanged() {     \
        return ::Zentro::Glimmark::Model::ObjectBase::PropertyChanged();                 \
    }                                                                                    \
    bool isNewCard() const { return ::Zentro::Glimmark::Model::ModelBase::isNewCard(); } \
    void isNewCard(const bool& value) { ::Zentro::Glimmark::Model::ModelBase::isNewCard(value); }
