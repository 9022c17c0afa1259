#pragma once
// The list type of player state: every change goes through four overridable hooks and raises
// CollectionChanged plus the "Count" / "Item[]" notices, so views can redraw what a reply changed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/core/ChangeEvents.h"
#include "model/core/Errors.h"
#include "model/core/Event.h"
#include "model/core/Format.h"
#include "model/core/TypeOf.h"

namespace Zentro::Glimmark::Model {

enum class NotifyCollectionChangedAction : int32_t { Add = 0, Remove = 1, Replace = 2, Move = 3, Reset = 4 };

template <class T>
class NotifyCollectionChangedEventArgs {
public:
    using Action = NotifyCollectionChangedAction;

    // Reset.
    static NotifyCollectionChangedEventArgs ForAction(Action action) {
        if (action != Action::Reset) throw ArgumentError("WrongActionForCtor", "action");
        return NotifyCollectionChangedEventArgs(action);
    }
    // Add, Remove; Reset only with a null item and index -1.
    static NotifyCollectionChangedEventArgs ForItem(Action action, const T& item, int32_t index) {
        if (action == Action::Reset) {
            if (item != T{}) throw ArgumentError("ResetActionRequiresNullItem", "action");
            if (index != -1) throw ArgumentError("ResetActionRequiresIndexMinus1", "action");
            return NotifyCollectionChangedEventArgs(action);
        }
        if (action != Action::Add && action != Action::Remove)
            throw ArgumentError("MustBeResetAddOrRemoveActionForCtor", "action");
        NotifyCollectionChangedEventArgs e(action);
        if (action == Action::Add) {
            e.newItems_ = std::vector<T>{item};
            e.newStartingIndex_ = index;
        } else {
            e.oldItems_ = std::vector<T>{item};
            e.oldStartingIndex_ = index;
        }
        return e;
    }
    static NotifyCollectionChangedEventArgs ForReplace(Action action, const T& newItem, const T& oldItem,
                                                       int32_t index) {
        if (action != Action::Replace) throw ArgumentError("WrongActionForCtor", "action");
        NotifyCollectionChangedEventArgs e(action);
        e.newItems_ = std::vector<T>{newItem};
        e.oldItems_ = std::vector<T>{oldItem};
        e.newStartingIndex_ = e.oldStartingIndex_ = index;
        return e;
    }
    static NotifyCollectionChangedEventArgs ForMove(Action action, const T& item, int32_t index, int32_t oldIndex) {
        if (action != Action::Move) throw ArgumentError("WrongActionForCtor", "action");
        if (index < 0) throw ArgumentError("IndexCannotBeNegative", "index");
        NotifyCollectionChangedEventArgs e(action);
        e.newItems_ = std::vector<T>{item};
        e.oldItems_ = std::vector<T>{item};
        e.newStartingIndex_ = index;
        e.oldStartingIndex_ = oldIndex;
        return e;
    }

    Action action() const { return action_; }
    // Null when the change has no such items.
    const std::vector<T>* NewItems() const { return newItems_ ? &*newItems_ : nullptr; }
    const std::vector<T>* OldItems() const { return oldItems_ ? &*oldItems_ : nullptr; }
    int32_t NewStartingIndex() const { return newStartingIndex_; }
    int32_t OldStartingIndex() const { return oldStartingIndex_; }

private:
    explicit NotifyCollectionChangedEventArgs(Action action) : action_(action) {}

    Action action_;
    std::optional<std::vector<T>> newItems_;
    int32_t newStartingIndex_ = -1;
    std::optional<std::vector<T>> oldItems_;
    int32_t oldStartingIndex_ = -1;
};

// A list whose changes go through four hooks. The items sit at the back of one vector with a gap
// in front, so an insert or removal at either end is amortised constant (the account puts new
// items first) and one elsewhere moves only the records on its shorter side.
template <class T>
class Collection {
public:
    Collection() = default;
    explicit Collection(std::vector<T> items) : slots_(std::move(items)) {}
    virtual ~Collection() = default;

    void Add(const T& item) { InsertItem(Count(), item); }
    void Insert(int32_t index, const T& item) {
        if (index < 0 || index > Count()) ThrowIndex(index);
        InsertItem(index, item);
    }
    bool Remove(const T& item) {
        int32_t i = IndexOf(item);
        if (i < 0) return false;
        RemoveItem(i);
        return true;
    }
    void RemoveAt(int32_t index) {
        CheckIndex(index);
        RemoveItem(index);
    }
    void Set(int32_t index, const T& item) {
        CheckIndex(index);
        SetItem(index, item);
    }
    void Clear() { ClearItems(); }

