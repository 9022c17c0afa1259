#pragma once
// An item and a count outside the inventory: a reply's rewards, the costs and needs a view lists.
#include <cstdint>

#include "model/core/Record.h"
#include "model/data/IItemInfo.h"

namespace Zentro::Glimmark::Model {

class ComItem : public ObjectBase, public IItemInfo {
// isCritical is set by the server and not read by the client.
#define ComItem_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, itemCount)                    \
    PROP(int32_t, itemId)                       \
    PROP(bool, isCritical)                      \
    PROP(bool, isNewCard)
    GLIM_RECORD(ComItem, ObjectBase, ComItem_PROPERTIES)

public:
    PropertyChangedEvent& PropertyChanged() override { return ObjectBase::PropertyChanged(); }
};

}  // namespace Zentro::Glimmark::Model
