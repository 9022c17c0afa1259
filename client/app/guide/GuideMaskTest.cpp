// The guide mask over a small town of controls under the UI root: one mask for many highlights, the
// tap passed to the real control once, the toggle's value, and the copy following a moving control.
#include "client/app/guide/GuideMask.h"

#include <gtest/gtest.h>

#include <string>

#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/testing/UiRootFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

using namespace Platform;

namespace {

// The target of a listener set up in the scene.
class HitCounter : public Component {
    // Lets the engine create the type through AddComponent, which the tap test uses to hang a
    // counter on the town.
    GLIM_COMPONENT(HitCounter)

public:
    int hits = 0;
    void Hit() { ++hits; }
};

// Each test works in its own full-screen "Town" node under the UI root. `town` is a plain pointer
// set in SetUp, and the engine owns the node.
class GuideMaskTest : public UiTesting::UiRootTest {
protected:
    Node* town = nullptr;

    void SetUp() override {
        UiRootTest::SetUp();
        Engine& e = t.GetEngine();
        // The base set-up has to run before this: the result of Find is dereferenced unchecked, so
        // "UIRoot" must already exist.
        Node& root = *t.Find("UIRoot");
        town = &e.CreateNode("Town", &root);
        RectTransform::Of(*town).Stretch();
        // Below the pop-up layers.
        town->SetAsFirstSibling();
    }
    void TearDown() override {
        // Some tests end with the mask still open, the scrolling one for instance. It is closed
        // here while the engine can still step, and two frames pass before the base fixture takes
        // the scene down.
        if (GuideMask* mask = GuideMask::Current()) mask->Close();
        t.Step(2);
        UiRootTest::TearDown();
    }

    // Anchors and pivot are centred, so `at` is an offset from the town's centre. The name serves
    // twice, as the caption and as the last part of the path given to Tap, so it must be unique
    // within a test.
    Button& AddButton(const std::string& name, Vec2 at) {
        Node& node = t.GetEngine().CreateNode(name, town);
        RectTransform::Of(node).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {160, 70}, at);
        node.AddComponent<Image>().color = {0.3f, 0.6f, 0.3f, 1};
        Node& label = t.GetEngine().CreateNode("Label", &node);
        RectTransform::Of(label).Stretch();
        label.AddComponent<Text>().text(name);
        return node.AddComponent<Button>();
    }
    // Frames until the mask has been shown (its open is queued), bounded.
    GuideMask* Shown() {
        // The test comes before the step, so a mask already on screen costs no frame. After ten
        // frames without one the result is null, and an ASSERT against the expected mask fails
        // instead of the test hanging.
        for (int i = 0; i < 10; ++i) {
            GuideMask* mask = GuideMask::Current();
            if (mask && mask->GetNode().ActiveInHierarchy() && mask->IsLoaded()) return mask;
            t.Step(1);
        }
        return nullptr;
    }
    static Vec3 Pos(const Node& n) { return n.Position(); }
};

// Both calls come before any frame has run, so the second one meets a mask whose opening is still
// queued. It has to retarget that mask, not open another.
TEST_F(GuideMaskTest, TwoHighlightsKeepOneMaskAndMoveTheHandToTheSecondControl) {
    Button& boat = AddButton("Boat", {-150, 200});
    // The controls sit at opposite corners, 300 apart in x and 400 in y, so a hand left on the
    // boat cannot pass the position checks.
    Button& pub = AddButton("Pub", {150, -200});
    GuideMask* first = GuideMask::Hightlight(boat.GetNode());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->AutoClose);
    GuideMask* second = GuideMask::Hightlight(pub.GetNode());
    EXPECT_EQ(first, second);
    ASSERT_EQ(Shown(), first);
    t.Step(2);
    EXPECT_EQ(Root()->TopMostLayer->GetNode().ChildCount(), 1u);
    EXPECT_EQ(first->GetNode().Parent(), &Root()->TopMostLayer->GetNode());
    ASSERT_NE(first->CopiedVisual(), nullptr);
    EXPECT_EQ(first->SourceVisual(), &pub.GetNode());
    // One copy, on the pub; the ring and hand there too.
    int copies = 0;
    for (size_t i = 0; i < first->GetNode().ChildCount(); ++i) {
        const Node& c = first->GetNode().Child(i);
        // A copy carries its source's name. One that is being destroyed may still be listed among
        // the children, so it does not count.
        if (c.Name() == "Boat" || c.Name() == "Pub") copies += c.IsBeingDestroyed() ? 0 : 1;
    }
    EXPECT_EQ(copies, 1);
    const Vec3 at = Pos(pub.GetNode());
    EXPECT_NEAR(Pos(*first->CopiedVisual()).x, at.x, 1e-3);
    EXPECT_NEAR(Pos(*first->CopiedVisual()).y, at.y, 1e-3);
    // The ring's parent is the node that is moved and switched on and off, so place and visibility
    // are checked there and not on the ring.
    Node* pointer = first->Circle->GetNode().Parent();
    EXPECT_TRUE(pointer->ActiveSelf());
    EXPECT_NEAR(pointer->Position().x, at.x, 1e-3);
    EXPECT_NEAR(pointer->Position().y, at.y, 1e-3);
    t.Screenshot("guide_mask_on_control.png");
}

