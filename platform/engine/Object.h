#pragma once
// Base of nodes and components: a unique id and a slot in the process-wide object table, which is
// what makes generation-checked handles (Ref.h) cheap. Main thread only.
#include <cstdint>
#include <vector>

namespace Platform {

class Object;

namespace detail {
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
// Constant-initialised, so handles resolve before and after any engine exists.
extern constinit std::vector<ObjectSlot> gObjectSlots;
}  // namespace detail

class Object {
public:
    Object();
    // A copy is a new object: new id, new slot.
    Object(const Object&);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int32_t InstanceId() const { return id_; }
    // Set from the moment Destroy is called; the object itself goes at the end of that frame.
    bool IsBeingDestroyed() const { return destroying_; }

    uint32_t Slot() const { return slot_; }
    uint32_t Generation() const { return generation_; }

    static Object* Resolve(uint32_t slot, uint32_t generation) {
        if (slot >= detail::gObjectSlots.size()) return nullptr;
        const detail::ObjectSlot& s = detail::gObjectSlots[slot];
        return s.generation == generation ? s.object : nullptr;
    }

protected:
    friend class Engine;
    bool destroying_ = false;

private:
    void Register();

    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    int32_t id_ = 0;
};

}  // namespace Platform
