/*
 * Grows and fades a ring, then restores it for the next use. The size is recorded before the first
 * growth, so OnInstantiate can undo it.
 */
#include "client/battle/gems/BreakChainAnimation.h"

#include "client/battle/gems/GemArt.h"
#include "client/battle/gems/ViewTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

// Records once only; a later reading could take the grown size for the resting one.
void BreakChainAnimation::Remember() {
    if (remembered_) return;
    remembered_ = true;
    size_ = RectTransform::Of(GetNode()).sizeDelta();
}

// The ring grows from 80 to 200 units in 0.5 seconds and then fades, ending at 0.6. Without a
// canvas group the returned tween is empty, which the caller has to check.
Tween BreakChainAnimation::PlayBreakAnimation() {
    Remember();
    ViewTweens::Size(RectTransform::Of(GetNode()), {GrowTo, GrowTo}, GrowSeconds);
    auto* group = GetNode().GetComponent<CanvasGroup>();
    if (!group) return {};
    return ViewTweens::Fade(*group, 0, FadeSeconds).SetDelay(FadeDelay);
}

void BreakChainAnimation::OnInstantiate() {
    Remember();
    if (auto* group = GetNode().GetComponent<CanvasGroup>()) group->alpha = 1;
    RectTransform::Of(GetNode()).sizeDelta(size_);
}

void BreakChainAnimation::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(Path, [](Engine&, Node& root) {
        RectTransform::Of(root).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 80}, {0, 0});
        root.AddComponent<CanvasGroup>().blocksRaycasts = false;
        Image& ring = root.AddComponent<Image>();
        ring.sprite(GemArt::Ring());
        ring.raycastTarget = false;
        root.AddComponent<BreakChainAnimation>();
    });
}
