/*
 * Takes the queued input one event at a time, updates Input with it and passes it to the current
 * event system. A press picks two targets from the node under the pointer, one for press and click
 * and one for dragging, and stores them in pointer_. Moves and the release then work on those
 * stored targets rather than choosing new ones. Text and keys go to the focused field instead.
 * pressed_ brackets the gesture: moves and releases without a press before them do nothing.
 */
#include "platform/ui/EventSystem.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Raycaster.h"
#include "platform/ui/Selectable.h"

namespace Platform {

// The system enabled last becomes the current one, replacing any other.
void EventSystem::OnEnabled() { current_ = Ref<EventSystem>(this); }

void EventSystem::OnDisabled() {
    // Another system may have taken over since; switching this one off must not clear that one.
    if (current_.Get() == this) current_ = {};
}

void EventSystem::Focus(InputField* field) { focused_ = Ref<Component>(field); }

InputField* EventSystem::Focused() const {
    auto* field = dynamic_cast<InputField*>(focused_.Get());
    // A field hidden, switched off or on its way out takes no keys.
    if (!field || !field->IsActiveAndEnabled() || !field->IsInteractable() || field->IsBeingDestroyed()) return nullptr;
    return field;
}

bool EventSystem::IsHitUI() {
    Engine* e = Engine::Current();
    RaycastResult r;
    return e && Raycaster::Raycast(*e, Input::mousePosition(), r);
}

void EventSystem::ProcessFrame(Engine& engine) {
    Input::BeginFrame();
    // Events queued while these run wait for the next frame.
    static std::vector<InputEvent> batch;
    batch.clear();
    // The batch is emptied before the swap, so the queue is left empty and handlers can add to it
    // without disturbing the loop below.
    batch.swap(Input::Pending());
    for (const InputEvent& e : batch) {
        Input::Apply(e);
        // Current is read anew for each event, since a handler may switch the system off or enable
        // another one in the middle of the batch.
        if (EventSystem* es = Current(); es && es->IsActiveAndEnabled()) es->Handle(engine, e);
    }
    batch.clear();
}

void EventSystem::Handle(Engine& engine, const InputEvent& e) {
    const bool pointer = e.kind == InputEvent::Kind::PointerDown || e.kind == InputEvent::Kind::PointerMove ||
                         e.kind == InputEvent::Kind::PointerUp;
    // The controls follow the first pointer only.
    if (pointer && e.pointerId != 0) return;
    switch (e.kind) {
        case InputEvent::Kind::PointerDown: PointerDown(engine, e.position); break;
        case InputEvent::Kind::PointerMove: PointerMove(engine, e.position); break;
        case InputEvent::Kind::PointerUp: PointerUp(engine, e.position); break;
        case InputEvent::Kind::Text:
            if (InputField* f = Focused()) f->Type(e.text);
            break;
        case InputEvent::Kind::KeyDown:
            if (InputField* f = Focused()) {
                if (e.key == KeyCode::Backspace) f->Backspace();
                if (e.key == KeyCode::Return) f->EndEdit();
            }
            break;
        default: break;
    }
}

void EventSystem::PointerDown(Engine& engine, Vec2 p) {
    RaycastResult hit;
    Raycaster::Raycast(engine, p, hit);
    pointer_ = {};
    pointer_.position = pointer_.pressPosition = p;
    pointer_.hit = hit.node();
    pointer_.rawPointerPress = hit.node();
    pointer_.eligibleForClick = true;
    pressed_ = true;
    Node* start = hit.node();
    Node* press = nullptr;
    // Climbs to the nearest node that handles a press or a click, so pressing a label inside a
    // button presses the button.
    for (Node* n = start; n && !press; n = n->Parent())
        if (ExecuteEvents::HasHandler<IPointerDownHandler>(*n) || ExecuteEvents::HasHandler<IPointerClickHandler>(*n))
            press = n;
    pointer_.pointerPress = press;
    // Looked up separately from the press target: a button in a draggable list can take the press
    // while the list takes the drag.
    pointer_.pointerDrag = ExecuteEvents::FindHandlerNode<IDragHandler>(start);
    // A press anywhere but on the focused field ends its edit, before the new target hears of the
    // press.
    if (InputField* f = Focused(); f && (!press || &f->GetNode() != press)) f->EndEdit();
    if (press)
        ExecuteEvents::Execute<IPointerDownHandler>(*press, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer_); });
}

void EventSystem::PointerMove(Engine& engine, Vec2 p) {
    if (!pressed_) return;
    pointer_.delta = p - pointer_.position;
    pointer_.position = p;
    RaycastResult hit;
    Raycaster::Raycast(engine, p, hit);
    pointer_.hit = hit.node();
    Node* drag = pointer_.pointerDrag.Get();
    if (!drag || pointer_.pointerDrag->IsBeingDestroyed()) return;
    // Measured from where the press began, not from the last move, so slow drags add up. At the
    // default threshold of 10, an offset of (6, 8) has length 10 and starts the drag.
    if (!pointer_.dragging && (p - pointer_.pressPosition).Length() >= static_cast<float>(pixelDragThreshold)) {
        pointer_.dragging = true;
        ExecuteEvents::Execute<IBeginDragHandler>(*drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer_); });
        // A drag taken by another node ends the press: no click follows.
        if (Node* press = pointer_.pointerPress.Get(); press && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(*press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
            pointer_.eligibleForClick = false;
            pointer_.pointerPress = {};
        }
    }
    // The move that starts a drag also delivers its first OnDrag. The target is fetched again
    // because the handlers above may have destroyed it.
    if (pointer_.dragging)
        if (Node* d = pointer_.pointerDrag.Get())
            ExecuteEvents::Execute<IDragHandler>(*d, [&](IDragHandler& h) { h.OnDrag(pointer_); });
}

void EventSystem::PointerUp(Engine& engine, Vec2 p) {
    if (!pressed_) return;
    // A release at a new place first counts as a move, so the drag target sees the last position.
    // This must come before pressed_ is cleared, or PointerMove would return at once. It may
    // itself start a drag and cancel the click.
    if (p != pointer_.position) PointerMove(engine, p);
    pressed_ = false;
    RaycastResult hit;
    Raycaster::Raycast(engine, p, hit);
    pointer_.hit = hit.node();
    pointer_.position = p;
    if (Node* press = pointer_.pointerPress.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(*press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
        Node* click = ExecuteEvents::FindHandlerNode<IPointerClickHandler>(hit.node());
        if (pointer_.eligibleForClick && click == pointer_.pointerPress.Get())
            ExecuteEvents::Execute<IPointerClickHandler>(*click,
                                                         [&](IPointerClickHandler& h) { h.OnPointerClick(pointer_); });
    }
    // The end of a drag is reported after the pointer-up and any click.
    if (pointer_.dragging)
        if (Node* d = pointer_.pointerDrag.Get())
            ExecuteEvents::Execute<IEndDragHandler>(*d, [&](IEndDragHandler& h) { h.OnEndDrag(pointer_); });
    pointer_.dragging = false;
    pointer_.pointerPress = {};
    pointer_.pointerDrag = {};
}

}  // namespace Platform
