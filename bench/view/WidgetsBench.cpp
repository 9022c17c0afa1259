// The cost of idle per-frame widgets: 200 of the five that check their state every frame, none of
// which has anything to change. Compare with Frame/empty of the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/view/ViewScreen.h"
#include "client/ui/buttons/ButtonBackgroundScaler.h"
#include "client/ui/widgets/AutoHideTitle.h"
#include "client/ui/widgets/ImageAutoActive.h"
#include "client/ui/widgets/NewPoint.h"
#include "client/ui/widgets/PaddingFitter.h"
#include "platform/media/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace bench {
namespace {

using namespace Platform;

// One widget of each kind in a 100 x 40 cell, in the state the views leave it in.
void AddWidgets(Engine& e, Node& canvas, const SpritePtr& sprite, int index) {
    Node& cell = e.CreateNode("Cell" + std::to_string(index), &canvas);
    RectTransform::Of(cell).Set({0, 1}, {0, 1}, {0, 1}, {100, 40}, {0, -40.f * index});

    Node& dot = e.CreateNode("Mail", &cell);
    RectTransform::Of(dot).Stretch();
    Node& red = e.CreateNode("New", &dot, false);
    dot.AddComponent<NewPoint>().New = red.AddComponent<Image>();

    Node& box = e.CreateNode("Box", &cell);
    Node& content = e.CreateNode("Content", &box);
    RectTransform::Of(content).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 20}, {0, 0});
    PaddingFitter& fitter = box.AddComponent<PaddingFitter>();
    fitter.Padding = {4, 4, 2, 2};
    fitter.Content = RectTransform::Of(content);

    Node& icon = e.CreateNode("Icon", &cell);
    icon.AddComponent<Image>().sprite(sprite);
    icon.AddComponent<ImageAutoActive>();

    Node& background = e.CreateNode("Background", &cell);
    background.AddComponent<Image>().sprite(sprite);
    background.AddComponent<ButtonBackgroundScaler>();

    Node& title = e.CreateNode("Title", &cell);
    RectTransform::Of(title).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    title.AddComponent<AutoHideTitle>().AutoHideHeight = 20;
}

void WidgetsIdle(benchmark::State& state) {
    Screen s(false);
    Engine& e = s.E();
    Node& canvas = e.CreateNode("Canvas");
    canvas.AddComponent<Canvas>();
    auto sprite = std::make_shared<Sprite>("bg", std::make_shared<Texture>("bg", 64, 32));
    for (int i = 0; i < 40; ++i) AddWidgets(e, canvas, sprite, i);
    // Its first frames fit, enable and lay out; idle from there on.
    CountAllocs(state, s.stepper);
    state.counters["widgets"] = 200;
}
BENCHMARK(WidgetsIdle)->Name("Widgets/idle")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
