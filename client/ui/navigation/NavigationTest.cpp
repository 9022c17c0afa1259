/*
 * Checks how URIs are cut into fragments, then drives scene changes through the navigation
 * singleton on an engine stepped by hand. The two scenes defined here append their callbacks to
 * the shared gLog, so an expectation on it checks both which calls came and in what order. A
 * change spans many frames, so tests call Settle before they look at its outcome. Tests that go
 * through several changes clear gLog between stages, so that each expected list covers one stage.
 */
#include "client/ui/navigation/NavigationManager.h"

#include <gtest/gtest.h>

#include "client/ui/navigation/NavigationUri.h"
#include "client/ui/testing/UiRootFixture.h"
#include "client/ui/views/LoadingView.h"

using namespace Platform;
using UiTesting::UiRootTest;

namespace {

TEST(NavigationUri, Fragments) {
    struct Case {
        std::string uri, first, rest;
    };
    // Covers a missing leading slash, a trailing one, a single fragment and empty input. "A/B/"
    // must behave like "/A/B": A comes off and "/B" is left, without the trailing slash.
    for (const Case& c : std::vector<Case>{{"A/B/", "A", "/B"},
                                           {"/A", "A", ""},
                                           {"/A/B/C", "A", "/B/C"},
                                           {"", "", ""},
                                           {"main/altar", "main", "/altar"},
                                           {"/Map/12", "Map", "/12"}}) {
        // Starts non-empty so that the empty URI also proves the output argument is cleared and
        // not just left alone.
        std::string first = "x";
        EXPECT_EQ(NavigationUri::RemoveFirstFragment(c.uri, first), c.rest) << c.uri;
        EXPECT_EQ(first, c.first) << c.uri;
    }
    // Starts at -1, a value neither call should leave behind: "x" is no number and must give 0,
    // while "12" must be read whole.
    int value = -1;
    EXPECT_EQ(NavigationUri::RemoveFirstFragment("/x/1", value), "/1");
    EXPECT_EQ(value, 0);
    EXPECT_EQ(NavigationUri::RemoveFirstFragment("/12", value), "");
    EXPECT_EQ(value, 12);
    EXPECT_EQ(NavigationUri::FormatUri("a//"), "/a");
    // Doubled, leading and trailing slashes must not produce empty fragments.
    EXPECT_EQ(NavigationUri::GetFragments("//a/b//c/"), (std::vector<std::string>{"a", "b", "c"}));
}

// Scene stand-ins that record what they were handed.
std::vector<std::string> gLog;

// Logs both activation and the URI it receives, so tests can check which comes first.
class Main : public GameScene {
    GLIM_COMPONENT(Main)
public:
    void Navigate(const std::string& uri) override { gLog.push_back("Main " + uri); }
    void OnActive(bool on) override { gLog.push_back(std::string("Main ") + (on ? "on" : "off")); }
};

// Does not log activation, which is why no expected list holds a "Map on" entry.
class Map : public GameScene {
    GLIM_COMPONENT(Map)
public:
    void Navigate(const std::string& uri) override { gLog.push_back("Map " + uri); }
    void OnUnload() override { gLog.push_back("Map unload"); }
};

class NavigationTest : public UiRootTest {
protected:
    void SetUp() override {
        // gLog is global and outlives a test, so entries of the previous one must go before the
        // fixture starts.
        gLog.clear();
        UiRootTest::SetUp();
        t.GetEngine().AddScene("Main", [](Engine& e) {
            Main& m = e.CreateNode("Main").AddComponent<Main>();
            m.bgmName = "BGM_MAIN";
            m.EnablePlayerInfoView = true;
        });
        t.GetEngine().AddScene("Map", [](Engine& e) {
            Map& m = e.CreateNode("Map").AddComponent<Map>();
            // Makes Map leave by itself once another scene takes over; Main does not set this.
            m.AutoUnload = true;
            m.bgmName = "BGM_MAP";
        });
    }
    // Runs a scene change to its end (curtain closed).
    void Settle() {
        // Waits for both signs of the end, no curtain and no pending target. The limit of 300
        // steps turns a stuck change into a failed expectation instead of an endless loop.
        for (int i = 0; i < 300 && (Nav().GetLoadingView() || !Nav().TargetUri().empty()); ++i) t.Step(1);
        t.Step(2);
    }
};

TEST_F(NavigationTest, SceneChangesRunBehindTheCurtain) {
    Nav().Navigate("/Main/Altar");
    LoadingView* curtain = Nav().GetLoadingView();
    ASSERT_NE(curtain, nullptr);
    // Escape is not yet blocked right after Navigate; the count rises with the next step.
    EXPECT_EQ(Root()->preventEscape(), 0);
    t.Step(1);
    EXPECT_EQ(Root()->preventEscape(), 1);
    // Collapsed 0.45 s after the halves start moving, which is a frame after the show.
    t.Stepper().StepSeconds(0.40);
    // 0.40 s is short of the 0.45 s collapse. The further 0.08 s makes 0.48 s, which leaves 0.03 s
    // for the late start.
    EXPECT_FALSE(curtain->IsCollapsed());
    t.Screenshot("ui_curtain_closing.png");
    t.Stepper().StepSeconds(0.08);
    EXPECT_TRUE(curtain->IsCollapsed());
    Settle();
    EXPECT_EQ(Root()->preventEscape(), 0);
    ASSERT_NE(Nav().ActiveScene(), nullptr);
    EXPECT_EQ(Nav().ActiveScene()->NodeName(), "Main");
    // The scene is activated before it gets its URI, and receives only what follows its own name.
    EXPECT_EQ(gLog, (std::vector<std::string>{"Main on", "Main /Altar"}));
    EXPECT_TRUE(Root()->IsPlayerInfoEnabled());

    // The active scene in any case: no curtain.
    gLog.clear();
    Nav().Navigate("main/altar");
    EXPECT_EQ(Nav().GetLoadingView(), nullptr);
    // The name matches regardless of case, but the rest is handed on in the case it was written.
    // There is no "Main on", since the scene was active already.
    EXPECT_EQ(gLog, (std::vector<std::string>{"Main /altar"}));

    // To the map and back: Map unloads itself when Main becomes active again.
    gLog.clear();
    Nav().Navigate("/Map/12");
    Settle();
    EXPECT_EQ(Nav().ActiveScene()->NodeName(), "Map");
    EXPECT_EQ(gLog, (std::vector<std::string>{"Main off", "Map /12"}));
    gLog.clear();
    Nav().Navigate("/Main");
    Settle();
    EXPECT_EQ(Nav().ActiveScene()->NodeName(), "Main");
    // "/Main" has nothing after the scene name, so no URI entry is expected, and Map must be
    // unloaded before Main comes on.
    EXPECT_EQ(gLog, (std::vector<std::string>{"Map unload", "Main on"}));
    EXPECT_EQ(t.GetEngine().FindScene("Map"), nullptr);
    // Only the loading sound has a fixed place, as the first call; the music is searched for
    // anywhere in the list.
    EXPECT_EQ(sound.calls.front(), "sound SD_LOADING");
    EXPECT_NE(std::find(sound.calls.begin(), sound.calls.end(), "bgm BGM_MAIN 1.0"), sound.calls.end());
    EXPECT_NE(std::find(sound.calls.begin(), sound.calls.end(), "bgm BGM_MAP 1.0"), sound.calls.end());
    EXPECT_NE(std::find(sound.calls.begin(), sound.calls.end(), "sound SD_LOADING"), sound.calls.end());
}

TEST_F(NavigationTest, UnknownScenesAreDroppedAndTheCurtainOpensAgain) {
    Nav().Navigate("/Nowhere/1");
    ASSERT_NE(Nav().GetLoadingView(), nullptr);
    // A second change while the curtain is up is ignored.
    Nav().Navigate("/Main");
    Settle();
    EXPECT_EQ(Nav().GetLoadingView(), nullptr);
    EXPECT_TRUE(Nav().TargetUri().empty());
    EXPECT_EQ(Root()->preventEscape(), 0);
    EXPECT_EQ(Nav().ActiveScene()->NodeName(), "Launch");
    // An empty log also proves that the ignored "/Main" was not carried out later, after the
    // curtain opened.
    EXPECT_TRUE(gLog.empty());
}

TEST_F(NavigationTest, LaunchInAnyCaseReloadsTheRootSceneSingly) {
    Nav().Navigate("/Main");
    Settle();
    // Kept to check that reloading Launch leaves the same root in charge and does not bring in a
    // second one.
    ViewSystem* root = Root();
    for (const char* uri : {"/Launch", "/launch"}) {
        // From Main, since Launch itself takes its own name without a change.
        Nav().Navigate(uri);
        Settle();
        EXPECT_EQ(Root(), root) << uri;
        EXPECT_EQ(Nav().SceneCount(), 1u) << uri;
        EXPECT_EQ(Nav().ActiveScene()->NodeName(), "Launch") << uri;
        EXPECT_EQ(t.GetEngine().FindScene("Main"), nullptr) << uri;
        // Returns to Main so that the second spelling starts from the same state as the first.
        Nav().Navigate("/Main");
        Settle();
    }
}

}  // namespace
