/*
 * Gives tutorial pages their gem moves, with gems addressed by index into a list that is remapped
 * when the page is cloned.
 */
#include "client/battle/tutorial/GuideGemsPage.h"

#include "platform/engine/Node.h"
#include "platform/tween/Tweens.h"

using namespace Platform;

void GuideGemsPage::RemapRefs(const CloneMap& m) {
    for (Ref<RectTransform>& gem : Gems) m.Remap(gem);
}

RectTransform* GuideGemsPage::Gem(size_t index) const { return index < Gems.size() ? Gems[index].Get() : nullptr; }

void GuideGemsPage::Spin(Node& node) {
    // Starting from zero makes each turn end at 360, which looks the same as 0, so the restart
    // shows no jump.
    node.SetLocalEulerAngles({0, 0, 0});
    Tweens::LocalRotate(node, {0, 0, 360}, SpinSeconds, RotateMode::Full)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart);
}

void GuideGemsPage::Exchange(size_t a, size_t b) const {
    RectTransform* first = Gem(a);
    RectTransform* second = Gem(b);
    // A missing gem cancels the whole exchange, so its partner never moves alone.
    if (!first || !second) return;
    const Vec3 from = first->GetNode().LocalPosition();
    Tweens::LocalMove(first->GetNode(), second->GetNode().LocalPosition(), SwapSeconds);
    Tweens::LocalMove(second->GetNode(), from, SwapSeconds);
}
