#include "client/ui/animation/GenericAnimation.h"

#include "platform/engine/Node.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

namespace {

Tween MoveTo(RectTransform& rt, Vec2 to, double duration) {
    RectTransform* r = &rt;
    return Tweens::To<Vec2>([r] { return r->anchoredPosition(); }, [r](Vec2 v) { r->anchoredPosition(v); }, to, duration)
        .SetTarget(rt.GetNode());
}

Tween FadeTo(CanvasGroup& group, float to, double duration) {
    CanvasGroup* g = &group;
    return Tweens::To<float>([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, to, duration)
        .SetTarget(group.GetNode());
}

}  // namespace

const std::string& GenericAnimation::Id() {
    if (id_.empty()) id_ = "Play" + std::to_string(reinterpret_cast<uintptr_t>(this));
    return id_;
}

void GenericAnimation::OnFirstFrame() {
    Id();
    if (PlayOnStart) PlayIn(0);
}

CanvasGroup& GenericAnimation::CanvasGroup() {
    if (auto* g = GetNode().GetComponent<Platform::CanvasGroup>()) return *g;
    return GetNode().AddComponent<Platform::CanvasGroup>();
}

Tween GenericAnimation::PlayIn(float delay) {
    Tweens::Kill(TweenId{Id()}, true);
    RectTransform& rt = RectTransform::Of(GetNode());
    Platform::CanvasGroup& group = CanvasGroup();
    const Vec2 restPosition = rt.anchoredPosition();
    const Vec3 restScale = rt.localScale();
    const Vec3 restAngles = rt.localEulerAngles();
    const float restAlpha = group.alpha;
    rt.anchoredPosition(restPosition + InOffset);
    rt.localScale({InScale.x, InScale.y, restScale.z});
    rt.localEulerAngles(InRotation);
    group.alpha = InAlpha;
    auto setUp = [&](Tween t) { t.SetDelay(delay).SetEase(Ease).SetId(Id()); };
    setUp(MoveTo(rt, restPosition, InDuration));
    setUp(Tweens::Scale(GetNode(), restScale, InDuration));
    setUp(Tweens::LocalRotate(GetNode(), restAngles, InDuration, RotateMode::Shortest));
    Tween fade = FadeTo(group, restAlpha, InDuration);
    setUp(fade);
    return fade;
}

Tween GenericAnimation::PlayOut(float delay) {
    Tweens::Kill(TweenId{Id()}, true);
    RectTransform& rt = RectTransform::Of(GetNode());
    Platform::CanvasGroup& group = CanvasGroup();
    auto setUp = [&](Tween t) { t.SetDelay(delay).SetEase(Ease).SetId(Id()); };
    setUp(MoveTo(rt, rt.anchoredPosition() + OutOffset, OutDuration));
    setUp(Tweens::Scale(GetNode(), {OutScale.x, OutScale.y, rt.localScale().z}, OutDuration));
    setUp(Tweens::LocalRotate(GetNode(), OutRotation, OutDuration, RotateMode::Shortest));
    Tween fade = FadeTo(group, OutAlpha, OutDuration);
    setUp(fade);
    return fade;
}
