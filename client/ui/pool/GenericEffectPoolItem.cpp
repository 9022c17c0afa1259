/*
 * Puts a pooled node back to its stored look on hand-out; SaveStates fills those stored values
 * from the node. Components the node lacks are skipped in both directions.
 */
#include "client/ui/pool/GenericEffectPoolItem.h"

#include "client/ui/animation/FrameAnimation.h"
#include "platform/engine/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

void GenericEffectPoolItem::OnInstantiate() {
    Node& node = GetNode();
    if (!Igorne) {
        node.SetLocalScale(Scale);
        if (RectTransform* rt = RectTransform::Find(node)) {
            const Vec2 now = rt->Size();
            const Vec2 delta = rt->sizeDelta();
            // Size is an absolute target, so the delta is shifted by the difference: delta 20 at a
            // current width of 120 with a stored width of 100 becomes 0.
            rt->sizeDelta({delta.x + Size.x - now.x, delta.y + Size.y - now.y});
        }
        if (auto* group = node.GetComponent<CanvasGroup>()) group->alpha = Alpha;
    }
    if (auto* frames = node.GetComponent<FrameAnimation>()) frames->Reset();
    // Colour and animation are reset even when Igorne is set.
    if (auto* image = node.GetComponent<Image>()) image->color = ImageColor;
}

void GenericEffectPoolItem::SaveStates() {
    Node& node = GetNode();
    Scale = node.LocalScale();
    if (RectTransform* rt = RectTransform::Find(node)) Size = rt->Size();
    if (auto* group = node.GetComponent<CanvasGroup>()) Alpha = group->alpha;
    if (auto* image = node.GetComponent<Image>()) ImageColor = image->color;
}
