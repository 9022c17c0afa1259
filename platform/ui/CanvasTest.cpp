#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessStepper.h"
#include "platform/engine/Node.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"

namespace {

using namespace Platform;

// A canvas drawn through a camera of its own subtree (a picture rendered off-screen) must draw
// its copies through their own cameras, and a shared camera outside stays shared.
TEST(CanvasTest, ACopyDrawsThroughTheCopyOfItsCameraAndKeepsOneFromOutside) {
    HeadlessStepper stepper;
    Engine& engine = stepper.GetEngine();
    Node& tpl = engine.CreateTemplate("Picture");
    Canvas& canvas = tpl.AddComponent<Canvas>();
    Node& eye = engine.CreateTemplate("Camera", &tpl);
    canvas.worldCamera = eye.AddComponent<Camera>();

    Node& copy = engine.Instantiate(tpl);
    ASSERT_EQ(copy.ChildCount(), 1u);
    EXPECT_EQ(copy.GetComponent<Canvas>()->worldCamera.Get(), copy.Child(0).GetComponent<Camera>());

    Node& shared = engine.CreateNode("SharedCamera");
    Camera& outside = shared.AddComponent<Camera>();
    canvas.worldCamera = outside;
    Node& second = engine.Instantiate(tpl);
    EXPECT_EQ(second.GetComponent<Canvas>()->worldCamera.Get(), &outside);
}

}  // namespace
