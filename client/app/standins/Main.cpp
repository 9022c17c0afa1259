/*
 * Builds the town's node tree in code: a root with the canvas and the scene component, and under
 * it a stretched backdrop and a title.
 */
#include "client/app/standins/Main.h"

#include "client/ui/views/ViewTemplates.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace Platform;

void Main::BuildScene(Engine& engine) {
    Engine::SetupBatch batch(engine);
    Node& root = engine.CreateNode(SceneName);
    // Below the UI root's canvas, which carries the banner and the pop-up layers.
    root.AddComponent<Canvas>().sortingOrder = -10;
    Main& scene = root.AddComponent<Main>();
    scene.EnablePlayerInfoView = true;
    Node& backdrop = engine.CreateNode("Backdrop", &root);
    RectTransform::Of(backdrop).Stretch();
    backdrop.AddComponent<Image>().color = {0.18f, 0.32f, 0.26f, 1};
    Node& title = engine.CreateNode("Title", &root);
    // Anchors and pivot are all the centre, so the 400 by 80 box has its middle 320 above the
    // root's middle.
    RectTransform::Of(title).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 80}, {0, 320});
    Text& text = title.AddComponent<Text>();
    text.text("主城");
    text.fontSize(48);
    text.alignment(TextAnchor::MiddleCenter);
    // The title is only text to read, so it takes no taps.
    text.raycastTarget = false;
}
