#pragma once
// The walk to the next stage, on the battle field's rectangle: the field bobs three times while
// the background changes `step` times, each new picture coming in behind the old one as that one
// plays out.
#include <memory>

#include "client/ui/animation/GenericAnimation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/media/AudioClip.h"
#include "platform/media/Resources.h"
#include "platform/ui/Image.h"

class WalkAnimation : public Platform::Component {
    GLIM_COMPONENT(WalkAnimation)

public:
    static constexpr const char* BackgroundPath = "Battle/SceneBackground";
    static void RegisterTemplate(Platform::Resources& resources);
    // Adds the walk to the field and makes its first background, a "Background" child that fills
    // the field behind everything else: an image and a GenericAnimation (the scene shows its
    // battle background there).
    static WalkAnimation& Build(Platform::Engine& engine, Platform::Node& field);

    WalkAnimation() = default;
    // Settings only.
    WalkAnimation(const WalkAnimation& o)
        : Component(o), SceneBackground(o.SceneBackground), Sound(o.Sound), step(o.step) {}

    // Template of one background: an image and a GenericAnimation.
    Platform::Ref<GenericAnimation> SceneBackground;
    std::shared_ptr<Platform::AudioClip> Sound;
    int step = 2;

    void RemapRefs(const Platform::CloneMap& m) override { m.Remap(SceneBackground); }

    Platform::RoutineHandle Play();
    void TestPlay() { Play(); }

    // The background shown now: the first GenericAnimation among the field's children.
    GenericAnimation* CurrentBackground() const;

private:
    Platform::Routine Walk();

    Platform::Ref<GenericAnimation> current, next;
};
