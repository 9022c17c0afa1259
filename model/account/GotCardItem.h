#pragma once
// A hero that a reply brought.
#include <cstdint>

#include "model/core/Record.h"

namespace Zentro::Glimmark::Model {

class GotCardItem : public ObjectBase {
// isNew: the player did not own the hero before; otherwise subsidyCardSoul soul stones came instead.
#define GotCardItem_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, cardId)                           \
    PROP(bool, isNew)                               \
    PROP(int32_t, subsidyCardSoul)
    GLIM_RECORD(GotCardItem, ObjectBase, GotCardItem_PROPERTIES)

public:
    GotCardItem() = default;
    explicit GotCardItem(int32_t cardId) { this->cardId(cardId); }
};

}  // namespace Zentro::Glimmark::Model
