/*
 * Gives each object an id and a slot in a shared table, through which handles find it. Freed slots
 * are reused, and a generation number per slot tells the new tenant from the old.
 */
#include "platform/engine/Object.h"

namespace Platform {

namespace detail {
constinit std::vector<ObjectSlot> gObjectSlots;
}  // namespace detail

namespace {
constinit std::vector<uint32_t> gFreeSlots;
constinit int32_t gNextId = 1;
}  // namespace

Object::Object() { Register(); }

// Takes nothing from the source, so a copy of an object being destroyed starts unmarked.
Object::Object(const Object&) { Register(); }

void Object::Register() {
    id_ = gNextId++;
    if (!gFreeSlots.empty()) {
        slot_ = gFreeSlots.back();
        gFreeSlots.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(detail::gObjectSlots.size());
        detail::gObjectSlots.emplace_back();
    }
    // Taken after the table may have grown, since growth moves the slots and would leave an
    // earlier reference dangling.
    detail::ObjectSlot& s = detail::gObjectSlots[slot_];
    s.object = this;
    generation_ = s.generation;
}

Object::~Object() {
    // Raising the generation cuts off old handles: one holding slot 4, generation 1 no longer
    // matches once the slot is at 2, whoever uses it next.
    detail::ObjectSlot& s = detail::gObjectSlots[slot_];
    s.object = nullptr;
    // Generation 0 is the null handle's, so it is never handed out.
    if (++s.generation == 0) s.generation = 1;
    gFreeSlots.push_back(slot_);
}

}  // namespace Platform
