#include "client/ui/animation/FloatAnimation.h"

#include "platform/engine/Node.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

void FloatAnimation::OnFirstFrame() {
    RectTransform* rt = &RectTransform::Of(GetNode());
    tween_ = Tweens::To<Vec2>([rt] { return rt->anchoredPosition(); }, [rt](Vec2 v) { rt->anchoredPosition(v); }, To,
                              Duration)
                 .SetEase(Ease)
                 .SetLoops(-1, LoopType)
                 .SetTarget(GetNode());
}
