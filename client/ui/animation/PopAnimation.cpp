/*
 * Pointer down and pointer up each start a scale tween on the node, to Scale in 0.1 seconds and to
 * InitScale in 0.3, after the same check of the control.
 */
#include "client/ui/animation/PopAnimation.h"

#include "platform/engine/Node.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Selectable.h"

using namespace Platform;

bool PopAnimation::Interactable() const {
    const Selectable* control = GetNode().GetComponent<Selectable>();
    // A node without a Selectable counts as interactable.
    return !control || control->IsInteractable();
}

void PopAnimation::OnPointerDown(PointerEventData&) {
    if (!Interactable()) return;
    Tweens::Scale(GetNode(), {Scale.x, Scale.y, 1}, 0.1).SetUnscaled(IsIndependentUpdate);
}

void PopAnimation::OnPointerUp(PointerEventData&) {
    if (!Interactable()) return;
    Tweens::Scale(GetNode(), {InitScale.x, InitScale.y, 1}, 0.3).SetEase(Ease::OutBack).SetUnscaled(IsIndependentUpdate);
}
