/*
 * Runs a slide and two fades side by side on one banner node, timed so that the closing fade
 * outlasts the slide.
 */
#include "client/battle/toolbar/StageTitleAnimation.h"

#include "client/battle/gems/ViewTweens.h"
#include "model/core/Format.h"
#include "platform/engine/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;
namespace Model = Zentro::Glimmark::Model;

void StageTitleAnimation::Setup(int stageIndex, int maxStage) {
    if (Text* text = StageIndexText.Get()) text->text(Model::Format("{0}/{1}", stageIndex + 1, maxStage));
}

Tween StageTitleAnimation::Play() {
    RectTransform& rect = RectTransform::Of(GetNode());
    // Jumps to the left edge at once, so a replay does not start from where the last pass ended; y
    // is kept.
    rect.anchoredPosition({-XMovement, rect.anchoredPosition().y});
    const Ref<RectTransform> ref(rect);
    auto moveX = [ref](float x, double duration, Ease ease) {
        return Tweens::To<float>([ref] { return ref ? ref->anchoredPosition().x : 0.f; },
                                 [ref](float v) {
                                     if (RectTransform* r = ref.Get())
                                         r->anchoredPosition({v, r->anchoredPosition().y});
                                 },
                                 x, duration)
            .SetEase(ease);
    };
    Tweens::NewSequence()
        .Append(moveX(0, 1.0, Ease::OutQuad))
        .Append(moveX(XMovement, 0.6, Ease::InQuad))
        .SetTarget(rect);
    // A node without a CanvasGroup gets one here, as the fades need it.
    CanvasGroup* group = GetNode().GetComponent<CanvasGroup>();
    if (!group) group = &GetNode().AddComponent<CanvasGroup>();
    ViewTweens::Fade(*group, 1, 0.2).SetEase(Ease::Linear);
    // Starts at 1.4 s and ends at 1.7 s, after the slide's 1.0 + 0.6 s, so a caller waiting on it
    // sees the whole pass.
    return ViewTweens::Fade(*group, 0, 0.3).SetEase(Ease::Linear).SetDelay(1.4);
}
