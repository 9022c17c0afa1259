#pragma once
// The base of the animations whose tween loops for ever once made: it pauses while the element is
// disabled and resumes when it is enabled.
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

class LoopingAnimation : public Platform::Component {
protected:
    void OnEnabled() override { tween_.Play(); }
    void OnDisabled() override { tween_.Pause(); }

    Platform::Tween tween_;
};
