#pragma once
// The hint arrow between the two gems of a suggested swap: it pops in and stays until hidden,
// then pops out and goes back to the pool.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/media/Resources.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"

class PuzzleTipArrow : public Platform::Component {
    GLIM_COMPONENT(PuzzleTipArrow)

public:
    static constexpr const char* Path = "Battle/PuzzleTipArrow";
    static constexpr double PopSeconds = 0.3;
    static constexpr double HideSeconds = 0.2;

    Platform::Ref<Platform::Image> Light;

    void RemapRefs(const Platform::CloneMap& m) override { m.Remap(Light); }
    static void RegisterTemplate(Platform::Resources& resources);

    void Show();
    void Hide();

private:
    Platform::Sequence sequence;
};
