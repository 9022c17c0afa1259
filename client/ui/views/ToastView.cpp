/*
 * Runs a toast's whole life as one routine started on its first frame: an optional entrance, then
 * a rise and a fade side by side, then Close. Only the fade is awaited, so it alone decides when
 * the toast closes.
 */
#include "client/ui/views/ToastView.h"

#include "client/ui/animation/GenericAnimation.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

void ToastView::OnFirstFrame() { StartRoutine(Float()); }

Routine ToastView::Float() {
    Platform::CanvasGroup& group = CanvasGroup();
    group.blocksRaycasts = false;
    // A panel without a GenericAnimation skips this wait and rises at once.
    if (RectTransform* content = Content.Get())
        if (auto* entrance = content->GetNode().GetComponent<GenericAnimation>()) co_await entrance->PlayIn(0);
    // Content is fetched again because the panel may have gone during the wait above.
    if (RectTransform* content = Content.Get()) {
        const Vec2 from = content->anchoredPosition();
        Tweens::To<Vec2>([content] { return content->anchoredPosition(); },
                         [content](Vec2 v) { content->anchoredPosition(v); }, Vec2{from.x, RiseTo}, RiseSeconds)
            .SetEase(Ease::Linear)
            .SetUnscaled()
            .SetTarget(content->GetNode());
    }
    Platform::CanvasGroup* g = &group;
    Tween fade = Tweens::To<float>([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 0.f, FadeSeconds);
    // Delay and fade take 1.2 + 0.3 = 1.5 seconds, just as long as the rise, so closing does not
    // cut the movement short.
    fade.SetDelay(FadeDelay).SetUnscaled().SetTarget(GetNode());
    co_await fade;
    Close();
}

void ToastView::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(Path, [](Engine& engine, Node& root) {
        ToastView& view = BuildTemplate<ToastView>(engine, root, 0, {420, 72});
        view.ViewName.clear();
        // The toast's panel sits low on the screen and rises from there.
        RectTransform::Of(view.Content->GetNode()).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {420, 72}, {0, -120});
    });
}
