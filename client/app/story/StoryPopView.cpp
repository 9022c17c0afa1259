/*
 * Plays a dialogue bubble by bubble between two portraits. Setup supplies the sorted lines, OnLoad
 * can hold the view back, and OnShowed starts AnimateAll, which fades in and then plays the first
 * line. From there taps reach Next, which completes the typing, moves on, or ends the view. Next
 * and Skip both finish in AnimateClose, where closing_ lets the exit run only once. Callbacks that
 * may fire later hold a Ref to the view and do nothing once it is gone.
 */
#include "client/app/story/StoryPopView.h"

#include <algorithm>

#include "client/app/guide/GuideMask.h"
#include "client/ui/bridge/ClientServices.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/language/Language.h"
#include "client/ui/views/MessageBox.h"
#include "client/ui/views/ViewTemplates.h"
#include "dataengine/DataManage.h"
#include "model/data/GameConst.h"
#include "platform/engine/Engine.h"
#include "platform/media/DeviceInfo.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"

using namespace Platform;

// Static, so it holds back every story view, not just one instance.
bool StoryPopView::PreventStory = false;

namespace {

// Reads y afresh at each step, so only x is driven by the tween.
Tween SlideX(RectTransform& rect, float x, double duration) {
    RectTransform* r = &rect;
    return Tweens::To<float>([r] { return r->anchoredPosition().x; },
                             [r](float v) { r->anchoredPosition({v, r->anchoredPosition().y}); }, x, duration)
        .SetTarget(rect.GetNode());
}

Tween FadeTo(Image& image, float alpha, double duration) {
    Image* i = &image;
    return Tweens::Alpha([i] { return i->color; }, [i](Color c) { i->color = c; }, alpha, duration)
        .SetTarget(image.GetNode());
}

}  // namespace

// Copies the template's references but not the running state, such as the lines, the current
// bubble or the active portrait, so a clone does not inherit a dialogue in progress.
StoryPopView::StoryPopView(const StoryPopView& o)
    : PopView(o),
      LineContainer(o.LineContainer),
      NPC1(o.NPC1),
      NPC2(o.NPC2),
      NextButton(o.NextButton),
      LineTemplate(o.LineTemplate),
      BlankLineTemplate(o.BlankLineTemplate),
      Animations(o.Animations),
      FullScreenButton(o.FullScreenButton),
      SkipButton(o.SkipButton),
      Background(o.Background) {}

void StoryPopView::RemapRefs(const CloneMap& m) {
    PopView::RemapRefs(m);
    m.Remap(LineContainer);
    m.Remap(NPC1);
    m.Remap(NPC2);
    m.Remap(NextButton);
    m.Remap(LineTemplate);
    m.Remap(BlankLineTemplate);
    // Taken by reference so that the stored entries are remapped; a copy would leave the clone
    // animating the template's nodes.
    for (Ref<GenericAnimation>& a : Animations) m.Remap(a);
    m.Remap(FullScreenButton);
    m.Remap(SkipButton);
    m.Remap(Background);
}

void StoryPopView::Setup(const std::vector<Line>& lines) {
    lines_.clear();
    for (const Line& line : lines)
        if (line) lines_.push_back(line);
    // Stable, so lines with equal indexes keep the order they came in: indexes 2, 1, 1 play as the
    // two 1s in their given order, then 2.
    std::stable_sort(lines_.begin(), lines_.end(),
                     [](const Line& a, const Line& b) { return a->storyIndex() < b->storyIndex(); });
}

void StoryPopView::OnLoad(LoadCompleted completed) {
    ViewSystem* root = ViewSystem::Current();
    // Without a UI root there is nowhere to run the wait, so loading completes at once even while
    // PreventStory is set.
    if (!PreventStory || !root) {
        if (completed) completed(true);
        return;
    }
    // On the root, so that the wait does not depend on this (still hidden) view running.
    root->StartRoutine(RoutineStep([completed] {
        // Returning true asks for another step, and false ends the routine after reporting
        // completion once.
        if (PreventStory) return true;
        if (completed) completed(true);
        return false;
    }));
}

