/*
 * Moves two flames along mirrored paths, each by its own sequence of a slow throw and a short,
 * accelerating fall. OnInstantiate puts them at the start, and Play moves them from wherever they
 * are, so a reused effect needs OnInstantiate first.
 */
#include "client/battle/toolbar/ScorchedEarthAnimation.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

namespace {

Tween MoveTo(RectTransform& rect, Vec2 to, double duration) {
    const Ref<RectTransform> ref(rect);
    return Tweens::To<Vec2>([ref] { return ref ? ref->anchoredPosition() : Vec2{}; },
                            [ref](Vec2 v) {
                                if (RectTransform* r = ref.Get()) r->anchoredPosition(v);
                            },
                            to, duration)
        .SetTarget(rect);
}

// Up and out to `peak`, then down onto `landing`, the flame's frames playing meanwhile.
Tween Throw(FrameAnimation* flame, Vec2 peak, Vec2 landing) {
    // A missing flame gives an empty tween and the other one still plays.
    if (!flame) return {};
    RectTransform& rect = RectTransform::Of(flame->GetNode());
    Sequence throwAndFall = Tweens::NewSequence();
    throwAndFall.Append(MoveTo(rect, peak, 1.0)).Append(MoveTo(rect, landing, 0.125).SetEase(Ease::InQuad));
    flame->Play();
    return throwAndFall;
}

}  // namespace

void ScorchedEarthAnimation::OnInstantiate() {
    if (FrameAnimation* left = Left.Get()) RectTransform::Of(left->GetNode()).anchoredPosition({-70, 302});
    if (FrameAnimation* right = Right.Get()) RectTransform::Of(right->GetNode()).anchoredPosition({70, 302});
}

Tween ScorchedEarthAnimation::Play() {
    Tween left = Throw(Left.Get(), {-210, 400}, {-70, 150});
    // This tween is not returned; both sequences last 1.0 + 0.125 s, so the left one's end stands
    // for both.
    Throw(Right.Get(), {210, 400}, {70, 150});
    return left;
}
