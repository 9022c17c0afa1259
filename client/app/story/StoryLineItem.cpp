/*
 * Runs one bubble from its text to its completion event. Setup stores the story line and fills in
 * the speaker; Play measures the full text, empties it, then starts the growth and typing tweens.
 * The typing tween ends either by itself or through Complete, and both ways lead to Completed,
 * which raises PlayCompleted once per Play.
 */
#include "client/app/story/StoryLineItem.h"

#include "dataengine/DataEngineExtentions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"

using namespace Platform;
using Zentro::Glimmark::DataEngine::DataEngineExtentions;

// Leaves out the story, the tween and the completion flag, so a clone starts idle.
StoryLineItem::StoryLineItem(const StoryLineItem& o)
    : Component(o), SpeekerText(o.SpeekerText), LineText(o.LineText), Speed(o.Speed), RightBackground(o.RightBackground) {}

void StoryLineItem::Setup(Story line, bool isLeft) {
    story_ = std::move(line);
    if (!isLeft && RightBackground)
        if (Image* image = GetNode().GetComponent<Image>()) image->sprite(RightBackground);
    if (Text* speaker = SpeekerText.Get())
        speaker->text(story_ ? DataEngineExtentions::GetNPCName(story_->cardId()) : std::string());
}

// Setup must come first, since without a story the text typed is empty. Without a text component
// nothing plays, and an empty tween is returned.
Tween StoryLineItem::Play() {
    Text* text = LineText.Get();
    if (!text) return {};
    const std::string full = story_ ? story_->storyLines() : std::string();
    // 1: the height the whole line needs at the bubble's width.
    text->text(full);
    // The layout pass applies the bubble's width, on which the wrapped height measured next
    // depends.
    if (RectTransform* self = RectTransform::Find(GetNode())) LayoutRebuilder::ForceRebuildLayoutImmediate(*self);
    const float height = text->PreferredHeight();
    text->text({});
    // 2: the line's room grows in.
    Node& textNode = text->GetNode();
    LayoutElement* element = textNode.GetComponent<LayoutElement>();
    if (!element) element = &textNode.AddComponent<LayoutElement>();
    // Starts from zero so that the tween opens the room; the extra 5 is slack above the measured
    // height.
    element->preferredHeight = 0;
    Tweens::To<float>([element] { return element->preferredHeight; }, [element](float v) { element->preferredHeight = v; },
                      height + 5, 0.3)
        .SetTarget(textNode);
    // 3
    Animate();
    // 4
    completed_ = false;
    // With speed-based timing this is a rate, not a duration: at 12, a line of 60 visible
    // characters types for 5 seconds.
    const float speed = Speed > 0 ? Speed : DefaultSpeed;
    // The callback holds a Ref because the bubble may be destroyed before typing ends.
    const Ref<StoryLineItem> self(this);
    tween_ = Tweens::Text([text](const std::string& shown) { text->text(shown); }, full, speed, true)
                 .SetTarget(textNode)
                 .SetSpeedBased()
                 .SetEase(Ease::Linear)
                 .OnComplete([self] {
                     if (StoryLineItem* item = self.Get()) item->Completed();
                 });
    return tween_;
}

void StoryLineItem::Animate() {
    Node& node = GetNode();
    node.SetLocalScale({0, 0, 1});
    Tweens::Scale(node, {1, 1, 1}, 0.3);
}

void StoryLineItem::Complete() {
    if (tween_.IsActive()) {
        // tween_ is cleared before completing, so listeners called from the tween's completion
        // already see IsPlaying as false.
        Tween typing = tween_;
        tween_ = {};
        typing.Complete();
    } else if (Text* text = LineText.Get()) {
        // With no typing tween the full text is simply set, and no completion is raised here.
        text->text(story_ ? story_->storyLines() : std::string());
    }
    tween_ = {};
}

void StoryLineItem::Completed() {
    if (completed_) return;
    completed_ = true;
    playCompleted_->Raise(*this);
}

void StoryLineItem::Dark() {
    Node& node = GetNode();
    CanvasGroup* group = node.GetComponent<CanvasGroup>();
    // A bubble without a CanvasGroup gets one, so one alpha value fades its picture and texts
    // together.
    if (!group) group = &node.AddComponent<CanvasGroup>();
    Tweens::To<float>([group] { return group->alpha; }, [group](float v) { group->alpha = v; }, 0.5f, 0.2)
        .SetTarget(node);
}

bool StoryLineItem::IsPlaying() const { return tween_.IsActive(); }

// Swapping in a fresh event drops the listeners while PlayCompleted can still dereference the
// pointer.
void StoryLineItem::OnDestroyed() { playCompleted_ = std::make_unique<Event<StoryLineItem&>>(); }
