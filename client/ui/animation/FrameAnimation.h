#pragma once
// Sprite frames played in the order of their names' numbers, looped or rewound, with an optional
// sound; when done it raises Completed and goes back to the pool. An endless one pauses while
// its object is disabled.
#include <memory>
#include <vector>

#include "client/ui/animation/TweenAnimation.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/media/AudioClip.h"
#include "platform/media/Sprite.h"
#include "platform/ui/Image.h"

class FrameAnimation : public TweenAnimation {
    GLIM_COMPONENT(FrameAnimation)

public:
    FrameAnimation() = default;
    FrameAnimation(const FrameAnimation& o)
        : TweenAnimation(o),
          Sprites(o.Sprites),
          FramePerSecond(o.FramePerSecond),
          Loop(o.Loop),
          Rewind(o.Rewind),
          AutoPlay(o.AutoPlay),
          AutoDestroy(o.AutoDestroy),
          Sound(o.Sound),
          image(o.image) {}

    std::vector<Platform::SpritePtr> Sprites;
    int FramePerSecond = 12;
    // Negative: for ever.
    int Loop = 1;
    bool Rewind = false;
    bool AutoPlay = true;
    bool AutoDestroy = true;
    std::shared_ptr<Platform::AudioClip> Sound;
    Platform::Ref<Platform::Image> image;

    void RemapRefs(const Platform::CloneMap& m) override { m.Remap(image); }

    Platform::Tween Play() override;
    void Stop();
    void Reset();
    void SetFrame(int index);
    void Init();
    virtual void OnCompleted();
    Platform::Event<FrameAnimation&>& Completed() { return *completed_; }
    const std::vector<Platform::SpritePtr>& orderedFrames() const { return orderedFrames_; }

protected:
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    Platform::Routine WaitAndFinish(Platform::Tween tween);

    std::vector<Platform::SpritePtr> orderedFrames_;
    bool initialised_ = false;
    bool destroyed_ = false;
    bool loggedMissing_ = false;
    int frame_ = 0;
    Platform::Tween tween_;
    std::unique_ptr<Platform::Event<FrameAnimation&>> completed_ = std::make_unique<Platform::Event<FrameAnimation&>>();
};
