#pragma once
// A generation-checked handle to a node or component. It reads as gone once the object has really
// been destroyed (at the end of the frame in which Destroy was called; IsBeingDestroyed() tells
// the frame in between); it never dangles.
#include <cstdint>
#include <type_traits>

#include "platform/engine/Object.h"

namespace Platform {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) {  // NOLINT: a pointer converts to its handle
        if (object) {
            slot_ = object->Slot();
            generation_ = object->Generation();
        }
    }
    Ref(T& object) : Ref(&object) {}  // NOLINT
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT

    T* Get() const { return static_cast<T*>(Object::Resolve(slot_, generation_)); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Exists and Destroy has not been called on it.
    bool Alive() const {
        T* p = Get();
        return p && !p->IsBeingDestroyed();
    }

    friend bool operator==(const Ref& a, const Ref& b) = default;

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace Platform
