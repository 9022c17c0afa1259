/*
 * Helpers for placing, clearing and testing UI rectangles, and for scrolling a content to a
 * position, at once or by tween.
 */
#include "client/ui/list/LayoutExtentions.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

using namespace Platform;

namespace LayoutExtentions {

// A child already under this parent only moves to the end of the siblings, which draws it last.
void SetParentEx(RectTransform& transform, RectTransform& parent) {
    Node& node = transform.GetNode();
    if (node.Parent() == &parent.GetNode())
        node.SetAsLastSibling();
    else
        transform.SetParent(&parent.GetNode(), true);
}

void DestroyAllChildren(RectTransform& parent) {
    Node& node = parent.GetNode();
    // Counts down so that the remaining indexes stay valid even if a child leaves the list at
    // once.
    for (size_t i = node.ChildCount(); i-- > 0;) node.GetEngine().Destroy(node.Child(i));
}

void FillInParent(RectTransform& visual) {
    visual.localScale({1, 1, 1});
    visual.anchorMin({0, 0});
    visual.anchorMax({1, 1});
    visual.offsetMin({0, 0});
    visual.offsetMax({0, 0});
}

RectTransform* GetRectTransform(Component& component) { return RectTransform::Find(component.GetNode()); }

void SetText(Button& button, const std::string& text) {
    if (Text* t = button.GetNode().GetComponentInChildren<Text>(true)) t->text(text);
}

bool IntersectsWith(const Rect& a, const Rect& b) {
    // Strict comparisons: rectangles that only share an edge, such as x 0 to 10 and x 10 to 15,
    // don't intersect.
    return b.x < a.x + a.width && a.x < b.x + b.width && b.y < a.y + a.height && a.y < b.y + b.height;
}

bool Contains(const Rect& rect, const Rect& sub) {
    // Edges may coincide, so a rectangle contains itself.
    return rect.x <= sub.x && rect.y <= sub.y && rect.x + rect.width >= sub.x + sub.width &&
           rect.y + rect.height >= sub.y + sub.height;
}

void ScrollToCenter(ScrollRect& scrollRect, Vec2 position, bool animate) {
    RectTransform* content = scrollRect.content.Get();
    if (!content) return;
    const Vec2 c = content->Size();
    const Vec2 v = RectTransform::Of(scrollRect.GetNode()).Size();
    // The content moves opposite to the position, limited to half the surplus size: 1000 wide in a
    // view of 400 allows -300 to 300, so position 450 gives -300.
    const float x = std::min(std::max(-position.x, (c.x - v.x) * -0.5f), (c.x - v.x) * 0.5f);
    const float y = std::min(std::max(-position.y, (c.y - v.y) * -0.5f), (c.y - v.y) * 0.5f);
    if (!animate) {
        content->anchoredPosition({x, y});
        return;
    }
    // The tween is tied to the content's node, whose pointer both lambdas use on later frames.
    Tweens::To<Vec2>([content] { return content->anchoredPosition(); }, [content](Vec2 p) { content->anchoredPosition(p); },
                     Vec2{x, y}, 0.5)
        .SetEase(Ease::OutQuad)
        .SetTarget(content->GetNode());
}

}  // namespace LayoutExtentions
