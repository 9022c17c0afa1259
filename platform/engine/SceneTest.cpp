/*
 * Checks when scene loads and unloads take effect and which nodes survive them. SetUp registers
 * two scenes by name, each with a builder that creates its nodes. The tests request a load and
 * then call Step, because a load is carried out in the next frame and not in the call itself.
 */
#include "platform/engine/Scene.h"

#include <gtest/gtest.h>

#include "platform/engine/HeadlessStepper.h"

namespace Platform {
namespace {

class Marker : public Component {
    GLIM_COMPONENT(Marker)

public:
    int value = 0;
    // Stays -1 if OnCreate never ran.
    int seenOnCreate = -1;

protected:
    void OnCreate() override { seenOnCreate = value; }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineLog::SetEcho(false);
        engine.AddScene("Launch", [](Engine& e) {
            Node& root = e.CreateNode("UIRoot");
            // The value is set after AddComponent returns. Seeing 7 in OnCreate therefore proves
            // that the hook ran later than this line, and an earlier run would have seen 0.
            root.AddComponent<Marker>().value = 7;
            e.CreateNode("Camera");
        });
        engine.AddScene("Main", [](Engine& e) { e.CreateNode("MainRoot"); });
    }
    void TearDown() override { EngineLog::SetEcho(true); }
    HeadlessStepper stepper;
    Engine& engine = stepper.GetEngine();
};

TEST_F(SceneTest, LoadIsDoneOnTheNextFrameAndHooksSeeTheBuiltTree) {
    ASSERT_TRUE(engine.LoadScene("Launch"));
    // The request alone builds nothing.
    EXPECT_EQ(engine.Find("UIRoot"), nullptr);
    stepper.Step();
    Node* root = engine.Find("UIRoot");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(engine.ActiveScene().Name(), "Launch");
    EXPECT_EQ(root->GetScene(), &engine.ActiveScene());
    EXPECT_EQ(root->GetComponent<Marker>()->seenOnCreate, 7);
}

TEST_F(SceneTest, AdditiveKeepsTheActiveSceneAndSingleDestroysAllButKeptObjects) {
    engine.LoadScene("Launch");
    stepper.Step();
    Ref<Node> camera(engine.Find("Camera"));
    engine.KeepAcrossLoads(*engine.Find("UIRoot"));
    engine.LoadScene("Main", LoadSceneMode::Additive);
    stepper.Step();
    EXPECT_EQ(engine.SceneCount(), 2u);
    EXPECT_EQ(engine.ActiveScene().Name(), "Launch");
    // A node created at run time joins the active scene, not the one loaded last.
    Node& runtime = engine.CreateNode("made at run time");
    EXPECT_EQ(runtime.GetScene()->Name(), "Launch");
    EXPECT_NE(engine.Find("MainRoot"), nullptr);

    engine.LoadScene("Launch", LoadSceneMode::Single);
    stepper.Step();
    // The Ref turns null once its node is destroyed. Camera belonged to the same scene as UIRoot
    // but was not kept.
    EXPECT_FALSE(camera);
    EXPECT_EQ(engine.SceneCount(), 1u);
    EXPECT_EQ(engine.Find("MainRoot"), nullptr);
    ASSERT_NE(engine.Find("UIRoot"), nullptr);  // the kept one and the new copy
    // Two nodes now bear this name, and Find returns the one in the newly loaded scene.
    EXPECT_EQ(engine.Find("UIRoot")->GetScene(), &engine.ActiveScene());
}

TEST_F(SceneTest, UnloadByNameAndUnknownNamesFailWithALogLine) {
    int errors = 0;
    EngineLog::MessageEvent::Scoped sub(
        EngineLog::MessageReceived(),
        [&](LogType t, const std::string&, const std::string&) { errors += t == LogType::Error; });
    EXPECT_FALSE(engine.LoadScene("Nowhere"));
    EXPECT_EQ(errors, 1);
    engine.LoadScene("Launch");
    // Both requests are queued before the one Step, which carries out both.
    engine.LoadScene("Main", LoadSceneMode::Additive);
    stepper.Step();
    Ref<Node> main(engine.Find("MainRoot"));
    EXPECT_TRUE(engine.UnloadScene("Main"));
    EXPECT_EQ(engine.FindScene("Main"), nullptr);
    // The unloaded nodes can no longer be found right after the call, while the Ref is checked
    // only after the next step.
    EXPECT_EQ(engine.Find("MainRoot"), nullptr);
    stepper.Step();
    EXPECT_FALSE(main);
    // The scene is already gone, so this fails and logs the second error.
    EXPECT_FALSE(engine.UnloadScene("Main"));
    EXPECT_EQ(errors, 2);
}

}  // namespace
}  // namespace Platform
