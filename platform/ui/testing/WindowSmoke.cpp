// Opens a real window, draws one frame of a small screen into it and writes its screenshot.
#include <cstdio>
#include <filesystem>

#include "platform/engine/HeadlessStepper.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

// Exits with 1 when there is no window or the screenshot fails; only the first prints a message.
int main(int argc, char** argv) {
    using namespace Platform;
    const char* out = argc > 1 ? argv[1] : "window.png";
    HeadlessStepper stepper;
    // Drawing in every frame is on, so the steps below already show the box in the window.
    UiSystem ui(stepper.GetEngine(), UiOptions{320, 480, true, true, "smoke"});
    if (!ui.HasWindow()) {
        std::fprintf(stderr, "no window\n");
        return 1;
    }
    Node& root = stepper.GetEngine().CreateNode("Canvas");
    root.AddComponent<Canvas>().referenceResolution = {320, 480};
    Node& box = stepper.GetEngine().CreateNode("Box", &root);
    RectTransform::Of(box).sizeDelta({100, 100});
    box.AddComponent<Image>().color = {1, 0, 0, 1};
    stepper.Step(2);
    // A bare name such as window.png has an empty parent path, so "." stands in; shots/a.png
    // creates shots.
    std::filesystem::create_directories(
        std::filesystem::path(out).parent_path().empty() ? "." : std::filesystem::path(out).parent_path());
    if (!ui.Screenshot(out)) return 1;
    std::printf("wrote %s\n", out);
    return 0;
}
