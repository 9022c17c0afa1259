#pragma once
// Pointer events and their handlers. A handler is a component that implements one of the handler
// interfaces; an event goes to the nearest node, from the hit node up, that has a handler for it,
// and there to every such handler in a defined order: by HandlerOrder (lower first), then in the
// order the components were added.
#include <cstdint>

#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Camera.h"

namespace Platform {

struct PointerEventData {
    int pointerId = 0;
    Vec2 position{}, pressPosition{}, delta{};
    Ref<Node> hit;              // what the pointer is over now
    Ref<Node> rawPointerPress;  // what was hit at the press
    Ref<Node> pointerPress;     // the node that took the press
    Ref<Node> pointerDrag;      // the node that takes drags
    bool eligibleForClick = false;
    bool dragging = false;
};

class IEventHandler {
public:
    virtual ~IEventHandler() = default;
    virtual int HandlerOrder() const { return 0; }
};
class IPointerDownHandler : public virtual IEventHandler {
public:
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler : public virtual IEventHandler {
public:
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler : public virtual IEventHandler {
public:
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler : public virtual IEventHandler {
public:
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler : public virtual IEventHandler {
public:
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler : public virtual IEventHandler {
public:
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

// Lets a graphic refuse hits at some points (a collider-shaped button, say).
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 screen, const CameraView& view) = 0;
};

class ExecuteEvents {
public:
    // The nearest node from `start` up with a running handler of type H, or null.
    template <class H>
    static Node* FindHandlerNode(Node* start) {
        for (Node* n = start; n; n = n->Parent())
            if (HasHandler<H>(*n)) return n;
        return nullptr;
    }
    template <class H>
    static bool HasHandler(const Node& n) {
        for (size_t i = 0; i < n.ComponentCount(); ++i) {
            Component& c = n.ComponentAt(i);
            if (c.IsActiveAndEnabled() && !c.IsBeingDestroyed() && dynamic_cast<H*>(&c)) return true;
        }
        return false;
    }
    // Calls every running handler of type H on the node, in handler order.
    template <class H, class F>
    static void Execute(Node& n, F&& call) {
        constexpr size_t Max = 16;
        struct Entry {
            H* handler;
            const Component* component;
        };
        // Also asked again before each call: an earlier handler may have hidden, switched off or
        // destroyed a later one (freed only at the frame's end, so it can still be asked).
        auto runs = [](const Component& c) { return c.IsActiveAndEnabled() && !c.IsBeingDestroyed(); };
        Entry handlers[Max];
        size_t count = 0;
        for (size_t i = 0; i < n.ComponentCount() && count < Max; ++i) {
            Component& c = n.ComponentAt(i);
            if (!runs(c)) continue;
            if (H* h = dynamic_cast<H*>(&c)) handlers[count++] = {h, &c};
        }
        // Insertion sort keeps equal orders in component order.
        for (size_t i = 1; i < count; ++i)
            for (size_t j = i; j > 0 && handlers[j].handler->HandlerOrder() < handlers[j - 1].handler->HandlerOrder();
                 --j)
                std::swap(handlers[j], handlers[j - 1]);
        const Ref<Node> alive(n);
        for (size_t i = 0; i < count && alive.Alive(); ++i)
            if (runs(*handlers[i].component)) call(*handlers[i].handler);
    }
};

}  // namespace Platform