    int32_t Count() const { return static_cast<int32_t>(slots_.size() - head_); }
    const T& operator[](int32_t index) const {
        CheckIndex(index);
        return Slot(index);
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    int32_t IndexOf(const T& item) const {
        for (int32_t i = 0; i < Count(); ++i)
            if (Slot(i) == item) return i;
        return -1;
    }
    auto begin() const { return slots_.begin() + static_cast<std::ptrdiff_t>(head_); }
    auto end() const { return slots_.end(); }
    // The inner list itself, in order.
    std::span<const T> Items() const { return {slots_.data() + head_, slots_.size() - head_}; }
    // Counts the changes made to the inner list, so that a caller holding an index over it can
    // tell whether someone else changed it meanwhile.
    uint64_t Version() const { return version_; }

protected:
    virtual void ClearItems() { ReplaceSlots({}); }
    virtual void InsertItem(int32_t index, const T& item) {
        T value = item;  // `item` may be one of the slots that move
        ++version_;
        if (index >= Count() - index) {
            slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(head_ + static_cast<size_t>(index)),
                          std::move(value));
            return;
        }
        if (head_ == 0) OpenFrontGap();
        const auto first = slots_.begin() + static_cast<std::ptrdiff_t>(head_);
        // The items before the new one step into the gap; the test on index also tells GCC 12 at -O3
        // that the count is not negative (it warned of a move of 2^64 bytes).
        if (index > 0) std::move(first, first + index, first - 1);
        --head_;
        Slot(index) = std::move(value);
    }
    virtual void RemoveItem(int32_t index) {
        ++version_;
        if (index >= Count() - 1 - index) {
            slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(head_ + static_cast<size_t>(index)));
        } else {
            const auto first = slots_.begin() + static_cast<std::ptrdiff_t>(head_);
            if (index > 0) std::move_backward(first, first + index, first + index + 1);
            slots_[head_++] = T{};
        }
        if (head_ == slots_.size()) Empty();  // the gap does not outlive the items
    }
    virtual void SetItem(int32_t index, const T& item) {
        ++version_;
        Slot(index) = item;
    }

    const T& Slot(int32_t index) const { return slots_[head_ + static_cast<size_t>(index)]; }
    T& Slot(int32_t index) { return slots_[head_ + static_cast<size_t>(index)]; }
    // Appends without hooks.
    void AppendSlots(std::span<const T> items) {
        ++version_;
        slots_.insert(slots_.end(), items.begin(), items.end());
    }
    void ReplaceSlots(std::vector<T> items) {
        ++version_;
        slots_ = std::move(items);
        head_ = 0;
    }

    void CheckIndex(int32_t index) const {
        if (index < 0 || index >= Count()) ThrowIndex(index);
    }
    [[noreturn]] static void ThrowIndex(int32_t index) {
        throw ArgumentError(Format("Index was out of range: {0}", index), "index");
    }

private:
    void Empty() {
        slots_.clear();
        head_ = 0;
    }
    // A gap as large as the list (at least a few slots), so a run of front inserts moves each item
    // a constant number of times on average.
    void OpenFrontGap() {
        const size_t count = slots_.size();
        const size_t gap = std::max<size_t>(count, 4);
        std::vector<T> grown;
        grown.reserve(gap + count);
        grown.resize(gap);
        std::move(slots_.begin(), slots_.end(), std::back_inserter(grown));
        slots_ = std::move(grown);
        head_ = gap;
    }

    std::vector<T> slots_;  // [head_, size) hold the items; the slots before them are empty
    size_t head_ = 0;
    uint64_t version_ = 0;
};

template <class T>
class ObservableCollection : public Collection<T> {
public:
    using Args = NotifyCollectionChangedEventArgs<T>;
    using Action = NotifyCollectionChangedAction;
    using CollectionChangedEvent = Event<const ObservableCollection&, const Args&>;
    using PropertyChangedEvent = Event<const ObservableCollection&, const PropertyChangedEventArgs&>;
    static constexpr const char* CountString = "Count";
    static constexpr const char* IndexerName = "Item[]";

    ObservableCollection() = default;
    // Copies the items, without events.
    explicit ObservableCollection(const std::vector<T>& items) : Collection<T>(items) {}

    CollectionChangedEvent CollectionChanged;
    PropertyChangedEvent PropertyChanged;

    void Move(int32_t oldIndex, int32_t newIndex) { MoveItem(oldIndex, newIndex); }