void StoryPopView::OnShowed() {
    PopView::OnShowed();
    // 1: the rating question is only for the store it would send the player to.
    if (lines_.empty() ||
        (lines_.front()->storyId() == RATE_STORY && DeviceInfo::Instance().platform != RuntimePlatform::IPhone)) {
        // Closes directly, with no exit animation and no beforeClose_ event, since nothing has
        // been played.
        Close();
        return;
    }
    // 2
    if (GuideMask* mask = GuideMask::Current()) mask->Suspend();
    // 3
    AnimateAll();
}

void StoryPopView::AnimateAll() {
    const Ref<StoryPopView> self(this);
    // The tap listener is added only here, after the first line has started, so taps during the
    // fade-in do not advance the dialogue.
    auto begin = [self] {
        StoryPopView* view = self.Get();
        // Skip can start the closing while the background is still fading in.
        if (!view || view->closing_) return;
        view->PlayLine(0);
        if (Button* button = view->FullScreenButton.Get())
            button->onClick.AddListener([self] {
                if (StoryPopView* v = self.Get()) v->Next();
            });
    };
    for (const Ref<GenericAnimation>& a : Animations)
        if (GenericAnimation* animation = a.Get()) animation->PlayIn(0);
    Image* background = Background.Get();
    if (!background) {
        begin();
        return;
    }
    // The template's own alpha is saved as the target before being zeroed: with the registered
    // template it goes from 0 back to 0.6.
    const float alpha = background->color.a;
    background->color.a = 0;
    FadeTo(*background, alpha, 0.3).OnComplete(begin);
}

// Unlit means a grey of 80/255, about 0.31, multiplied into the picture. Only images present at
// the time of the call are tinted, so a portrait loaded later needs its own call.
void StoryPopView::Light(NPCLoader& npc, bool lit) {
    const float v = lit ? 1.0f : 80.0f / 255.0f;
    const Color to{v, v, v, 1};
    for (Image* image : npc.GetNode().GetComponentsInChildren<Image>(true))
        Tweens::To<Color>([image] { return image->color; }, [image](Color c) { image->color = c; }, to, 0.3)
            .SetTarget(image->GetNode());
}

// Plays one line: settles who stands where, dims the previous bubble, then adds and starts a new
// one. For speakers 5, 7, 5, 9, card 5 enters on the left, 7 on the right, 5 lights up again on
// the left, and 9 replaces 7 because the left one spoke last.
void StoryPopView::PlayLine(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= lines_.size()) return;
    const Line& line = lines_[static_cast<size_t>(index)];
    NPCLoader* left = NPC1.Get();
    NPCLoader* right = NPC2.Get();
    // 1: speakers
    const int32_t cardId = line->cardId();
    // Narration dims both portraits but leaves activeNPC_ alone, so the next newcomer still takes
    // the side opposite the last speaker.
    if (cardId <= 0) {
        if (left) Light(*left, false);
        if (right) Light(*right, false);
    } else if (left && left->ID() == cardId) {
        Light(*left, true);
        activeNPC_ = left;
        if (right) Light(*right, false);
    } else if (right && right->ID() == cardId) {
        Light(*right, true);
        activeNPC_ = right;
        if (left) Light(*left, false);
    } else {
        // The speaker of the line before stays, dimmed; the newcomer takes the other side.
        NPCLoader* entering = !activeNPC_.Get() ? left : (activeNPC_.Get() == left ? right : left);
        NPCLoader* other = entering == left ? right : left;
        if (entering) {
            SwitchNPC(*entering, cardId);
            activeNPC_ = entering;
        }
        if (other) Light(*other, false);
    }
    // 2
    if (StoryLineItem* shown = currentLine_.Get()) shown->Dark();
    // 3
    StoryLineItem* prefab = cardId <= 0 ? static_cast<StoryLineItem*>(BlankLineTemplate.Get()) : LineTemplate.Get();
    RectTransform* container = LineContainer.Get();
    if (!prefab || !container) return;
    Node& bubbleNode = GetEngine().Instantiate(prefab->GetNode(), &container->GetNode());
    bubbleNode.SetActive(true);
    bubbleNode.SetLocalScale({1, 1, 1});
    // The first child is at the top of the vertical stack, so the newest bubble pushes older ones
    // down.
    bubbleNode.SetAsFirstSibling();
    auto* bubble = bubbleNode.GetComponent<StoryLineItem>();
    if (!bubble) return;
    // Anything but the left portrait being active counts as right, which gives a spoken bubble its
    // right-hand picture.
    bubble->Setup(line, activeNPC_.Get() == left);
    currentLine_ = bubble;
    // 4
    if (RectTransform* next = NextButton.Get()) next->GetNode().SetActive(false);
    // Subscribed before Play, so that even a line which finishes at once brings the next marker
    // back.
    const Ref<StoryPopView> self(this);
    bubble->PlayCompleted().Subscribe([self](StoryLineItem&) {
        StoryPopView* view = self.Get();
        if (RectTransform* next = view ? view->NextButton.Get() : nullptr) next->GetNode().SetActive(true);
    });
    bubble->Play();
}

