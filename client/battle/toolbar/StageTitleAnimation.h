#pragma once
// The stage-number banner that slides across the field as a stage starts: in from the left, a
// pause in the middle, out to the right, fading in and out; over after 1.7 s.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

class StageTitleAnimation : public Platform::Component {
    GLIM_COMPONENT(StageTitleAnimation)

public:
    float XMovement = 80;
    Platform::Ref<Platform::Text> StageIndexText;

    void RemapRefs(const Platform::CloneMap& m) override { m.Remap(StageIndexText); }

    // "{stageIndex + 1}/{maxStage}".
    void Setup(int stageIndex, int maxStage);
    // The last fade, which ends the banner's pass.
    Platform::Tween Play();
};
