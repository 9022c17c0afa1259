/*
 * Stores keys in a linear-probing table that grows before it passes half full, so a probe meets a
 * free slot and ends.
 */
#include "model/account/HeldIndex.h"

#include "model/core/KeyHash.h"

namespace Zentro::Glimmark::Model {

void HeldKeys::Clear(size_t expected) {
    // For 20 expected keys this gives 64 slots, since 32 is still below 40.
    size_t size = 16;
    while (size < expected * 2) size *= 2;
    slots_.assign(size, Slot{});
    used_ = 0;
}

size_t HeldKeys::SlotOf(uint64_t key) const {
    const size_t mask = slots_.size() - 1;
    size_t i = IdHash(key) & mask;
    while (slots_[i].used && slots_[i].key != key) i = (i + 1) & mask;
    return i;
}

uint32_t HeldKeys::Get(uint64_t key) const {
    // A table never filled has no slots to probe.
    if (slots_.empty()) return kNone;
    const Slot& s = slots_[SlotOf(key)];
    return s.used ? s.value : kNone;
}

void HeldKeys::Set(uint64_t key, uint32_t value) {
    if ((used_ + 1) * 2 > slots_.size()) Grow();
    Slot& s = slots_[SlotOf(key)];
    if (!s.used) {
        s.used = true;
        s.key = key;
        ++used_;
    }
    s.value = value;
}

void HeldKeys::Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
    const size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
        if (!s.used) continue;
        // Positions depend on the mask, so entries are placed anew; their keys are already
        // distinct.
        size_t i = IdHash(s.key) & mask;
        while (slots_[i].used) i = (i + 1) & mask;
        slots_[i] = s;
    }
}

}  // namespace Zentro::Glimmark::Model