// The swap happens out of sight. The left portrait rests at x 170 and slides to -170; being 284
// wide with a central pivot, its right edge is then at -28, past the screen edge. There it takes
// the new id and slides back.
void StoryPopView::SwitchNPC(NPCLoader& npc, int32_t cardId) {
    RectTransform& rect = RectTransform::Of(npc.GetNode());
    const float x = rect.anchoredPosition().x;
    const Ref<NPCLoader> target(npc);
    SlideX(rect, -x, 0.2).OnComplete([target, cardId, x] {
        NPCLoader* loader = target.Get();
        if (!loader) return;
        loader->ID(cardId);
        SlideX(RectTransform::Of(loader->GetNode()), x, 0.2);
        // Must follow ID, which replaces the images; tinting earlier would affect only the old
        // picture.
        Light(*loader, true);
    });
}

// One tap does one thing: while a line is typing it only shows the rest, and the next tap moves
// on. After the last line, that tap closes the view.
void StoryPopView::Next() {
    if (closing_) return;
    // 1
    if (StoryLineItem* line = currentLine_.Get(); line && line->IsPlaying()) {
        line->Complete();
        return;
    }
    // 2
    ++lineIndex_;
    if (static_cast<size_t>(lineIndex_) < lines_.size()) {
        PlayLine(lineIndex_);
        return;
    }
    // 3
    set_IsEnabled(false);
    AnimateClose();
}

// The dialogue stays usable behind the question in the sense that its state is not changed here;
// only confirming leads to AnimateClose, which returns if closing has begun meanwhile.
void StoryPopView::Skip() {
    ViewSystem* root = ViewSystem::Current();
    if (!root || closing_) return;
    const Ref<StoryPopView> self(this);
    root->ShowMessageBox(Language::Get("Story.Skip.Message", "确定跳过这段剧情吗？"), MessageBoxStyle::OKCancel,
                         [self] {
                             if (StoryPopView* view = self.Get()) view->AnimateClose();
                         },
                         nullptr);
}

void StoryPopView::AnimateClose() {
    if (closing_) return;
    // Set before the event is raised, so a listener that calls back into Next, Skip or
    // AnimateClose finds the view already closing.
    closing_ = true;
    set_IsEnabled(false);
    // 1
    beforeClose_->Raise(*this);
    // 2
    for (const Ref<GenericAnimation>& a : Animations)
        if (GenericAnimation* animation = a.Get()) animation->PlayOut(0);
    for (NPCLoader* npc : {NPC1.Get(), NPC2.Get()})
        if (npc) {
            // Negating x moves each portrait out past its own edge, as in SwitchNPC.
            RectTransform& rect = RectTransform::Of(npc->GetNode());
            SlideX(rect, -rect.anchoredPosition().x, 0.2);
        }
    // Worked out now and captured by value, so the question does not depend on the lines when the
    // fade ends.
    const bool rate = !lines_.empty() && lines_.front()->storyId() == RATE_STORY;
    const Ref<StoryPopView> self(this);
    auto finish = [self, rate] {
        StoryPopView* view = self.Get();
        if (!view) return;
        // 3
        if (rate)
            if (ViewSystem* root = ViewSystem::Current())
                root->ShowMessageBox(
                    Language::Get("Main.Story.RateMessage", "亲爱的Glimmark，您愿意花费几分钟时间为我们评分吗？"),
                    MessageBoxStyle::YesNo,
                    [] {
                        Zentro::Glimmark::Model::GameConst* game =
                            Zentro::Glimmark::DataEngine::DataManage::Current().GameConfig();
                        // Through the opener, which takes only web and store addresses.
                        if (game) ClientServices::Instance().OpenUrl(game->AppStoreUrl());
                    },
                    nullptr);
        // 4
        view->Close();
    };
    // The 0.3 fade outlasts the 0.2 portrait slides, so those are over when the view closes.
    // Without a background there is nothing to wait for, and finish runs immediately.
    if (Image* background = Background.Get())
        FadeTo(*background, 0, 0.3).OnComplete(finish);
    else
        finish();
}

