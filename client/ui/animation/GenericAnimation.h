#pragma once
// Entrance and exit of an element: PlayIn jumps to the entrance pose and comes back to where it
// was; PlayOut moves, scales, turns and fades it away. Each play first completes the last one.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"

class GenericAnimation : public Platform::Component {
    GLIM_COMPONENT(GenericAnimation)

public:
    bool PlayOnStart = false;
    Platform::Vec2 InOffset{0, 0};
    Platform::Vec3 InScale{1, 1, 1};
    Platform::Vec3 InRotation{0, 0, 0};
    float InAlpha = 1;
    float InDuration = 1;
    Platform::Vec2 OutOffset{0, 0};
    Platform::Vec3 OutScale{1, 1, 1};
    Platform::Vec3 OutRotation{0, 0, 0};
    float OutAlpha = 1;
    float OutDuration = 1;
    Platform::Ease Ease = Platform::Ease::OutQuad;

    // Both return the fade.
    Platform::Tween PlayIn(float delay);
    Platform::Tween PlayOut(float delay);
    Platform::CanvasGroup& CanvasGroup();

protected:
    void OnFirstFrame() override;

private:
    const std::string& Id();
    std::string id_;
};
