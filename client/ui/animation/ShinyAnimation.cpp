/*
 * While the component is enabled a routine loops: wait Interval, put the shine material on the
 * image, tween its _ShineLocation to 1.2, take the material off. Disabling stops that routine and
 * completes the tween.
 */
#include "client/ui/animation/ShinyAnimation.h"

#include "platform/engine/Node.h"

#include "client/ui/animation/AnimationLog.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

using namespace Platform;

void ShinyAnimation::OnEnabled() {
    if (!GetNode().GetComponent<Image>() || !ShinyMaterial) {
        AnimationLog::MissingOnce(*this, "image or shine material", loggedMissing_);
        return;
    }
    routine_ = StartRoutine(Shine());
}

void ShinyAnimation::OnDisabled() {
    // Stopped before the tween completes, so the loop is not there to carry on into another
    // interval.
    routine_.Stop();
    tween_.Complete();
}

Routine ShinyAnimation::Shine() {
    for (;;) {
        co_await WaitSeconds{Interval};
        Image* image = GetNode().GetComponent<Image>();
        if (!image) co_return;
        // The copy is made on the first sweep and reused; later sweeps set the location back to 0,
        // since the last one left it at 1.2.
        if (!copy_)
            copy_ = std::make_shared<Material>(*ShinyMaterial);
        else
            copy_->SetFloat("_ShineLocation", 0);
        image->material(copy_);
        Material* m = copy_.get();
        tween_ = Tweens::To<float>([m] { return m->GetFloat("_ShineLocation"); },
                                   [m](float v) { m->SetFloat("_ShineLocation", v); }, 1.2f, ShineDuration)
                     .SetTarget(GetNode());
        co_await tween_;
        if (Image* still = GetNode().GetComponent<Image>()) still->material(nullptr);
    }
}
