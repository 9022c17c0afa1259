/*
 * Drives the UI animation components on a stepped clock and compares what they leave on their
 * nodes: sprites, positions, scales, angles, alphas and materials. A test builds nodes in code,
 * sets a component's fields, then advances frames or seconds and reads the node between the steps.
 * Where a component starts by itself, its node is usually created inactive and switched on last,
 * so that the start sees the finished settings. Besides the plain course of each animation, the
 * tests cover hiding, destroying, repeating and pooling in the middle of one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "client/ui/animation/BackgroundScaleAnimation.h"
#include "client/ui/animation/FloatAnimation.h"
#include "client/ui/animation/FrameAnimation.h"
#include "client/ui/animation/PathAnimation.h"
#include "client/ui/animation/PopAnimation.h"
#include "client/ui/animation/RotationAnimation.h"
#include "client/ui/animation/RotationArcAnimation.h"
#include "client/ui/animation/ScaleAnimation.h"
#include "client/ui/animation/ShinyAnimation.h"
#include "client/ui/animation/GenericAnimation.h"
#include "client/ui/animation/ParallelAnimation.h"
#include "client/ui/animation/ScrollRectZoomAnimation.h"
#include "client/ui/animation/ShakeAnimation.h"
#include "client/ui/animation/UIExtensions.h"
#include "client/ui/animation/EyeAnimation.h"
#include "client/ui/animation/FadeAnimation.h"
#include "client/ui/animation/ScaleEaseAnimation.h"
#include "client/ui/animation/TweenExtentions.h"
#include "client/ui/list/ScrollViewOptimization.h"
#include "platform/ui/Mask.h"
#include "client/ui/pool/EmitterEffectPoolItem.h"
#include "client/ui/pool/PoolManager.h"
#include "client/ui/testing/UiRootFixture.h"
#include "platform/media/AudioClip.h"
#include "platform/media/Material.h"
#include "platform/ui/Input.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/ScrollRect.h"

using namespace Platform;
using UiTesting::UiRootTest;

namespace {

using AnimationTest = UiRootTest;

// The sprites carry a name and a null image, which is enough here because the tests tell frames
// apart by name alone.
std::vector<SpritePtr> Frames(const std::vector<std::string>& names) {
    std::vector<SpritePtr> out;
    for (const std::string& n : names) out.push_back(std::make_shared<Sprite>(n, nullptr));
    return out;
}

// For 12 this gives "12" down to "1". Neither the list order nor plain text order, which puts "10"
// before "2", matches the number order the animation has to find.
std::vector<std::string> Numbered(int n) {
    std::vector<std::string> names;
    for (int i = n; i >= 1; --i) names.push_back(std::to_string(i));  // out of order on purpose
    return names;
}

// Takes the animation through the pool: handed out, played to its end, and returned by itself.
// Completed must fire exactly once, whatever the number of passes.
TEST_F(AnimationTest, FramesPlayInNumberOrderLoopRewindAndGoBackToThePool) {
    struct Case {
        int loop;
        bool rewind;
        double seconds;  // until Completed
        int turns;       // direction changes of the frame number
    };
    // Twelve frames have eleven gaps, so one pass at 12 frames a second lasts 11/12 s. Two loops
    // take 22/12, about 1.83 s; with rewind each loop also runs backwards, which makes four
    // passes, about 3.67 s, and three turns: at 12, at 1 and at 12 again.
    for (const Case& c : {Case{2, false, 2 * 11 / 12.0, 0}, Case{2, true, 4 * 11 / 12.0, 3}}) {
        SCOPED_TRACE(c.rewind ? "rewind" : "loop");
        // Each case registers its own key, so the second cannot be handed an object made from the
        // first one's template.
        const std::string key = c.rewind ? "FramesRewind" : "FramesLoop";
        Node& tpl = t.GetEngine().CreateTemplate(key);
        tpl.AddComponent<Image>();
        auto& proto = tpl.AddComponent<FrameAnimation>();
        proto.Sprites = Frames(Numbered(12));
        proto.Loop = c.loop;
        proto.Rewind = c.rewind;
        proto.Sound = std::make_shared<AudioClip>("hit", 0.2f);
        PoolManager::Pool().RegisterPrefab(key, proto);

        // The log is emptied so that it can be compared as a whole below: one sound for the entire
        // play, not one for each pass.
        sound.calls.clear();
        auto* frames = PoolManager::Pool().Instantiate<FrameAnimation>(key);
        ASSERT_NE(frames, nullptr);
        int completed = 0;
        frames->Completed().Subscribe([&](FrameAnimation&) { ++completed; });
        Image* image = frames->GetNode().GetComponent<Image>();
        ASSERT_NE(image, nullptr);
        std::vector<int> shown;
        double elapsed = 0;
        // The limit of 10 s makes an animation that never completes fail the checks below instead
        // of hanging the test.
        while (completed == 0 && elapsed < 10) {
            t.Step(1);
            elapsed += 1 / 60.0;
            if (image->sprite()) {
                const int n = std::stoi(image->sprite()->Name());
                // Only changes are recorded, since a sprite stays up for several steps at 60 steps
                // a second.
                if (shown.empty() || shown.back() != n) shown.push_back(n);
            }
        }
        EXPECT_EQ(completed, 1);
        EXPECT_NEAR(elapsed, c.seconds, 0.05);
        EXPECT_EQ(sound.calls, std::vector<std::string>{"clip 1.0"});
        int turns = 0;
        // A turn is a change of sign between two neighbouring differences. That takes three
        // entries, so the loop begins at the third.
        for (size_t i = 2; i < shown.size(); ++i)
            if ((shown[i] - shown[i - 1] > 0) != (shown[i - 1] - shown[i - 2] > 0)) ++turns;
        // Restarting from frame 1 jumps down without counting as a backwards pass.
        if (!c.rewind) EXPECT_EQ(std::count(shown.begin(), shown.end(), 12), c.loop);
        else EXPECT_EQ(turns, c.turns);
        EXPECT_EQ(shown.front(), 1);
        t.Step(1);
        // Parked by the pool that made it.
        EXPECT_FALSE(frames->GetNode().ActiveSelf());
        // The parent shows that the object lies in the pool's recycle node and was not merely
        // switched off.
        EXPECT_EQ(frames->GetNode().Parent(), &PoolManager::Pool().Recycle());
        t.Step(2);
        EXPECT_EQ(completed, 1);
    }
}

// Covers the edges of the frame animation: mixed names, a rate of 0, an index out of range, too
// few frames, hiding during an endless loop and destruction before the end.
TEST_F(AnimationTest, FrameGuardsOrderSpeedAndLifetime) {
    Node& node = t.GetEngine().CreateNode("Frames", &Root()->GetNode(), false);
    node.AddComponent<Image>();
    auto& frames = node.AddComponent<FrameAnimation>();
    frames.AutoPlay = false;
    frames.AutoDestroy = false;
    // Names that are numbers come first, in number order, and the others follow alphabetically, so
    // "10" lands after "2" and before "a".
    frames.Sprites = Frames({"10", "b", "2", "a", "1"});
    frames.FramePerSecond = 0;  // plays at 12
    node.SetActive(true);
    t.Step(1);
    std::vector<std::string> order;
    for (const SpritePtr& s : frames.orderedFrames()) order.push_back(s->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"1", "2", "10", "a", "b"}));
    Tween tween = frames.Play();
    ASSERT_TRUE(tween);
    // Five frames have four gaps: 4/12, about 0.333 s.
    EXPECT_NEAR(tween.Duration(), 4 / 12.0, 1e-5);  // microsecond clock
    frames.SetFrame(99);  // outside: nothing
    frames.Reset();
    EXPECT_EQ(node.GetComponent<Image>()->sprite()->Name(), "1");

    // Fewer than two frames: nothing plays.
    frames.Sprites = Frames({"1"});
    FrameAnimation& single = t.GetEngine().CreateNode("Single", &Root()->GetNode()).AddComponent<FrameAnimation>();
    single.Sprites = Frames({"1"});
    single.AutoPlay = false;
    EXPECT_FALSE(single.Play());

    // Endless: paused while disabled, resumed when enabled.
    frames.Loop = -1;
    Tween endless = frames.Play();
    t.Stepper().StepSeconds(0.1);
    node.SetActive(false);
    // Elapsed time is compared instead of the sprite, because a loop may happen to show the same
    // frame at both moments.
    const double at = endless.Elapsed();
    t.Stepper().StepSeconds(0.5);
    EXPECT_DOUBLE_EQ(endless.Elapsed(), at);
    node.SetActive(true);
    t.Stepper().StepSeconds(0.1);
    EXPECT_GT(endless.Elapsed(), at);

    // Destroyed before the end: no Completed.
    frames.Loop = 1;
    int completed = 0;
    frames.Completed().Subscribe([&](FrameAnimation&) { ++completed; });
    frames.Play();
    // Destroying the node ends the tween without running it to completion, so the second stepped
    // afterwards must leave the counter at 0.
    t.GetEngine().Destroy(node);
    t.Stepper().StepSeconds(1);
    EXPECT_EQ(completed, 0);
}

// Plays a single element in and out, then a row of children one after another. The pose the
// element has when PlayIn is called is the one it comes to rest in.
TEST_F(AnimationTest, EntranceExitAndStaggeredChildren) {
    Node& node = t.GetEngine().CreateNode("Badge", &Root()->GetNode());
    RectTransform::Of(node).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {50, 50});
    auto& anim = node.AddComponent<GenericAnimation>();
    anim.InOffset = {0, -100};
    anim.InAlpha = 0;
    anim.InDuration = 0.5f;
    anim.OutAlpha = 0;
    anim.OutDuration = 0.5f;
    t.Step(1);
    anim.PlayIn(0);
    // The start pose is applied within PlayIn, before any frame: 50 plus the offset of -100 gives
    // -50.
    EXPECT_EQ(RectTransform::Of(node).anchoredPosition(), (Vec2{50, -50}));
    EXPECT_FLOAT_EQ(anim.CanvasGroup().alpha, 0);
    t.Stepper().StepSeconds(0.6);
    EXPECT_NEAR(RectTransform::Of(node).anchoredPosition().y, 50, 0.01);
    EXPECT_FLOAT_EQ(anim.CanvasGroup().alpha, 1);

    // After a finished fade-out the faded pose is the rest pose.
    anim.PlayOut(0);
    t.Stepper().StepSeconds(0.6);
    EXPECT_FLOAT_EQ(anim.CanvasGroup().alpha, 0);
    // The element now rests at alpha 0, so an entrance from 1 runs downwards, from 1 to 0.
    anim.InAlpha = 1;
    anim.PlayIn(0);
    EXPECT_FLOAT_EQ(anim.CanvasGroup().alpha, 1);
    t.Stepper().StepSeconds(0.6);
    EXPECT_FLOAT_EQ(anim.CanvasGroup().alpha, 0);

    // Three children, the middle one without an animation: delays 0 and 0.2.
    Node& row = t.GetEngine().CreateNode("Row", &Root()->GetNode());
    auto& parallel = row.AddComponent<ParallelAnimation>();
    std::vector<GenericAnimation*> kids;
    for (int i = 0; i < 3; ++i) {
        Node& child = t.GetEngine().CreateNode("Child" + std::to_string(i), &row);
        RectTransform::Of(child);
        // The child without an animation uses up no delay, so the third child waits 0.2 s and not
        // 0.4 s.
        if (i == 1) continue;
        auto& g = child.AddComponent<GenericAnimation>();
        g.InAlpha = 0;
        g.InDuration = 0.1f;
        kids.push_back(&g);
    }
    t.Step(1);
    parallel.PlayIn();
    // At 0.15 s the first child's 0.1 s fade is over while the second is still waiting. At 0.35 s
    // that one, running from 0.2 to 0.3 s, is done as well.
    t.Stepper().StepSeconds(0.15);
    EXPECT_FLOAT_EQ(kids[0]->CanvasGroup().alpha, 1);
    EXPECT_FLOAT_EQ(kids[1]->CanvasGroup().alpha, 0);
    t.Stepper().StepSeconds(0.2);
    EXPECT_FLOAT_EQ(kids[1]->CanvasGroup().alpha, 1);
}

// Hide has two ways: a node with a CanvasGroup stays active but turns invisible and deaf to input,
// while a node without one is deactivated.
TEST_F(AnimationTest, HideShakeAndZoomGuards) {
    Node& panel = t.GetEngine().CreateNode("Panel", &Root()->GetNode());
    RectTransform::Of(panel).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {10, 20});
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    UIExtensions::Hide(panel);
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_FALSE(group.blocksRaycasts);
    EXPECT_FALSE(group.interactable);
    UIExtensions::Show(panel);
    EXPECT_TRUE(group.blocksRaycasts);
    Node& plain = t.GetEngine().CreateNode("Plain", &Root()->GetNode());
    UIExtensions::Hide(plain);
    EXPECT_FALSE(plain.ActiveSelf());

    // A second shake completes the first, so the element ends where it started.
    auto& shake = panel.AddComponent<ShakeAnimation>();
    shake.Shake();
    t.Stepper().StepSeconds(0.1);
    // Called in mid-shake, when the panel may be off its place. If that position were taken as the
    // origin, the panel would not come back to exactly (10, 20).
    shake.Shake();
    t.Stepper().StepSeconds(0.5);
    EXPECT_EQ(RectTransform::Of(panel).anchoredPosition(), (Vec2{10, 20}));

    // Content of height 0: no zoom.
    Node& area = t.GetEngine().CreateNode("Area", &Root()->GetNode(), false);
    RectTransform::Of(area).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 300}, {0, 0});
    Node& content = t.GetEngine().CreateNode("Content", &area);
    RectTransform::Of(content).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 0}, {0, 0});
    area.AddComponent<ScrollRect>().content = RectTransform::Of(content);
    area.AddComponent<ScrollRectZoomAnimation>();
    area.SetActive(true);
    t.Step(2);
    // With no height to work from, the zoom must leave the scale at exactly 1.
    EXPECT_EQ(content.LocalScale(), (Vec3{1, 1, 1}));
}

// An effect is altered while in use, returned and taken out again. Scale, alpha and colour must
// then be those of the template, not what the last user left.
TEST_F(AnimationTest, PooledEffectsComeBackAsTheyWereMade) {
    Node& tpl = t.GetEngine().CreateTemplate("Spark");
    RectTransform::Of(tpl).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {64, 64}, {0, 0});
    tpl.AddComponent<Image>().color = {1, 0.5f, 0.5f, 1};
    tpl.AddComponent<CanvasGroup>();
    tpl.AddComponent<ParticleSystem>();
    auto& item = tpl.AddComponent<EmitterEffectPoolItem>();
    // Called once the size, colour and components are in place, because what it records is what a
    // reused effect is put back to.
    item.SaveStates();
    EXPECT_EQ(item.Size, (Vec2{64, 64}));
    PoolManager::Pool().RegisterPrefab("Spark", item);

    auto* spark = PoolManager::Pool().Instantiate<EmitterEffectPoolItem>("Spark");
    ASSERT_NE(spark, nullptr);
    Node& node = spark->GetNode();
    auto* emitter = node.GetComponent<ParticleSystem>();
    EXPECT_TRUE(emitter->emission.enabled);
    // Changed while in use...
    node.SetLocalScale({3, 3, 1});
    node.GetComponent<CanvasGroup>()->alpha = 0.2f;
    node.GetComponent<Image>()->color = {0, 0, 0, 1};
    // The pool's Destroy does not delete the object: it is switched off and its emission stopped,
    // and `node` and `emitter` remain valid for the checks.
    PoolManager::Pool().Destroy(spark);
    EXPECT_FALSE(node.ActiveSelf());
    EXPECT_FALSE(emitter->emission.enabled);
    // ...and restored when handed out again.
    auto* again = PoolManager::Pool().Instantiate<EmitterEffectPoolItem>("Spark");
    // The same object must come back. A freshly made one would carry the template's values anyway
    // and prove nothing about restoring them.
    ASSERT_EQ(again, spark);
    EXPECT_EQ(node.LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_FLOAT_EQ(node.GetComponent<CanvasGroup>()->alpha, 1);
    EXPECT_EQ(node.GetComponent<Image>()->color, (Color{1, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(emitter->emission.enabled);

    // A made one that is not handed out: another object, not in use.
    auto* spare = PoolManager::Pool().CreateInstance<EmitterEffectPoolItem>("Spark");
    ASSERT_NE(spare, nullptr);
    EXPECT_NE(spare, again);
    EXPECT_FALSE(PoolManager::Pool().IsInUse(spare->GetNode()));
    // The two are the effect handed out twice and the spare; being reused adds nothing to the
    // count.
    EXPECT_EQ(PoolManager::Pool().InstanceCount("Spark"), 2u);
}

}  // namespace

namespace {

// Several small animations share one timeline here, so each reading depends on the time stepped
// before it.
TEST_F(AnimationTest, SelfStartingMembersRunPauseAndFade) {
    Engine& e = t.GetEngine();
    // Blinking: the eye shows for CloseInterval every Interval.
    Node& face = e.CreateNode("Face", &Root()->GetNode(), false);
    Node& eye = e.CreateNode("Eye", &face);
    eye.SetActive(false);
    auto& blink = face.AddComponent<EyeAnimation>();
    blink.Eye = eye;
    blink.Interval = 1;
    blink.CloseInterval = 0.3f;
    // Pulsing: paused while disabled.
    Node& glow = e.CreateNode("Glow", &Root()->GetNode(), false);
    Image& glowImage = glow.AddComponent<Image>();
    auto& fade = glow.AddComponent<FadeAnimation>();
    fade.Alpha = 0;
    fade.Duration = 1;
    face.SetActive(true);
    glow.SetActive(true);
    t.Step(1);
    // The eye is shown from about 1 s to 1.3 s. The readings at 1.1 and 1.4 s fall on either side
    // of its disappearance.
    t.Stepper().StepSeconds(1.1);
    EXPECT_TRUE(eye.ActiveSelf());
    t.Stepper().StepSeconds(0.3);
    EXPECT_FALSE(eye.ActiveSelf());
    // The alpha is remembered just before hiding: it must not move while the node is inactive and
    // must move again once it is shown.
    const float alpha = glowImage.color.a;
    EXPECT_LT(alpha, 1);
    glow.SetActive(false);
    t.Stepper().StepSeconds(0.3);
    EXPECT_FLOAT_EQ(glowImage.color.a, alpha);
    glow.SetActive(true);
    t.Stepper().StepSeconds(0.1);
    EXPECT_NE(glowImage.color.a, alpha);

    // A fade-in starts from nothing and ends at the alpha the image had.
    Node& badge = e.CreateNode("Badge", &Root()->GetNode());
    Image& badgeImage = badge.AddComponent<Image>();
    badgeImage.color.a = 0.8f;
    // The start value is written at once, and the alpha found beforehand, 0.8, becomes the target.
    TweenExtentions::DoFadeFrom(badgeImage, 0, 0.2);
    EXPECT_FLOAT_EQ(badgeImage.color.a, 0);
    t.Stepper().StepSeconds(0.3);
    EXPECT_FLOAT_EQ(badgeImage.color.a, 0.8f);

    // Grow in from nothing, shrink away.
    auto& grow = badge.AddComponent<ScaleEaseAnimation>();
    grow.Play();
    // Only x and y grow from 0; z stays at 1 throughout.
    EXPECT_EQ(badge.LocalScale(), (Vec3{0, 0, 1}));
    t.Stepper().StepSeconds(0.6);
    EXPECT_NEAR(badge.LocalScale().x, 1, 1e-4);
    grow.PlayOut(0.1f);
    t.Stepper().StepSeconds(0.2);
    EXPECT_NEAR(badge.LocalScale().x, 0, 1e-4);
}

// When the content fits its viewport there is nothing to clip or bounce, so the mask and its image
// are switched off and the movement is clamped. This has to be undone as soon as the content
// outgrows the viewport.
TEST_F(AnimationTest, AScrollViewWhoseContentFitsGoesCheap) {
    Engine& e = t.GetEngine();
    Node& area = e.CreateNode("Area", &Root()->GetNode(), false);
    RectTransform::Of(area).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 300}, {0, 0});
    Node& viewport = e.CreateNode("Viewport", &area);
    RectTransform::Of(viewport).Stretch();
    viewport.AddComponent<Mask>();
    Image& viewportImage = viewport.AddComponent<Image>();
    Node& content = e.CreateNode("Content", &viewport);
    RectTransform& rt = RectTransform::Of(content);
    // Both anchors lie on the top edge, so the second size value is the content's actual height:
    // 200 in a viewport of 300.
    rt.Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 200}, {0, 0});
    ScrollRect& scroll = area.AddComponent<ScrollRect>();
    scroll.content = rt;
    scroll.viewport = RectTransform::Of(viewport);
    scroll.horizontal = false;
    auto& cheap = area.AddComponent<ScrollViewOptimization>();
    area.SetActive(true);
    t.Step(2);
    EXPECT_TRUE(cheap.IsOptimize);
    EXPECT_EQ(scroll.movementType, ScrollRect::MovementType::Clamped);
    EXPECT_FALSE(viewport.GetComponent<Mask>()->IsEnabled());
    EXPECT_FALSE(viewportImage.IsEnabled());
    // 900 is more than 300, and a single frame must be enough for the component to notice and
    // restore mask and movement.
    rt.sizeDelta({0, 900});
    t.Step(1);
    EXPECT_FALSE(cheap.IsOptimize);
    EXPECT_EQ(scroll.movementType, ScrollRect::MovementType::Elastic);
    EXPECT_TRUE(viewport.GetComponent<Mask>()->IsEnabled());
}

}  // namespace

namespace {

// An angle in (-180, 180].
float Wrapped(float degrees) {
    // The remainder keeps its sign and stays within a full turn, so one correction is enough: -450
    // gives -90, and 270 becomes -90. Exactly -180 is moved to 180, which keeps the lower bound
    // open.
    float a = std::fmod(degrees, 360.f);
    if (a <= -180) a += 360;
    if (a > 180) a -= 360;
    return a;
}

// Makes a centred 100 by 100 element that is still inactive. The caller adds and configures
// components first and then activates it, or nothing starts.
Node& Element(Engine& e, const std::string& name, Node& parent) {
    Node& node = e.CreateNode(name, &parent, false);
    RectTransform::Of(node).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0});
    return node;
}

// A table of animations that start by themselves, each read at set times. A case supplies how to
// add the component and which single number to read from the node.
TEST_F(AnimationTest, SelfStartingMembersReachTheirValuesOnTime) {
    // Seconds after the first frame, with the value read then. The tolerances are a frame's worth
    // of the value's speed at that moment.
    struct Check {
        double at;
        float expected;
        float tolerance;
    };
    struct Case {
        const char* name;
        std::function<void(Node&)> add;
        std::function<float(Node&)> read;
        std::vector<Check> checks;
    };
    auto angle = [](Node& n) { return Wrapped(n.LocalEulerAngles().z); };
    auto scale = [](Node& n) { return n.LocalScale().x; };
    auto height = [](Node& n) { return RectTransform::Of(n).anchoredPosition().y; };
    // Angles are compared after wrapping, so laps drop out: clockwise at 1.25 s is -450 and reads
    // -90, and three quarters of a clockwise turn, -270, reads 90. At a turn a second one frame is
    // 6 degrees, hence the tolerance of 7.
    const Case cases[] = {
        // A full turn a second, clockwise is negative, and it keeps turning past the first turn.
        {"clockwise",
         [](Node& n) { n.AddComponent<RotationAnimation>(); },
         angle,
         {{0.25, -90, 7}, {1.25, -90, 7}, {2.5, 180, 7}}},
        {"anticlockwise",
         [](Node& n) { n.AddComponent<RotationAnimation>().Direction = RotationAnimation::Clockwise::AntiClockwise; },
         angle,
         {{0.25, 90, 7}, {3.75, -90, 7}}},
        {"eased turn",
         [](Node& n) {
             auto& r = n.AddComponent<RotationAnimation>();
             r.Duration = 2;
             r.Ease = Ease::OutQuad;
         },
         angle,
         {{1, 90, 4}, {3, 90, 4}}},  // out-quad at half time: three quarters of -360, each lap
        // Once to 90 degrees over 2 s, out-quad: three quarters of the way at half time.
        {"arc",
         [](Node& n) { n.AddComponent<RotationArcAnimation>().To = {0, 0, 90}; },
         angle,
         {{1, 67.5f, 1.5f}, {2.1, 90, 0.01f}, {4, 90, 0.01f}}},
        // From 1.2 to 1 over 0.5 s, once.
        {"background",
         [](Node& n) { n.AddComponent<BackgroundScaleAnimation>(); },
         scale,
         {{1 / 60.0, 1.2f, 0.02f}, {0.6, 1, 1e-4f}, {2, 1, 1e-4f}}},
        // Up to 100 in 2 s and back down in the next 2, for ever.
        {"float",
         [](Node& n) { n.AddComponent<FloatAnimation>().To = {0, 100}; },
         height,
         {{1, 50, 3}, {2, 100, 0.2f}, {4, 0, 0.2f}, {6, 100, 0.2f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node& node = Element(t.GetEngine(), c.name, Root()->GetNode());
        c.add(node);
        node.SetActive(true);
        // This frame lets the component start; the times of the checks count from here.
        t.Step(1);
        double now = 0;
        for (const Check& check : c.checks) {
            SCOPED_TRACE(testing::Message() << "at " << check.at << " s");
            // The table holds absolute times, so only the difference from the previous check is
            // stepped.
            t.Stepper().StepSeconds(check.at - now);
            now = check.at;
            EXPECT_NEAR(c.read(node), check.expected, check.tolerance);
        }
        t.GetEngine().Destroy(node);
        t.Step(1);
    }
}

// Both animations stop while their node is inactive but differ on return: the float carries on,
// whereas the path begins again.
TEST_F(AnimationTest, FloatPausesWhileHiddenAndPathStartsAgainWhenShown) {
    Engine& e = t.GetEngine();
    Node& badge = Element(e, "Badge", Root()->GetNode());
    badge.AddComponent<FloatAnimation>().To = {0, 100};
    // A corner: right along x, then up; the path starts where the element is.
    Node& runner = Element(e, "Runner", Root()->GetNode());
    auto& path = runner.AddComponent<PathAnimation>();
    // The runner starts at the origin, so the path has two equal legs of 100 and its corner comes
    // half way along.
    path.WayPoints = {{100, 0, 0}, {100, 100, 0}};
    badge.SetActive(true);
    runner.SetActive(true);
    t.Step(1);

    t.Stepper().StepSeconds(0.3);
    Vec3 p = runner.LocalPosition();
    EXPECT_GT(p.x, 10);
    EXPECT_LT(p.x, 60);
    EXPECT_NEAR(p.y, 0, 10);
    // The z angle follows the direction of travel: about 0 on the first leg and about 90 on the
    // second.
    EXPECT_NEAR(Wrapped(runner.LocalEulerAngles().z), 0, 20);  // facing along x
    t.Stepper().StepSeconds(1.55);  // 1.85 s: nearly at the end, going up
    p = runner.LocalPosition();
    EXPECT_NEAR(p.x, 100, 10);
    EXPECT_GT(p.y, 70);
    EXPECT_NEAR(Wrapped(runner.LocalEulerAngles().z), 90, 20);
    t.Stepper().StepSeconds(0.45);  // 2.3 s: the second lap has begun from the start
    EXPECT_LT(runner.LocalPosition().x, 60);
    EXPECT_NEAR(runner.LocalPosition().y, 0, 10);

    // Hidden: both hold still.
    const float floated = RectTransform::Of(badge).anchoredPosition().y;
    // At 2.3 s the runner is some way into its second lap. Its x is therefore above 0, and a fresh
    // start can be told from a resumed one by a smaller x.
    const Vec3 held = runner.LocalPosition();
    badge.SetActive(false);
    runner.SetActive(false);
    t.Stepper().StepSeconds(1);
    EXPECT_FLOAT_EQ(RectTransform::Of(badge).anchoredPosition().y, floated);
    EXPECT_EQ(runner.LocalPosition(), held);

    // Shown: the float goes on from where it was, the path from its beginning.
    badge.SetActive(true);
    runner.SetActive(true);
    t.Step(1);
    EXPECT_LT(runner.LocalPosition().x, held.x);
    EXPECT_NE(RectTransform::Of(badge).anchoredPosition().y, floated);
    // The hidden second does not count: 2.3 s before it, the frame just stepped and this remainder
    // make 4 s, one full trip up and down.
    t.Stepper().StepSeconds(4 - 2.3 - 1 / 60.0);  // 4 s of shown time: back down
    EXPECT_NEAR(RectTransform::Of(badge).anchoredPosition().y, 0, 0.5);
}

// A press enlarges x and y to 1.05 and a release brings them back. A control that is not
// interactable does not react, and with the time scale at 0 only an independent animation moves.
TEST_F(AnimationTest, PressFeedbackSwellsOnlyAnInteractableControl) {
    struct Case {
        const char* name;
        bool interactable;
        bool independent;
        float timeScale;
        float pressed;  // scale 0.2 s after the press
    };
    const Case cases[] = {
        {"plain", true, false, 1, 1.05f},
        {"not interactable", false, false, 1, 1},
        {"stopped time", true, false, 0, 1},
        {"stopped time, independent", true, true, 0, 1.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node& node = Element(t.GetEngine(), "Press", Root()->GetNode());
        Image& image = node.AddComponent<Image>();
        Button& button = node.AddComponent<Button>();
        button.targetGraphic = image;
        button.interactable = c.interactable;
        node.AddComponent<PopAnimation>().IsIndependentUpdate = c.independent;
        node.SetActive(true);
        t.Step(1);
        // Changed after the first frame, so the component has started normally in each case.
        t.GetEngine().SetTimeScale(c.timeScale);
        const Vec2 centre = t.ScreenCenter(node);
        Input::QueuePointer(InputEvent::Kind::PointerDown, centre);
        t.Stepper().StepSeconds(0.2);
        EXPECT_NEAR(node.LocalScale().x, c.pressed, 1e-4);
        EXPECT_NEAR(node.LocalScale().y, c.pressed, 1e-4);
        EXPECT_FLOAT_EQ(node.LocalScale().z, 1);
        // The release is sent in each case; where the press had no effect, the scale must simply
        // still be 1.
        Input::QueuePointer(InputEvent::Kind::PointerUp, centre);
        t.Stepper().StepSeconds(0.4);
        EXPECT_NEAR(node.LocalScale().x, 1, 1e-4);
        // The engine is shared by the cases, so a time scale left at 0 would stop the next one.
        t.GetEngine().SetTimeScale(1);
        t.GetEngine().Destroy(node);
        t.Step(1);
    }
}

// The bump jumps to `From` and settles at the scale the element had before, here 0.5 and not 1.
TEST_F(AnimationTest, ScaleBumpEndsAtTheElementsOwnScaleEvenWhenRepeated) {
    Node& node = Element(t.GetEngine(), "Counter", Root()->GetNode());
    node.SetActive(true);
    // Set before the component is added and its first frame runs, so this is the scale it finds as
    // the element's own.
    node.SetLocalScale({0.5f, 0.5f, 1});
    auto& bump = node.AddComponent<ScaleAnimation>();
    bump.From = {2, 2, 1};
    t.Step(1);
    ASSERT_TRUE(bump.Play());
    EXPECT_EQ(node.LocalScale(), (Vec3{2, 2, 1}));
    t.Stepper().StepSeconds(0.15);
    EXPECT_NEAR(node.LocalScale().x, 0.5f, 1e-4);
    // A bump while one runs: the element still settles at its own scale, not where the first was.
    bump.Play();
    t.Stepper().StepSeconds(0.05);
    // At this point the scale is still on its way from 2 to 0.5. Were it taken for the element's
    // own, each repeat would leave the counter a little larger.
    bump.Play();
    EXPECT_EQ(node.LocalScale(), (Vec3{2, 2, 1}));
    t.Stepper().StepSeconds(0.3);
    EXPECT_NEAR(node.LocalScale().x, 0.5f, 1e-4);
    EXPECT_NEAR(node.LocalScale().y, 0.5f, 1e-4);
}

// The image wears a copy of the material only during a sweep, and the sweep moves the location
// from 0 to 1.2 on that copy. Other users of the shared material must see no change.
TEST_F(AnimationTest, ShineSweepsThroughAPrivateCopyEveryInterval) {
    auto shine = std::make_shared<Material>("Shine", "Shiny");
    shine->SetFloat("_ShineLocation", 0);
    Node& node = Element(t.GetEngine(), "Shiny", Root()->GetNode());
    Image& image = node.AddComponent<Image>();
    auto& shiny = node.AddComponent<ShinyAnimation>();
    shiny.ShinyMaterial = shine;
    shiny.Interval = 1;
    shiny.ShineDuration = 0.5f;
    node.SetActive(true);
    t.Step(1);

    // Shortly before the first interval of 1 s is over, the image must still be without a material
    // of its own.
    t.Stepper().StepSeconds(0.9);
    EXPECT_FALSE(image.HasOwnMaterial());
    t.Stepper().StepSeconds(0.35);  // 1.25 s: half way through the first sweep
    ASSERT_TRUE(image.HasOwnMaterial());
    // This shared handle keeps the copy readable after the image has let go of it.
    const MaterialPtr copy = image.material();
    EXPECT_NE(copy, shine);
    EXPECT_GT(copy->GetFloat("_ShineLocation"), 0.1f);
    EXPECT_LT(copy->GetFloat("_ShineLocation"), 1.1f);
    t.Stepper().StepSeconds(0.35);  // 1.6 s: over, the image has its own material again
    EXPECT_FALSE(image.HasOwnMaterial());
    EXPECT_FLOAT_EQ(copy->GetFloat("_ShineLocation"), 1.2f);
    EXPECT_FLOAT_EQ(shine->GetFloat("_ShineLocation"), 0);  // the template is untouched
    // The next sweep reuses the copy from the start.
    t.Stepper().StepSeconds(1.05);  // 2.65 s
    // A sweep is running at 2.65 s, so the interval counts from the end of the previous sweep: 1.5
    // + 1 = 2.5 s. Counted from its start, the second sweep would have run from 2 to 2.5 s and be
    // over.
    ASSERT_EQ(image.material(), copy);
    EXPECT_LT(copy->GetFloat("_ShineLocation"), 1);  // not left at the end of the last

    // Disabled mid-sweep: the sweep is finished and no other follows.
    node.SetActive(false);
    // Disabling takes the sweep to its end at once, with no frame in between.
    EXPECT_FLOAT_EQ(copy->GetFloat("_ShineLocation"), 1.2f);
    // 0.5 serves as a marker: a sweep still running or newly started on the copy would overwrite
    // it during the next 3 s.
    copy->SetFloat("_ShineLocation", 0.5f);
    t.Stepper().StepSeconds(3);
    EXPECT_FLOAT_EQ(copy->GetFloat("_ShineLocation"), 0.5f);
}

}  // namespace
