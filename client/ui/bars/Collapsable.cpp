/*
 * Switches a panel between two heights and shows or hides one part of it. Expand and Collapse
 * return early when isExpanded already matches; otherwise both pass a height to SizeTo, which
 * animates the layout element if there is one and the rect if not. One shared tween carries
 * animated changes, so SizeTo kills the earlier one before doing anything else.
 */
#include "client/ui/bars/Collapsable.h"

#include "platform/engine/Node.h"
#include "platform/tween/Tweens.h"

using namespace Platform;

void Collapsable::OnFirstFrame() { Layout(); }

LayoutElement* Collapsable::Layout() {
    if (!layoutLooked) {
        // Set before the search, so a node without a layout element is searched only once; an
        // element added later is not picked up.
        layoutLooked = true;
        layout = GetNode().GetComponent<LayoutElement>();
    }
    return layout.Get();
}

void Collapsable::SizeTo(float height, bool animate) {
    Platform::RectTransform& own = RectTransform();
    LayoutElement* element = Layout();
    if (!animate) {
        // A tween still running from an animated call would undo the jump.
        tween.Kill();
        if (element) element->preferredHeight = height;
        own.SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, height);
        return;
    }
    tween.Kill();
    if (element) {
        // The tween's functions hold a Ref instead of the raw pointer, so a step that runs after
        // the element is gone does nothing.
        Ref<LayoutElement> target(element);
        // The end width is the present width, so only the height moves: from 40 to 200 at width
        // 300 the tween runs (300, 40) to (300, 200).
        tween = Tweens::To<Vec2>(
            [target] {
                const LayoutElement* e = target.Get();
                return e ? Vec2{e->preferredWidth, e->preferredHeight} : Vec2{};
            },
            [target](Vec2 v) {
                if (LayoutElement* e = target.Get()) {
                    e->preferredWidth = v.x;
                    e->preferredHeight = v.y;
                }
            },
            Vec2{element->preferredWidth, height}, 0.2);
        tween.SetTarget(*element);
    } else {
        Ref<Platform::RectTransform> target(own);
        tween = Tweens::To<Vec2>(
            [target] {
                const Platform::RectTransform* rt = target.Get();
                return rt ? rt->Size() : Vec2{};
            },
            [target](Vec2 v) {
                if (Platform::RectTransform* rt = target.Get()) {
                    rt->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Horizontal, v.x);
                    rt->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, v.y);
                }
            },
            Vec2{own.Size().x, height}, 0.2);
        tween.SetTarget(own);
    }
}

void Collapsable::Expand(bool animate) {
    if (isExpanded) return;
    SizeTo(ExpandedHeight, animate);
    if (Platform::RectTransform* part = HiddenPart.Get()) part->GetNode().SetActive(true);
    isExpanded = true;
}

void Collapsable::Collapse(bool animate) {
    if (!isExpanded) return;
    SizeTo(CollapsedHeight, animate);
    Ref<Platform::RectTransform> part = HiddenPart;
    // Without animation or a valid tween there is no completion to wait for, so the part is hidden
    // at once.
    if (animate && tween) {
        // Hidden once this call's own shrink is done; a later Expand kills it first.
        tween.OnComplete([part] {
            if (Platform::RectTransform* p = part.Get()) p->GetNode().SetActive(false);
        });
    } else if (Platform::RectTransform* p = part.Get()) {
        p->GetNode().SetActive(false);
    }
    isExpanded = false;
}