    // Replaces the whole content with one Reset; null empties the collection.
    void ResetCollection(const ObservableCollection* other) {
        CheckReentrancy();
        std::vector<T> copy;  // copied first: `other` may be this
        if (other) copy.assign(other->begin(), other->end());
        this->ReplaceSlots(std::move(copy));
        NotifyCountAndItems();
        OnCollectionReset();
    }
    // Appends without hooks and without events.
    void CopyFrom(std::span<const T> items) { this->AppendSlots(items); }

    // Counts notifications in progress.
    class SimpleMonitor {
    public:
        void Enter() { ++busyCount_; }
        void Dispose() { --busyCount_; }
        bool Busy() const { return busyCount_ > 0; }

    private:
        int32_t busyCount_ = 0;
    };
    class Block {
    public:
        explicit Block(SimpleMonitor& m) : m_(m) { m_.Enter(); }
        ~Block() { m_.Dispose(); }
        Block(const Block&) = delete;
        Block& operator=(const Block&) = delete;

    private:
        SimpleMonitor& m_;
    };
    [[nodiscard]] Block BlockReentrancy() { return Block(monitor_); }
    // Whether a change notification is in progress (the reentrancy block is held).
    bool IsNotifying() const { return monitor_.Busy(); }
    // Changes during a notification are allowed (they are notified nested).
    void CheckReentrancy() const {}

protected:
    void ClearItems() override {
        CheckReentrancy();
        Collection<T>::ClearItems();
        NotifyCountAndItems();
        OnCollectionReset();
    }
    void InsertItem(int32_t index, const T& item) override {
        CheckReentrancy();
        // A copy: `item` may be one of this list's elements, which the insert moves or frees.
        T added = item;
        Collection<T>::InsertItem(index, added);
        NotifyCountAndItems();
        OnCollectionChanged(Args::ForItem(Action::Add, added, index));
    }
    void RemoveItem(int32_t index) override {
        CheckReentrancy();
        T removed = this->Slot(index);
        Collection<T>::RemoveItem(index);
        NotifyCountAndItems();
        OnCollectionChanged(Args::ForItem(Action::Remove, removed, index));
    }
    void SetItem(int32_t index, const T& item) override {
        CheckReentrancy();
        T old = this->Slot(index);
        Collection<T>::SetItem(index, item);
        OnPropertyChanged(IndexerName);
        OnCollectionChanged(Args::ForReplace(Action::Replace, item, old, index));
    }
    // Both positions are checked before anything moves, so a bad index loses no item.
    virtual void MoveItem(int32_t oldIndex, int32_t newIndex) {
        CheckReentrancy();
        this->CheckIndex(oldIndex);
        this->CheckIndex(newIndex);
        T item = this->Slot(oldIndex);
        Collection<T>::RemoveItem(oldIndex);
        Collection<T>::InsertItem(newIndex, item);
        OnPropertyChanged(IndexerName);
        OnCollectionChanged(Args::ForMove(Action::Move, item, newIndex, oldIndex));
    }

    virtual void OnCollectionChanged(const Args& e) {
        if (!CollectionChanged.HasSubscribers()) return;
        Block block(monitor_);
        CollectionChanged.Raise(*this, e);
    }
    virtual void OnPropertyChanged(const PropertyChangedEventArgs& e) { PropertyChanged.Raise(*this, e); }
    void OnPropertyChanged(const char* name) {
        if (PropertyChanged.HasSubscribers()) OnPropertyChanged(PropertyChangedEventArgs(name));
    }
    void OnCollectionReset() { OnCollectionChanged(Args::ForAction(Action::Reset)); }

private:
    void NotifyCountAndItems() {
        OnPropertyChanged(CountString);
        OnPropertyChanged(IndexerName);
    }

    SimpleMonitor monitor_;
};

template <class E>
struct ListTraits<ObservableCollection<E>> {
    using Element = E;
    static size_t Size(const ObservableCollection<E>& l) { return static_cast<size_t>(l.Count()); }
    static const E& At(const ObservableCollection<E>& l, size_t i) { return l.Items()[i]; }
    static void Add(ObservableCollection<E>& l, E&& e) { l.Add(e); }
    static void Set(ObservableCollection<E>& l, size_t i, E&& e) { l.Set(static_cast<int32_t>(i), e); }
    static void Truncate(ObservableCollection<E>& l, size_t size) {
        while (static_cast<size_t>(l.Count()) > size) l.RemoveAt(l.Count() - 1);
    }
};

}  // namespace Zentro::Glimmark::Model
