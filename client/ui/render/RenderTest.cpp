// The rendering aids and debug tools.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/ui/render/ArrayExtenstions.h"
#include "client/ui/render/FPSCamera.h"
#include "client/ui/render/FixShader.h"
#include "client/ui/render/MaskableGraphicsTest.h"
#include "client/ui/render/SpriteToMeshConverter.h"
#include "client/ui/render/TrailRenderLayer.h"
#include "client/ui/testing/UiRootFixture.h"
#include "model/core/Errors.h"
#include "platform/media/Texture.h"
#include "platform/ui/Camera.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/TrailRenderer.h"

using namespace Platform;

namespace {

using RenderTest = UiTesting::UiRootTest;

// The tolerance allows for rounding in the float arithmetic of the clipping.
void ExpectRect(Rect r, Rect expected) {
    EXPECT_NEAR(r.x, expected.x, 1e-6);
    EXPECT_NEAR(r.y, expected.y, 1e-6);
    EXPECT_NEAR(r.width, expected.width, 1e-6);
    EXPECT_NEAR(r.height, expected.height, 1e-6);
}

TEST_F(RenderTest, ScissorRectIsClippedToTheScreenAndShowsThePictureUnderIt) {
    Node& node = t.GetEngine().CreateNode("Main Camera");
    Camera& cam = node.AddComponent<Camera>();
    // x -0.2 cuts the width from 0.5 to 0.3 and moves x to 0; from y 0.1 a height of 1 is limited
    // to 0.9.
    FPSCamera::SetScissorRect(cam, {-0.2f, 0.1f, 0.5f, 1});
    ExpectRect(cam.rect(), {0, 0.1f, 0.3f, 0.9f});
    // A world point keeps the screen pixel it had with the full-screen camera.
    Camera& full = t.GetEngine().CreateNode("Full").AddComponent<Camera>();
    // Both cameras are created alike, so a pixel difference could come only from the changed
    // viewport and projection.
    for (Vec3 world : {Vec3{-1, 2, 0}, Vec3{-2.5f, -1, 0}}) {
        const Vec3 a = full.WorldToScreenPoint(world), b = cam.WorldToScreenPoint(world);
        EXPECT_NEAR(a.x, b.x, 0.01) << world.x;
        EXPECT_NEAR(a.y, b.y, 0.01) << world.y;
    }

    // Clipped to nothing: the camera stays as it was, with no infinite projection.
    const Rect before = cam.rect();
    // Compared exactly below, because a refused rectangle must return before the projection is
    // reset.
    const Matrix4 projection = cam.projectionMatrix();
    // After clipping, the first has width -0.1, the second height -0.2, and the third is empty
    // from the start.
    for (Rect r : {Rect{-0.5f, 0, 0.4f, 1}, Rect{0.2f, 1.2f, 0.5f, 0.5f}, Rect{0, 0, 0, 0}}) {
        FPSCamera::SetScissorRect(cam, r);
        ExpectRect(cam.rect(), before);
        EXPECT_EQ(cam.projectionMatrix(), projection);
    }
}

TEST_F(RenderTest, FrameOverlayReadsTheSmoothedFrameTime) {
    Node& node = t.GetEngine().CreateNode("Main Camera");
    FPSCamera& fps = node.AddComponent<FPSCamera>();
    EXPECT_EQ(fps.FrameText(), "0.0 ms (0 fps)");  // no frame time yet: not "inf fps"
    t.GetEngine().SetTargetFrameRate(40);
    // Each frame leaves nine tenths of the gap to 0.025 s. After 200 frames the share left is
    // 0.9^200, below 1e-9, so the text shows the settled value.
    t.Step(200);
    EXPECT_EQ(fps.FrameText(), "25.0 ms (40 fps)");
    t.Step();
    t.Screenshot("fps_overlay_40.png");
    fps.ShowFPS = false;
    // With the overlay off, OnFrame returns before smoothing, so frames at the new rate must leave
    // the float exactly equal.
    const float frozen = fps.deltaTime;
    t.GetEngine().SetTargetFrameRate(60);
    t.Step(10);
    EXPECT_EQ(fps.deltaTime, frozen);
}

TEST_F(RenderTest, SpriteOutlineBecomesAMeshWithWideIndices) {
    // The sprite is the right half of a 200 pixel wide texture, so its left edge has u = 100 / 200
    // = 0.5. Its 100 pixels span one unit, from -0.5 to 0.5.
    Sprite sprite("gem", std::make_shared<Texture>("gems", 200, 100), {100, 0, 100, 100});
    const Mesh mesh = SpriteToMeshConverter::SpriteToMesh(sprite);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.vertices[0], (Vec3{-0.5f, 0.5f, 0}));
    EXPECT_EQ(mesh.vertices[3], (Vec3{0.5f, -0.5f, 0}));
    ASSERT_EQ(mesh.uv.size(), 4u);
    EXPECT_EQ(mesh.uv[0], (Vec2{0.5f, 1}));
    // The two triangles share the edge between vertices 1 and 2, the diagonal that runs between
    // corners 0 and 3.
    EXPECT_EQ(mesh.triangles, (std::vector<int32_t>{0, 1, 2, 2, 1, 3}));
}

