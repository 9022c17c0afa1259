#pragma once
// The one event type. Subscribers are called in subscription order, synchronously, on the raising
// thread. Subscribing and unsubscribing swap an immutable subscriber list by compare-and-swap, so
// concurrent subscriptions never lose each other; raising walks a snapshot, so a subscriber may
// (un)subscribe while being called.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform {

using SubscriptionId = uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

private:
    struct Entry {
        SubscriptionId id;
        Handler fn;
    };
    using List = std::vector<Entry>;
    struct Core {
        std::atomic<std::shared_ptr<const List>> list;
        std::atomic<SubscriptionId> next{1};
        std::atomic<int32_t> count{0};
    };

public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    SubscriptionId Subscribe(Handler handler) {
        std::shared_ptr<Core> core = EnsureCore();
        SubscriptionId id = core->next.fetch_add(1, std::memory_order_relaxed);
        auto list = core->list.load();
        std::shared_ptr<const List> next;
        do {
            auto grown = list ? std::make_shared<List>(*list) : std::make_shared<List>();
            grown->push_back(Entry{id, handler});
            next = std::move(grown);
        } while (!core->list.compare_exchange_weak(list, next));
        core->count.fetch_add(1, std::memory_order_relaxed);
        return id;
    }

    void Unsubscribe(SubscriptionId id) {
        if (auto core = core_.load()) Remove(*core, id);
    }

    // Cheap enough for every property write: no reference counting.
    bool HasSubscribers() const noexcept {
        const Core* core = raw_.load(std::memory_order_acquire);
        return core && core->count.load(std::memory_order_relaxed) > 0;
    }

    void Raise(Args... args) const {
        if (!HasSubscribers()) return;
        auto core = core_.load();
        if (!core) return;
        auto list = core->list.load();
        if (!list) return;
        for (const Entry& e : *list) e.fn(args...);
    }

    // Unsubscribes when it goes out of scope; safe when the event died first.
    class Scoped {
    public:
        Scoped() = default;
        Scoped(Event& event, Handler handler) : id_(event.Subscribe(std::move(handler))), core_(event.core_.load()) {}
        Scoped(Scoped&& o) noexcept : id_(std::exchange(o.id_, 0)), core_(std::move(o.core_)) {}
        Scoped& operator=(Scoped&& o) noexcept {
            if (this != &o) {
                Reset();
                id_ = std::exchange(o.id_, 0);
                core_ = std::move(o.core_);
            }
            return *this;
        }
        ~Scoped() { Reset(); }
        void Reset() {
            if (auto core = core_.lock(); core && id_) Remove(*core, id_);
            id_ = 0;
            core_.reset();
        }

    private:
        SubscriptionId id_ = 0;
        std::weak_ptr<Core> core_;
    };

private:
    std::shared_ptr<Core> EnsureCore() {
        auto core = core_.load();
        if (core) return core;
        auto fresh = std::make_shared<Core>();
        if (core_.compare_exchange_strong(core, fresh)) {
            raw_.store(fresh.get(), std::memory_order_release);
            return fresh;
        }
        return core;
    }

    static void Remove(Core& core, SubscriptionId id) {
        auto list = core.list.load();
        std::shared_ptr<const List> next;
        do {
            if (!list) return;
            auto shrunk = std::make_shared<List>(*list);
            auto it = shrunk->end();
            for (auto i = shrunk->begin(); i != shrunk->end(); ++i)
                if (i->id == id) it = i;
            if (it == shrunk->end()) return;
            shrunk->erase(it);
            next = std::move(shrunk);
        } while (!core.list.compare_exchange_weak(list, next));
        core.count.fetch_sub(1, std::memory_order_relaxed);
    }

    std::atomic<std::shared_ptr<Core>> core_;  // owns the core for the event's lifetime
    std::atomic<const Core*> raw_{nullptr};    // the same core, for the lock-free fast path
};

}  // namespace Platform