void StoryPopView::OnClosed() {
    PopView::OnClosed();
    // Counterpart of the Suspend in OnShowed; placed here so that the guide returns however the
    // view was closed.
    if (GuideMask* mask = GuideMask::Current()) mask->Resume();
}

void StoryPopView::OnDestroyed() {
    // Drops the listeners but keeps the pointer valid for later use.
    beforeClose_ = std::make_unique<Event<StoryPopView&>>();
    PopView::OnDestroyed();
}

void StoryPopView::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(std::string("PopView/") + Name, [](Engine& engine, Node& root) {
        Image& background = ViewTemplates::Background(root, 0.6f);
        StoryPopView& view = root.AddComponent<StoryPopView>();
        // The base view's own animations are off because AnimateAll and AnimateClose do that work,
        // and a tap on blank space means the next line, not closing.
        view.UseShowAnimation = false;
        view.UseCloseAnimation = false;
        view.CloseByTouchBlank = false;
        view.BlockEscape = true;
        view.Background = background;

        // A tap anywhere goes on; the skip button lies above it.
        Node& full = engine.CreateTemplate("FullScreenButton", &root);
        RectTransform::Of(full).Stretch();
        Image& catcher = full.AddComponent<Image>();
        // Fully transparent, present only so that the button has a graphic to receive taps.
        catcher.color = {0, 0, 0, 0};
        view.FullScreenButton = full.AddComponent<Button>();

        // Portraits stand at the sides, sliding out past their edge when they change.
        auto portrait = [&](const char* name, float anchorX, float x, NPCOrientation facing) -> NPCLoader& {
            Node& node = engine.CreateTemplate(name, &root);
            // Anchored to a bottom corner, with x measured from that edge, which is what lets a
            // change of sign move the portrait off screen.
            RectTransform::Of(node).Set({anchorX, 0}, {anchorX, 0}, {0.5f, 0}, {284, 300}, {x, 120});
            NPCLoader& loader = node.AddComponent<NPCLoader>();
            loader.Orientation = facing;
            return loader;
        };
        view.NPC1 = portrait("NPC1", 0, 170, NPCOrientation::LeftToRight);
        view.NPC2 = portrait("NPC2", 1, -170, NPCOrientation::RightToLeft);

        Node& lines = engine.CreateTemplate("LineContainer", &root);
        // The portraits reach up to 120 + 300 = 420, so a container starting at 440 leaves a gap
        // of 20 above them.
        RectTransform::Of(lines).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {580, 560}, {0, 440});
        VerticalLayoutGroup& stack = lines.AddComponent<VerticalLayoutGroup>();
        stack.spacing = 12;
        stack.childAlignment = TextAnchor::LowerCenter;
        view.LineContainer = RectTransform::Of(lines);
        // A long dialogue drops its oldest bubbles off the bottom instead of over the portraits.
        lines.AddComponent<Mask>();
        GenericAnimation& linesIn = lines.AddComponent<GenericAnimation>();
        linesIn.InAlpha = 0;
        linesIn.InDuration = 0.3f;
        linesIn.OutAlpha = 0;
        linesIn.OutDuration = 0.3f;
        view.Animations.push_back(linesIn);

        Node& next = engine.CreateTemplate("NextButton", &root);
        RectTransform::Of(next).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {28, 20}, {262, 424});
        next.AddComponent<Image>().color = {1, 0.85f, 0.3f, 1};
        // Only a marker: taps on it fall through to the full-screen button.
        next.GetComponent<Image>()->raycastTarget = false;
        view.NextButton = RectTransform::Of(next);

        Button& skip = ViewTemplates::MakeButton(engine, root, "SkipButton",
                                                 Language::Get("Story.Skip.Label", "跳过"), {120, 50}, {0, 0});
        RectTransform::Of(skip.GetNode()).Set({1, 1}, {1, 1}, {1, 1}, {120, 50}, {-20, -30});
        skip.onClick.AddPersistentListener(view, &StoryPopView::Skip);
        view.SkipButton = skip;
        GenericAnimation& skipIn = skip.GetNode().AddComponent<GenericAnimation>();
        // The button is 120 wide and 20 from the edge, so an offset of 160 takes it fully off
        // screen.
        skipIn.InOffset = {160, 0};
        skipIn.InDuration = 0.3f;
        skipIn.OutOffset = {160, 0};
        skipIn.OutDuration = 0.3f;
        view.Animations.push_back(skipIn);

        // Bubble templates, kept hidden inside the view.
        Node& templates = engine.CreateTemplate("Templates", &root);
        // The inactive parent hides the templates; clones are placed under LineContainer instead
        // and so can show.
        templates.SetActive(false);
        auto bubble = [&](const char* name, bool spoken) -> StoryLineItem& {
            Node& node = engine.CreateTemplate(name, &templates);
            RectTransform::Of(node).Set({0, 1}, {0, 1}, {0.5f, 1}, {580, 100}, {0, 0});
            Image& picture = node.AddComponent<Image>();
            // Taps go through to the full-screen button.
            picture.raycastTarget = false;
            picture.color = spoken ? Color{0.15f, 0.17f, 0.26f, 0.95f} : Color{0.08f, 0.08f, 0.1f, 0.85f};
            node.AddComponent<Platform::CanvasGroup>();
            VerticalLayoutGroup& column = node.AddComponent<VerticalLayoutGroup>();
            // Side padding of 24 each leaves 580 - 48 = 532, the width given to both texts below.
            column.padding = {24, 24, 14, 14};
            column.spacing = 4;
            StoryLineItem& item = spoken ? node.AddComponent<StoryLineItem>() : node.AddComponent<BlankStoryLine>();
            if (spoken) {
                Text& speaker = ViewTemplates::Label(engine, node, "SpeekerText", "", 24);
                speaker.alignment(TextAnchor::UpperLeft);
                speaker.color = {1, 0.85f, 0.4f, 1};
                RectTransform::Of(speaker.GetNode()).Set({0, 1}, {0, 1}, {0, 1}, {532, 30}, {24, -14});
                // Fixes the name row at 30. The line text then starts at 14 + 30 + 4 = 48 from the
                // top, matching its initial position below.
                speaker.GetNode().AddComponent<LayoutElement>().preferredHeight = 30;
                item.SpeekerText = speaker;
            }
            Text& text = ViewTemplates::Label(engine, node, "LineText", "", 24);
            text.alignment(TextAnchor::UpperLeft);
            text.lineSpacing(1.15f);
            text.supportRichText(true);
            // At the bubble's inner width from the start: the line is measured before the column lays it out.
            RectTransform::Of(text.GetNode()).Set({0, 1}, {0, 1}, {0, 1}, {532, 30}, {24, -48});
            // Play finds this element and animates its preferred height.
            text.GetNode().AddComponent<LayoutElement>();
            item.LineText = text;
            return item;
        };
        view.LineTemplate = bubble("LineTemplate", true);
        // The cast holds because passing false makes the helper add a BlankStoryLine.
        view.BlankLineTemplate = static_cast<BlankStoryLine*>(&bubble("BlankLineTemplate", false));
    });
}