TEST_F(RenderTest, CastToListTypesEachRecordAndRefusesAnotherType) {
    // The virtual destructor makes the type polymorphic, which dynamic_pointer_cast and typeid
    // need to see a record's real type.
    struct Base {
        virtual ~Base() = default;
    };
    struct Card : Base {
        int id = 0;
    };
    struct Item : Base {};
    auto card = std::make_shared<Card>();
    card->id = 7;
    // The null must keep its place, so that indices in the result still match those in the source
    // list.
    const std::vector<std::shared_ptr<Base>> picked{card, nullptr};
    const auto cards = ArrayExtenstions::CastToList<Card>(picked);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->id, 7);
    EXPECT_EQ(cards[1], nullptr);
    EXPECT_TRUE(ArrayExtenstions::CastToList<Card>(std::vector<std::shared_ptr<Base>>{}).empty());
    // A valid card comes first, so this also shows that one wrong record refuses the whole list
    // and no partial result comes back.
    EXPECT_THROW(ArrayExtenstions::CastToList<Card>(std::vector<std::shared_ptr<Base>>{card, std::make_shared<Item>()}),
                 Zentro::Glimmark::Model::InvalidCastError);
    // The element type of the result is named by the caller and may differ from that of the
    // source.
    const std::vector<int> ids{1, 2, 3};
    EXPECT_EQ(ArrayExtenstions::ToArray<std::string>(ids, [](int i) { return std::to_string(i * 10); }),
              (std::vector<std::string>{"10", "20", "30"}));
}

TEST_F(RenderTest, TrailLayerAndShaderRebindingOnStart) {
    Engine& e = t.GetEngine();
    // Created inactive so that the settings below are in place before the first-frame hooks run;
    // those hooks copy them once.
    Node& effect = e.CreateNode("Effect", nullptr, false);
    TrailRenderer& trail = effect.AddComponent<TrailRenderer>();
    TrailRenderLayer& layer = effect.AddComponent<TrailRenderLayer>();
    layer.SortingLayerName = "Effect";
    layer.SortingOrder = 12;
    auto material = std::make_shared<Material>("Glow", "Particles/Additive");
    // The particle system sits on a child, while FixShader goes on the parent, so the rebinding
    // has to reach down the tree.
    Node& spark = e.CreateNode("Spark", &effect);
    spark.AddComponent<ParticleSystem>().sharedMaterial(material);
    effect.AddComponent<FixShader>();
    effect.SetActive(true);
    t.Step();
    EXPECT_EQ(trail.sortingLayerName, "Effect");
    EXPECT_EQ(trail.sortingOrder, 12);
    // The same material, still on its renderer, with its shader by name.
    EXPECT_EQ(spark.GetComponent<ParticleSystem>()->CurrentMaterial(), material);
    EXPECT_EQ(material->Shader(), "Particles/Additive");
}

TEST_F(RenderTest, MaskingSwitchMovesTheImageAwayAndBack) {
    Engine& e = t.GetEngine();
    Node& host = e.CreateNode("Masked", &Root()->GetNode());
    Node& away = e.CreateNode("Away", &Root()->GetNode(), false);
    Node& picture = e.CreateNode("Picture", &host);
    picture.SetLocalPosition({12, 34, 0});
    // The switch goes on the host because Toggle brings the image back under the component's own
    // node.
    MaskableGraphicsTest& test = host.AddComponent<MaskableGraphicsTest>();
    test.Image = picture.AddComponent<Image>();
    test.InactiveParent = away;
    // The first call records {12, 34, 0} in originalPosition before moving the picture; the second
    // sees it under the away node and restores that position.
    test.Toggle();
    EXPECT_EQ(picture.Parent(), &away);
    EXPECT_EQ(picture.LocalPosition(), (Vec3{-10000, 10000, 0}));
    test.Toggle();
    EXPECT_EQ(picture.Parent(), &host);
    EXPECT_EQ(picture.LocalPosition(), (Vec3{12, 34, 0}));
}

}  // namespace
