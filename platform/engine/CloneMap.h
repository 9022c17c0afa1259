#pragma once
// What a clone passes to each copied component so that its handles into the copied subtree point
// at the copies; handles to objects outside the subtree stay as they were.
#include <unordered_map>

#include "platform/engine/Ref.h"

namespace Platform {

class CloneMap {
public:
    void Add(const Object& original, Object& copy) { map_[&original] = &copy; }

    Object* Find(const Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }

    template <class T>
    void Remap(Ref<T>& ref) const {
        if (Object* copy = Find(ref.Get())) ref = Ref<T>(static_cast<T*>(copy));
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace Platform
