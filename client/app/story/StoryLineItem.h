#pragma once
// One speech bubble of a story: the speaker's name and the line, which grows in and types itself
// out at Speed characters a second (rich-text tags take no time).
#include <cstdint>
#include <memory>
#include <string>

#include "model/game/DailyRecords.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/media/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

class StoryLineItem : public Platform::Component {
    GLIM_COMPONENT(StoryLineItem)

public:
    using Story = Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::TaskStory>;
    // Characters a second when Speed is not positive.
    static constexpr float DefaultSpeed = 12;

    StoryLineItem() = default;
    // A copy takes the template's settings, with no listeners of its own.
    StoryLineItem(const StoryLineItem& o);

    // --- set per template
    Platform::Ref<Platform::Text> SpeekerText;
    Platform::Ref<Platform::Text> LineText;
    float Speed = DefaultSpeed;
    // The bubble's picture when it belongs to the right portrait.
    Platform::SpritePtr RightBackground;

    void RemapRefs(const Platform::CloneMap& m) override {
        m.Remap(SpeekerText);
        m.Remap(LineText);
    }

    virtual void Setup(Story line, bool isLeft);
    // Grows the bubble in and starts typing; returns the typing tween.
    Platform::Tween Play();
    virtual void Animate();
    // The whole line at once (the completion fires once).
    void Complete();
    // Darkened once a newer bubble shows.
    void Dark();
    bool IsPlaying() const;

    const Story& story() const { return story_; }
    Platform::Event<StoryLineItem&>& PlayCompleted() { return *playCompleted_; }

protected:
    void OnDestroyed() override;

private:
    void Completed();

    Story story_;
    Platform::Tween tween_;
    bool completed_ = false;
    std::unique_ptr<Platform::Event<StoryLineItem&>> playCompleted_ = std::make_unique<Platform::Event<StoryLineItem&>>();
};