TEST_F(GuideMaskTest, TheRingAndTheUprightHandBelowItShowTheBuiltInPictures) {
    Button& boat = AddButton("Boat", {0, 0});
    // There is no wait for Shown() here: the ring and hand are read from the returned mask before
    // any frame is stepped.
    GuideMask* mask = GuideMask::Hightlight(boat.GetNode());
    ASSERT_NE(mask, nullptr);
    const SpritePtr ring = ResourceLoader::LoadSprite("GuideRing"), hand = ResourceLoader::LoadSprite("GuideHand");
    // Without these two checks, missing pictures would go unnoticed, because a null sprite on the
    // mask equals a null sprite from the loader.
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(mask->Circle->sprite(), ring);
    RectTransform& handRect = *mask->Hand.Get();
    EXPECT_EQ(handRect.GetNode().GetComponent<Image>()->sprite(), hand);
    // At rest the finger points up from below the ring's lower edge; square, as the picture is.
    const RectTransform& ringRect = RectTransform::Of(mask->Circle->GetNode());
    // The hand's upper edge must not rise above the ring's lower edge. For example, a ring of
    // height 100 at y 0 ends at -50, so a hand of height 80 has to sit at -90 or lower.
    EXPECT_LE(handRect.anchoredPosition().y + handRect.Size().y / 2, ringRect.anchoredPosition().y - ringRect.Size().y / 2);
    EXPECT_EQ(handRect.GetNode().LocalEulerAngles().z, 0.0f);
    EXPECT_EQ(handRect.Size().x, handRect.Size().y);
}

// A persistent listener is present on both the button and its copy, a run-time one on the real
// button alone. The two counters are added up, so work run twice fails as surely as work not run.
TEST_F(GuideMaskTest, ATapOnTheHighlightRunsTheButtonsWorkOnceAndClosesTheMask) {
    struct Case {
        const char* name;
        bool persistent;  // the button's work is set up in the scene (copied), else added at run time
    };
    for (const Case c : {Case{"set up in the scene", true}, Case{"added at run time", false}}) {
        SCOPED_TRACE(c.name);
        // The button of the first pass stays in the town, so the names differ (BoatP, BoatR) and
        // each tap path finds the button of its own pass.
        Button& boat = AddButton(std::string("Boat") + (c.persistent ? "P" : "R"), {0, 100});
        // A fresh counter for each pass, so `hits` starts from zero again.
        HitCounter& counter = town->AddComponent<HitCounter>();
        int runtime = 0;
        if (c.persistent)
            boat.onClick.AddPersistentListener(counter, &HitCounter::Hit);
        else
            boat.onClick.AddListener([&runtime] { ++runtime; });
        GuideMask* mask = GuideMask::Hightlight(boat.GetNode());
        ASSERT_EQ(Shown(), mask);
        int clicks = 0;
        mask->Click().Subscribe([&clicks](GuideMask&) { ++clicks; });
        // The copy lies over the real button and takes the tap.
        EXPECT_FALSE(t.Tap("UIRoot/Town/" + boat.GetNode().Name()));
        t.Step(2);
        EXPECT_EQ(counter.hits + runtime, 1);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(GuideMask::Current(), nullptr);
        // With the mask gone the real button answers again.
        EXPECT_TRUE(t.Tap("UIRoot/Town/" + boat.GetNode().Name()));
        // One hit came through the mask and one from the direct tap.
        EXPECT_EQ(counter.hits + runtime, 2);
    }
}

