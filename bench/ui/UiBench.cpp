// The UI toolkit: a typical screen drawn offscreen at 640 x 1136 (200 images, 50 texts, a scroll
// view of 30 rows), a forced layout pass over 500 nodes, and one changed text laid out again.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocCounter.h"
#include "platform/engine/HeadlessStepper.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace bench {
namespace {

using namespace Platform;

// Anchors and pivot all sit at the middle, so `pos` is the offset of the box's centre from its
// parent's centre.
Node& Box(Engine& e, const std::string& name, Node& parent, Vec2 pos, Vec2 size, Color c) {
    Node& n = e.CreateNode(name, &parent);
    RectTransform::Of(n).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, pos);
    n.AddComponent<Image>().color = c;
    return n;
}

// The 200 images are the 170 grid boxes and the 30 row backings, leaving aside the scroll view's
// own box. The 50 texts are 20 captions and 30 row labels.
void FrameScreen(benchmark::State& state) {
    EngineLog::SetEcho(false);
    HeadlessStepper stepper;
    Engine& e = stepper.GetEngine();
    // `ui` is built on the stepper's engine, so it must be declared after the stepper: locals are
    // destroyed in reverse order, and the UI system goes first.
    UiSystem ui(e, UiOptions{640, 1136, false, true, "bench"});
    auto tex = std::make_shared<Texture>("t", 64, 64);
    auto sprite = std::make_shared<Sprite>("s", tex);
    Node& root = e.CreateNode("Canvas");
    root.AddComponent<Canvas>();
    for (int i = 0; i < 170; ++i) {
        // Ten columns, 60 units apart, with 56-unit boxes that leave gaps of 4. For i = 23 the
        // column is 3 and the row 2, so the box is at x = 3 * 60 - 270 = -90 and y = 2 * 60 - 500
        // = -380. The integer division has to come before the multiplication.
        Node& n = Box(e, "img" + std::to_string(i), root,
                      {static_cast<float>(i % 10 * 60 - 270), static_cast<float>(i / 10 * 60 - 500)}, {56, 56},
                      {0.3f, 0.5f, 0.8f, 1});
        // Odd boxes share one sprite and even ones stay plain, so neighbours in a row alternate
        // between the two.
        if (i % 2) n.GetComponent<Image>()->sprite(sprite);
    }
    for (int i = 0; i < 20; ++i) {
        Node& t = e.CreateNode("text" + std::to_string(i), &root);
        RectTransform::Of(t).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 30},
                                 {0, static_cast<float>(i * 32 - 300)});
        t.AddComponent<Text>().text("第" + std::to_string(i) + "关 金币 x100");
    }
    Node& view = Box(e, "Scroll", root, {0, 300}, {600, 400}, {0.1f, 0.1f, 0.1f, 1});
    view.AddComponent<Mask>();
    Node& content = e.CreateNode("Content", &view);
    // Stretched across the view's width and pinned to its top edge. The height of 30 * 80 = 2400
    // is six times the view's 400, so most rows lie outside the visible part.
    RectTransform::Of(content).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 30 * 80}, {0, 0});
    auto& group = content.AddComponent<VerticalLayoutGroup>();
    // Leaves each row at the height of 76 given to it below.
    group.childControlHeight = false;
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.content = &RectTransform::Of(content);
    for (int i = 0; i < 30; ++i) {
        // The position is left at zero because the layout group places the rows.
        Node& row = Box(e, "row" + std::to_string(i), content, {}, {600, 76}, {0.4f, 0.4f, 0.4f, 1});
        Node& label = e.CreateNode("label", &row);
        RectTransform::Of(label).Stretch();
        label.AddComponent<Text>().text("第" + std::to_string(i) + "行");
    }
    // Ten frames run before the allocation count is read, keeping the first layout and other
    // first-frame work out of both the timing and `allocs_per_frame`.
    stepper.Step(10);
    const size_t before = AllocCounter::Allocations();
    for (auto _ : state) stepper.Step(1);
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocCounter::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(FrameScreen)->Name("Frame/screen")->Unit(benchmark::kMicrosecond);

void Layout500(benchmark::State& state) {
    EngineLog::SetEcho(false);
    HeadlessStepper stepper;
    Engine& e = stepper.GetEngine();
    Node& root = e.CreateNode("Canvas");
    root.AddComponent<Canvas>();
    Node& list = e.CreateNode("List", &root);
    RectTransform::Of(list).sizeDelta({600, 1000});
    list.AddComponent<VerticalLayoutGroup>();
    // Each of the 50 rows has 9 cells, so 50 * (1 + 9) = 500 nodes lie below the list. No
    // `UiSystem` is created, as only layout is measured.
    for (int i = 0; i < 50; ++i) {
        Node& row = e.CreateNode("row", &list);
        RectTransform::Of(row);
        auto& grid = row.AddComponent<GridLayoutGroup>();
        grid.cellSize = {60, 60};
        for (int k = 0; k < 9; ++k) RectTransform::Of(e.CreateNode("cell", &row));
    }
    stepper.Step(1);
    // Nothing in the tree changes between iterations, so the pass has to be forced to do its work
    // again.
    for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(list));
}
BENCHMARK(Layout500)->Name("Layout/500")->Unit(benchmark::kMicrosecond);

void TextRelayout(benchmark::State& state) {
    EngineLog::SetEcho(false);
    HeadlessStepper stepper;
    Engine& e = stepper.GetEngine();
    Node& root = e.CreateNode("Canvas");
    root.AddComponent<Canvas>();
    Node& t = e.CreateNode("t", &root);
    RectTransform::Of(t).sizeDelta({300, 100});
    Text& text = t.AddComponent<Text>();
    int i = 0;
    for (auto _ : state) {
        // The two strings differ in one digit and take turns, starting with 11, so each assignment
        // changes the text. The colour tags make markup part of the work.
        text.text(i++ % 2 ? "剩余时间 <color=#FFD926>12</color> 秒" : "剩余时间 <color=#FFD926>11</color> 秒");
        // No frame is stepped in this loop; the new text's quads are asked for directly.
        benchmark::DoNotOptimize(text.Quads().size());
    }
}
BENCHMARK(TextRelayout)->Name("Text/relayout")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
