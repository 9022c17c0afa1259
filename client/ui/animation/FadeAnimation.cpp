#include "client/ui/animation/FadeAnimation.h"

#include "platform/engine/Node.h"

#include "client/ui/animation/AnimationLog.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

using namespace Platform;

void FadeAnimation::OnFirstFrame() {
    Image* image = GetNode().GetComponent<Image>();
    if (!image) {
        AnimationLog::MissingOnce(*this, "image", loggedMissing_);
        return;
    }
    tween_ = Tweens::Alpha([image] { return image->color; }, [image](Color c) { image->color = c; }, Alpha, Duration)
                 .SetEase(Ease::InOutQuad)
                 .SetLoops(-1, LoopType::Yoyo)
                 .SetTarget(GetNode());
}
