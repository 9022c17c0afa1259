/*
 * OnFrame compares Content's size with lastSize and calls Resize only on a difference; a direct
 * call to Resize leaves lastSize alone. Without Content both do nothing and the rectangle keeps
 * its size.
 */
#include "client/ui/widgets/PaddingFitter.h"

using namespace Platform;

void PaddingFitter::Resize() {
    const RectTransform* content = Content.Get();
    if (!content) return;
    const Rect r = content->rect();
    // A content 100 wide with left 10 and right 20 gives a width of 130.
    const Vec2 size{r.width + static_cast<float>(Padding.left + Padding.right),
                    r.height + static_cast<float>(Padding.top + Padding.bottom)};
    if (LayoutElement* element = GetNode().GetComponent<LayoutElement>()) {
        element->preferredWidth = size.x;
        element->preferredHeight = size.y;
    }
    RectTransform& own = RectTransform::Of(GetNode());
    own.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    own.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

void PaddingFitter::OnFrame() {
    const RectTransform* content = Content.Get();
    if (!content) return;
    const Vec2 size = content->Size();
    if (size.x == lastSize.x && size.y == lastSize.y) return;
    lastSize = size;
    Resize();
}