TEST_F(GuideMaskTest, AHighlightedToggleGivesTheRealToggleTheCopysValue) {
    Node& node = t.GetEngine().CreateNode("Auto", town);
    RectTransform::Of(node).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 60}, {0, -300});
    node.AddComponent<Image>().color = {0.6f, 0.3f, 0.3f, 1};
    Toggle& toggle = node.AddComponent<Toggle>();
    std::vector<bool> seen;
    // The log keeps every notification, so a value set twice or switched back would show up as a
    // longer list than the single `true`.
    toggle.onValueChanged.AddListener([&seen](bool on) { seen.push_back(on); });
    GuideMask* mask = GuideMask::Hightlight(node);
    ASSERT_EQ(Shown(), mask);
    EXPECT_FALSE(t.Tap("UIRoot/Town/Auto"));
    t.Step(2);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(seen, std::vector<bool>{true});
    EXPECT_EQ(GuideMask::Current(), nullptr);
}

TEST_F(GuideMaskTest, TheCopyAndTheHandFollowAScrollingControl) {
    // The strip moves and the house does not move within it. A mask that watched just the
    // control's own anchored position would stay behind.
    Node& strip = t.GetEngine().CreateNode("Strip", town);
    RectTransform::Of(strip).Stretch();
    Node& house = t.GetEngine().CreateNode("House", &strip);
    RectTransform::Of(house).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {140, 140}, {0, 0});
    house.AddComponent<Image>();
    int pressed = 0;
    house.AddComponent<Button>().onClick.AddListener([&pressed] { ++pressed; });
    GuideMask* mask = GuideMask::Hightlight(house);
    ASSERT_EQ(Shown(), mask);
    // Switched off after the mask is shown, so that the tap further down must leave it open.
    mask->AutoClose = false;
    for (int i = 0; i < 30; ++i) {
        RectTransform& r = RectTransform::Of(strip);
        // Thirty steps of -4 carry the house 120 units to the left, one frame per step. No extra
        // frame follows the last move, so the copy and hand must catch up within the same step.
        r.anchoredPosition(r.anchoredPosition() + Vec2{-4, 0});
        t.Step(1);
    }
    const Vec3 at = house.Position();
    ASSERT_NE(mask->CopiedVisual(), nullptr);
    EXPECT_NEAR(mask->CopiedVisual()->Position().x, at.x, 1e-3);
    EXPECT_NEAR(mask->Circle->GetNode().Parent()->Position().x, at.x, 1e-3);
    // The tap at the scrolled place still reaches the house, and the mask stays open.
    EXPECT_FALSE(t.Tap("UIRoot/Town/Strip/House"));
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(GuideMask::Current(), mask);
    // Once tapped, a mask that stays open drops its copy and hides the ring and hand.
    EXPECT_EQ(mask->CopiedVisual(), nullptr);
    EXPECT_FALSE(mask->Circle->GetNode().Parent()->ActiveSelf());
}

// While suspended, the tap lands on the real button and the mask remains current. After Resume the
// copy takes the tap again, yet the button's work still runs, and AutoClose, on by default, then
// ends the mask.
TEST_F(GuideMaskTest, SuspendHidesTheMaskWithoutClosingIt) {
    Button& boat = AddButton("Boat", {0, 0});
    int pressed = 0;
    boat.onClick.AddListener([&pressed] { ++pressed; });
    GuideMask* mask = GuideMask::Hightlight(boat.GetNode());
    ASSERT_EQ(Shown(), mask);
    mask->Suspend();
    EXPECT_TRUE(t.Tap("UIRoot/Town/Boat"));
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(GuideMask::Current(), mask);
    mask->Resume();
    EXPECT_FALSE(t.Tap("UIRoot/Town/Boat"));
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(GuideMask::Current(), nullptr);
}

}  // namespace
