#pragma once
// The held records of one account list by their match keys, for the delta merge: built when the
// merge first looks into the list, so a delta of n records costs n lookups instead of n searches.
// The first record in list order wins for keys that several records share. The index follows the
// merge's own inserts and removals; when the list changed otherwise (a view told of a change
// changed it), it is built again before the next lookup.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "model/core/ObservableCollection.h"
#include "model/core/TypeOf.h"

namespace Zentro::Glimmark::Model {

// Keys to a number, by open addressing over the seeded id hash (the keys come from replies). A key
// once set keeps its slot; setting it to kNone forgets its value.
class HeldKeys {
public:
    static constexpr uint32_t kNone = UINT32_MAX;

    void Clear(size_t expected);
    uint32_t Get(uint64_t key) const;
    void Set(uint64_t key, uint32_t value);

private:
    struct Slot {
        uint64_t key = 0;
        uint32_t value = kNone;
        bool used = false;
    };
    size_t SlotOf(uint64_t key) const;  // the key's slot, or the free one where it would go
    void Grow();

    std::vector<Slot> slots_;  // a power of two, at most half used
    size_t used_ = 0;
};

template <class Rec>
class HeldIndex {
public:
    using Held = ObservableCollection<Ptr<Rec>>;
    using KeysOf = uint64_t (*)(const Rec&);

    HeldIndex(Ptr<Held> held, KeysOf keysOf) : held_(std::move(held)), keysOf_(keysOf) {}

    Held& held() { return *held_; }

    // The first held record with these keys, or null.
    Ptr<Rec> Find(uint64_t keys) {
        if (!current_ || held_->Version() != version_) Build();
        const uint32_t first = keys_.Get(keys);
        return first == HeldKeys::kNone ? nullptr : records_[first].record;
    }
    // Removes the record that Find gave for these keys.
    void Remove(uint64_t keys, const Ptr<Rec>& record) {
        const int32_t at = PositionOf(record);
        if (at < 0) return;  // a view took it out meanwhile
        held_->RemoveAt(at);
        if (!Followed()) return;
        const uint32_t first = keys_.Get(keys);
        if (first != HeldKeys::kNone && records_[first].record == record)
            keys_.Set(keys, records_[first].next);
        else
            current_ = false;
    }
    // Puts a record whose keys no held record has at the front or the back.
    void Put(const Ptr<Rec>& record, bool first) {
        if (first)
            held_->Insert(0, record);
        else
            held_->Add(record);
        if (!Followed()) return;
        keys_.Set(keysOf_(*record), static_cast<uint32_t>(records_.size()));
        records_.push_back({record, HeldKeys::kNone});
    }

private:
    struct Entry {
        Ptr<Rec> record;  // kept alive while the merge holds on to it
        uint32_t next;    // the next held record with the same keys, in list order
    };

    // Whether the list changed by the merge's one step alone since the index last saw it.
    bool Followed() {
        current_ = current_ && held_->Version() == version_ + 1;
        version_ = held_->Version();
        return current_;
    }
    void Build() {
        const std::span<const Ptr<Rec>> items = held_->Items();
        keys_.Clear(items.size());
        records_.clear();
        records_.reserve(items.size());
        for (size_t i = items.size(); i-- > 0;) {  // from the back, so the first record ends up in front
            if (!items[i]) continue;
            const uint64_t keys = keysOf_(*items[i]);
            records_.push_back({items[i], keys_.Get(keys)});
            keys_.Set(keys, static_cast<uint32_t>(records_.size() - 1));
        }
        version_ = held_->Version();
        current_ = true;
    }
    // Searched from both ends: no more steps than the removal that follows moves records.
    int32_t PositionOf(const Ptr<Rec>& record) const {
        const std::span<const Ptr<Rec>> items = held_->Items();
        for (size_t front = 0, back = items.size(); front < back; ++front) {
            if (items[front] == record) return static_cast<int32_t>(front);
            if (items[--back] == record) return static_cast<int32_t>(back);
        }
        return -1;
    }

    Ptr<Held> held_;  // kept alive: a view may drop a hero's list meanwhile
    KeysOf keysOf_;
    HeldKeys keys_;  // keys -> the first of records_
    std::vector<Entry> records_;
    uint64_t version_ = 0;
    bool current_ = false;
};

}  // namespace Zentro::Glimmark::Model
