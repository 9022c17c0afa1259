#pragma once
// The list type of player state: every change goes through four overridable hooks and raises
// CollectionChanged plus the "Count" / "Item[]" notices, so views can redraw what a reply changed.
#include <cstdint>
#include <optional>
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

// A list whose changes go through four hooks.
template <class T>
class Collection {
public:
    Collection() = default;
    explicit Collection(std::vector<T> items) : items_(std::move(items)) {}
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

    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    const T& operator[](int32_t index) const {
        CheckIndex(index);
        return items_[static_cast<size_t>(index)];
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    int32_t IndexOf(const T& item) const {
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i] == item) return static_cast<int32_t>(i);
        return -1;
    }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    // The inner list itself.
    const std::vector<T>& Items() const { return items_; }

protected:
    virtual void ClearItems() { items_.clear(); }
    virtual void InsertItem(int32_t index, const T& item) { items_.insert(items_.begin() + index, item); }
    virtual void RemoveItem(int32_t index) { items_.erase(items_.begin() + index); }
    virtual void SetItem(int32_t index, const T& item) { items_[static_cast<size_t>(index)] = item; }

    void CheckIndex(int32_t index) const {
        if (index < 0 || index >= Count()) ThrowIndex(index);
    }
    [[noreturn]] static void ThrowIndex(int32_t index) {
        throw ArgumentError(Format("Index was out of range: {0}", index), "index");
    }

    std::vector<T> items_;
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
        std::vector<T> copy = other ? other->items_ : std::vector<T>();  // copied first: `other` may be this
        this->items_ = std::move(copy);
        NotifyCountAndItems();
        OnCollectionReset();
    }
    // Appends without hooks and without events.
    void CopyFrom(const std::vector<T>& items) { this->items_.insert(this->items_.end(), items.begin(), items.end()); }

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
        T removed = this->items_[static_cast<size_t>(index)];
        Collection<T>::RemoveItem(index);
        NotifyCountAndItems();
        OnCollectionChanged(Args::ForItem(Action::Remove, removed, index));
    }
    void SetItem(int32_t index, const T& item) override {
        CheckReentrancy();
        T old = this->items_[static_cast<size_t>(index)];
        Collection<T>::SetItem(index, item);
        OnPropertyChanged(IndexerName);
        OnCollectionChanged(Args::ForReplace(Action::Replace, item, old, index));
    }
    // Both positions are checked before anything moves, so a bad index loses no item.
    virtual void MoveItem(int32_t oldIndex, int32_t newIndex) {
        CheckReentrancy();
        this->CheckIndex(oldIndex);
        this->CheckIndex(newIndex);
        T item = this->items_[static_cast<size_t>(oldIndex)];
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
