/*
 * Checks the parent's size each frame and refits the background only when it differs from the last
 * size fitted.
 */
#include "client/ui/buttons/ButtonBackgroundScaler.h"

#include "platform/ui/RectTransform.h"

using namespace Platform;

void ButtonBackgroundScaler::OnFrame() {
    const Image* i = image.Get();
    if (!i || !i->sprite()) return;
    Node* parentNode = GetNode().Parent();
    const RectTransform* parent = parentNode ? RectTransform::Find(*parentNode) : nullptr;
    if (!parent) return;
    const Vec2 size = parent->Size();
    if (size.x == originalParentWidth && size.y == originalParentHeight) return;
    if (size.x <= 0 || size.y <= 0) return;
    // A sprite without height would scale by infinity.
    const float spriteHeight = i->sprite()->GetRect().height;
    if (spriteHeight <= 0) return;
    // For a sprite 40 high in a 90 x 20 parent, s is 0.5 and the width 180, which draws as 90 x
    // 20.
    const float s = size.y / spriteHeight;
    RectTransform& own = RectTransform::Of(GetNode());
    own.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x / s);
    own.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, spriteHeight);
    own.localScale({s, s, 1});
    // Stored only after a fit, so a refused frame is tried again.
    originalParentWidth = size.x;
    originalParentHeight = size.y;
}
