#pragma once
// The story dialogue: two portraits, one typing bubble per line (the newest on top), a tap anywhere
// for the next line and a Skip button. Opening waits while PreventStory is set.
#include <cstdint>
#include <memory>
#include <vector>

#include "client/app/story/BlankStoryLine.h"
#include "client/app/story/NPCLoader.h"
#include "client/app/story/StoryLineItem.h"
#include "client/ui/animation/GenericAnimation.h"
#include "client/ui/popview/PopView.h"
#include "model/game/DailyRecords.h"
#include "platform/engine/Event.h"
#include "platform/media/Resources.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

class StoryPopView : public PopView {
    GLIM_COMPONENT(StoryPopView)

public:
    static constexpr const char* Name = "StoryPopView";
    // The story that ends with the rating question (shown on iPhones only).
    static constexpr int32_t RATE_STORY = 60370;
    // While set, a story pop-up being opened waits before it shows.
    static bool PreventStory;
    static void RegisterTemplate(Platform::Resources& resources);

    using Line = Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::TaskStory>;

    StoryPopView() = default;
    StoryPopView(const StoryPopView& o);

    // --- set per template
    Platform::Ref<Platform::RectTransform> LineContainer;
    Platform::Ref<NPCLoader> NPC1, NPC2;
    Platform::Ref<Platform::RectTransform> NextButton;
    Platform::Ref<StoryLineItem> LineTemplate;
    Platform::Ref<BlankStoryLine> BlankLineTemplate;
    std::vector<Platform::Ref<GenericAnimation>> Animations;
    Platform::Ref<Platform::Button> FullScreenButton;
    Platform::Ref<Platform::Button> SkipButton;
    // The dark backdrop that fades in and out.
    Platform::Ref<Platform::Image> Background;

    void RemapRefs(const Platform::CloneMap& m) override;

    // Ordered by storyIndex, equal indexes in their given order.
    void Setup(const std::vector<Line>& lines);
    void PlayLine(int32_t index);
    void Next();
    void Skip();

    const std::vector<Line>& Lines() const { return lines_; }
    int32_t lineIndex() const { return lineIndex_; }
    StoryLineItem* currentLine() const { return currentLine_.Get(); }
    NPCLoader* activeNPC() const { return activeNPC_.Get(); }
    // Raised when the closing animation starts.
    Platform::Event<StoryPopView&>& BeforeClose() { return *beforeClose_; }

    void OnLoad(LoadCompleted completed) override;
    void OnShowed() override;
    void OnClosed() override;

protected:
    void OnDestroyed() override;

private:
    void AnimateAll();
    void AnimateClose();
    void SwitchNPC(NPCLoader& npc, int32_t cardId);
    static void Light(NPCLoader& npc, bool lit);

    std::vector<Line> lines_;
    Platform::Ref<NPCLoader> activeNPC_;
    int32_t lineIndex_ = 0;
    Platform::Ref<StoryLineItem> currentLine_;
    bool closing_ = false;
    std::unique_ptr<Platform::Event<StoryPopView&>> beforeClose_ = std::make_unique<Platform::Event<StoryPopView&>>();
};
