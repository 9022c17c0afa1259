/*
 * Shared gem helpers for tutorial pages, working on a list or pointers handed in by the caller.
 */
#include "client/battle/tutorial/GuidePage.h"

#include "platform/engine/Node.h"
#include "platform/tween/Tweens.h"

using namespace Platform;

RectTransform* GuidePage::Gem(const Gems& gems, size_t index) {
    // With three gems, index 2 is the last valid one and 3 gives null.
    return index < gems.size() ? gems[index].Get() : nullptr;
}

void GuidePage::Remap(const CloneMap& m, Gems& gems) {
    for (Ref<RectTransform>& gem : gems) m.Remap(gem);
}

void GuidePage::Spin(Node& node) {
    node.SetLocalEulerAngles({0, 0, 0});
    // Linear easing keeps the speed even across the endless repeats.
    Tweens::LocalRotate(node, {0, 0, 360}, SpinSeconds, RotateMode::Full)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart);
}

void GuidePage::Exchange(RectTransform* a, RectTransform* b) {
    if (!a || !b) return;
    // Both positions are read before either tween starts, so each gem heads for the other's
    // starting place.
    const Vec3 to = b->GetNode().LocalPosition();
    const Vec3 from = a->GetNode().LocalPosition();
    Tweens::LocalMove(a->GetNode(), to, SwapSeconds);
    Tweens::LocalMove(b->GetNode(), from, SwapSeconds);
}
