#pragma once
// An event of a component (a button's click, say) with two kinds of listeners: persistent ones,
// part of the component's set-up, bound to an object and copied (and remapped) with a clone; and
// runtime ones, added by code and not copied. Persistent listeners of a gone object are skipped.
#include <functional>
#include <vector>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Platform {

template <class... Args>
class ComponentEvent {
public:
    ComponentEvent() = default;
    ComponentEvent(const ComponentEvent& o) : persistent_(o.persistent_) {}
    ComponentEvent& operator=(const ComponentEvent& o) {
        persistent_ = o.persistent_;
        return *this;
    }

    template <class T>
    void AddPersistentListener(T& target, void (T::*method)(Args...)) {
        persistent_.push_back(
            {Ref<Object>(&target), [method](Object& o, Args... args) { (static_cast<T&>(o).*method)(args...); }});
    }
    size_t PersistentListenerCount() const { return persistent_.size(); }

    SubscriptionId AddListener(std::function<void(Args...)> listener) {
        SubscriptionId id = runtime_.Subscribe(std::move(listener));
        ids_.push_back(id);
        return id;
    }
    void RemoveListener(SubscriptionId id) {
        runtime_.Unsubscribe(id);
        std::erase(ids_, id);
    }
    // Runtime listeners only; the persistent ones belong to the set-up.
    void RemoveAllListeners() {
        for (SubscriptionId id : ids_) runtime_.Unsubscribe(id);
        ids_.clear();
    }

    // Persistent listeners first, then the runtime ones, each over a snapshot.
    void Invoke(Args... args) {
        const size_t n = persistent_.size();
        for (size_t i = 0; i < n && i < persistent_.size(); ++i) {
            Persistent p = persistent_[i];
            if (Object* o = p.target.Get(); o && !o->IsBeingDestroyed()) p.call(*o, args...);
        }
        runtime_.Raise(args...);
    }

    void Remap(const CloneMap& map) {
        for (Persistent& p : persistent_) map.Remap(p.target);
    }

private:
    struct Persistent {
        Ref<Object> target;
        std::function<void(Object&, Args...)> call;
    };
    std::vector<Persistent> persistent_;
    std::vector<SubscriptionId> ids_;
    Event<Args...> runtime_;
};

}  // namespace Platform
