#pragma once
// The two flames of the scorched-earth spell, a pooled effect: thrown up and out from the middle,
// then dropped on the field, mirrored left and right.
#include "client/ui/animation/FrameAnimation.h"
#include "client/ui/animation/TweenAnimation.h"
#include "client/ui/pool/IPoolItem.h"
#include "platform/engine/Ref.h"

class ScorchedEarthAnimation : public TweenAnimation, public IPoolItem {
    GLIM_COMPONENT(ScorchedEarthAnimation)

public:
    ScorchedEarthAnimation() = default;
    ScorchedEarthAnimation(const ScorchedEarthAnimation& o) : TweenAnimation(o), Left(o.Left), Right(o.Right) {}

    Platform::Ref<FrameAnimation> Left, Right;

    void RemapRefs(const Platform::CloneMap& m) override {
        m.Remap(Left);
        m.Remap(Right);
    }

    // The left flame's sequence.
    Platform::Tween Play() override;

    // Back at the start: left (-70, 302), right (70, 302).
    void OnInstantiate() override;
    void OnDestroy() override {}
};
