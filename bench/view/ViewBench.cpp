// The UI framework's frame costs: the root alone, a main-screen-like set of views, list
// scrolling, pool hand-outs against plain copies, and reading the language table.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/AllocCounter.h"
#include "bench/view/ViewScreen.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/language/LanguagePack.h"
#include "client/ui/list/IVirtualizingDataSource.h"
#include "client/ui/list/VirtualizingVerticalScrollView.h"
#include "client/ui/pool/PoolManager.h"
#include "client/ui/testing/ListTemplate.h"
#include "client/ui/testing/UiRoot.h"
#include "client/ui/popview/PopView.h"
#include "client/ui/views/ViewTemplates.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/HeadlessStepper.h"
#include "platform/media/DeviceInfo.h"
#include "platform/media/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace bench {
namespace {

using namespace Platform;

// Keeps no rows in memory: the text is made from the index on each setup, so a source of 10000
// rows is no bigger than one of 50.
struct Rows : IVirtualizingDataSource {
    explicit Rows(int32_t n) : count(n) {}
    int32_t count;
    int32_t Count() override { return count; }
    void SetupVirtualItem(RectTransform& visual, int32_t index) override {
        if (Text* t = visual.GetNode().GetComponentInChildren<Text>(true)) t->text("Row " + std::to_string(index));
    }
};

// A vertical list of `size` under `parent`, one column of 80-high rows with a text.
VirtualizingVerticalScrollView& AddList(Engine& e, Node& parent, Vec2 size) {
    Node& row = e.CreateTemplate("Row");
    // The row is 80 high and has to stay equal to the ItemHeight given to the list below.
    RectTransform::Of(row).Set({0, 1}, {0, 1}, {0, 1}, {100, 80}, {0, 0});
    row.AddComponent<Image>().color = {0.3f, 0.4f, 0.6f, 1};
    Text& label = ViewTemplates::Label(e, row, "Text", "", 22);
    RectTransform::Of(label.GetNode()).Stretch();
    auto& view = UiTesting::VerticalListTemplate(e, size, RectTransform::Of(row));
    view.ItemHeight = 80;
    view.VerticalSpacing = 4;
    // The template is copied under the parent and the copy's component is returned, so callers set
    // their data source on the copy and leave the template without one.
    return *e.Instantiate(view.GetNode(), &parent).GetComponent<VirtualizingVerticalScrollView>();
}

// The baseline for the other frame costs: a canvas with nothing on it. The argument picks whether
// frames are drawn, 0 for no and 1 for yes.
void FrameEmpty(benchmark::State& state) {
    Screen s(state.range(0) != 0);
    s.E().CreateNode("Canvas").AddComponent<Canvas>();
    CountAllocs(state, s.stepper);
}
BENCHMARK(FrameEmpty)->Name("Frame/empty")->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameEmpty)->Name("Frame/empty_drawn")->Arg(1)->Unit(benchmark::kMicrosecond);

// Built like Frame/empty plus the root, so the difference between the two is what the root costs
// per frame.
void FrameRoot(benchmark::State& state) {
    Screen s(false);
    s.E().CreateNode("Canvas").AddComponent<Canvas>();
    UiTesting::BuildRoot(s.E());
    CountAllocs(state, s.stepper);
}
BENCHMARK(FrameRoot)->Name("Frame/root")->Unit(benchmark::kMicrosecond);

// A banner-sized panel, two pop views and a 50-row list, as the main screen has.
void FrameMainlike(benchmark::State& state) {
    Screen s(state.range(0) != 0);
    Engine& e = s.E();
    s.E().CreateNode("Canvas").AddComponent<Canvas>();
    ViewSystem& root = UiTesting::BuildRoot(e);
    s.stepper.Step(2);
    Node& banner = e.CreateNode("Banner", &root.GetNode());
    RectTransform::Of(banner).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 120}, {0, 0});
    banner.AddComponent<Image>().color = {0.2f, 0.2f, 0.3f, 1};
    for (int i = 0; i < 4; ++i) {
        Text& t = ViewTemplates::Label(e, banner, "Stat" + std::to_string(i), "金币 12345", 22);
        // The four labels start at x 10, 165, 320 and 475; the last ends at 625, inside the 640
        // wide screen.
        RectTransform::Of(t.GetNode()).Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {150, 40}, {10.f + 155.f * i, 0});
    }
    // Registered under the "PopView/" prefix but shown by the bare name, and it has to be
    // registered before the first ShowView below.
    Resources::Instance().AddTemplate("PopView/BenchPanel", [](Engine& en, Node& node) {
        ViewTemplates::Background(node, 0.4f);
        PopView& view = node.AddComponent<PopView>();
        Node& panel = ViewTemplates::Panel(en, node, "Content", {500, 600});
        view.Content = RectTransform::Of(panel);
        ViewTemplates::Label(en, panel, "Title", "标题", 28);
        ViewTemplates::MakeButton(en, panel, "Ok", "确定", {160, 60}, {0, 30});
    });
    root.ShowView("BenchPanel");
    root.ShowView("BenchPanel");
    Rows rows(50);
    VirtualizingVerticalScrollView& list = AddList(e, root.PopLayer->GetNode(), {600, 700});
    s.stepper.Step(2);
    // The rows are realised for the first time after this call; the ten untimed frames at the
    // start of CountAllocs keep that work out of the result.
    list.DataSource(&rows);
    CountAllocs(state, s.stepper);
}
BENCHMARK(FrameMainlike)->Name("Frame/mainlike")->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameMainlike)->Name("Frame/mainlike_drawn")->Arg(1)->Unit(benchmark::kMicrosecond);

// A row further per frame, back to the top at the end, so each frame realises a new row.
void ListScroll(benchmark::State& state) {
    // Here the argument is the number of rows, not the drawing switch: comparing 100 with 10000
    // shows whether a frame's cost grows with the list's length.
    Screen s(false);
    Engine& e = s.E();
    Node& canvas = e.CreateNode("Canvas");
    canvas.AddComponent<Canvas>();
    Rows rows(static_cast<int32_t>(state.range(0)));
    VirtualizingVerticalScrollView& list = AddList(e, canvas, {600, 800});
    s.stepper.Step(2);
    list.DataSource(&rows);
    s.stepper.Step(1);
    ScrollRect* scroll = list.ScrollRect();
    RectTransform* content = list.Content();
    // The layout is read only after the data source is set and a frame has run, because its height
    // depends on the number of rows.
    const float rowHeight = list.Layout().ItemBoundaryHeight;
    // The furthest scroll: the layout's height less the 800 given to AddList as the view's height,
    // so the two numbers must change together.
    const float bottom = list.Layout().Height - 800;
    float y = 0;
    for (auto _ : state) {
        y += rowHeight;
        // The frame that jumps back replaces all the rows in view and not just one. Taking 84 a
        // row (80 and 4 of spacing) and 100 rows, bottom is 8400 - 800 = 7600: y climbs to 7560,
        // and the next step, 7644, becomes 0.
        if (y > bottom) y = 0;
        content->anchoredPosition({0, y});
        // The content is moved directly and not by a drag, so the event is raised by hand, ahead
        // of the frame that is to show the new row.
        scroll->onValueChanged.Invoke(scroll->normalizedPosition());
        s.stepper.Step(1);
    }
    state.counters["visuals"] = static_cast<double>(list.Storage()->VisualCount());
    state.counters["columns"] = list.Layout().Columns;
}
BENCHMARK(ListScroll)->Name("List/scroll")->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Ten hand-outs and ten hand-backs of an image-and-text template, 10 000 rounds.
void AddPoolTemplate(Engine& e) {
    Node& tpl = e.CreateTemplate("Item");
    RectTransform::Of(tpl).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0});
    tpl.AddComponent<Image>();
    ViewTemplates::Label(e, tpl, "Text", "x 10", 20);
    // The pool is given the template's Image, and PoolHandout asks for the same type under the
    // same name.
    PoolManager::Pool().RegisterPrefab("Item", *tpl.GetComponent<Image>());
}

void PoolHandout(benchmark::State& state) {
    Screen s(false);
    AddPoolTemplate(s.E());
    std::vector<Image*> out(10);
    for (auto _ : state) {
        for (int round = 0; round < 10000; ++round) {
            // All ten go back before the next round starts, so no more than ten are out at a time.
            for (auto& o : out) o = PoolManager::Pool().Instantiate<Image>("Item");
            for (Image* o : out) PoolManager::Pool().Destroy(o);
        }
    }
    // The pool is reached through a static call and is not owned by the Screen, so it is emptied
    // here while the engine behind its nodes still exists.
    PoolManager::Reset();
}
BENCHMARK(PoolHandout)->Name("Pool/handout")->Unit(benchmark::kMillisecond);

void PoolClone(benchmark::State& state) {
    Screen s(false);
    Engine& e = s.E();
    Node& tpl = e.CreateTemplate("Item");
    RectTransform::Of(tpl).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0});
    tpl.AddComponent<Image>();
    ViewTemplates::Label(e, tpl, "Text", "x 10", 20);
    std::vector<Node*> out(10);
    for (auto _ : state) {
        // Each round also runs one whole frame, which Pool/handout does not, so the time per
        // iteration includes 10000 frames besides the copies.
        for (int round = 0; round < 10000; ++round) {
            for (auto& o : out) o = &e.Instantiate(tpl);
            for (Node* o : out) e.Destroy(*o);
            s.stepper.Step(1);  // the frame that finishes the destroys
        }
    }
}
BENCHMARK(PoolClone)->Name("Pool/clone")->Unit(benchmark::kMillisecond);

// Builds 5000 entries. The \r\n inside a value is written as backslash escapes, so each entry
// stays on one line of text and only the final \n ends it.
std::string LanguageText() {
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += "\"Screen.Key" + std::to_string(i) + ".Label\"=\"第" + std::to_string(i) + "行的说明\\r\\n第二行\";\n";
    return text;
}

void LanguageLoad(benchmark::State& state) {
    const std::string text = LanguageText();
    for (auto _ : state) {
        // A fresh pack each time, so that every parse fills an empty table.
        LanguagePack pack;
        pack.Parse(text);
        benchmark::DoNotOptimize(pack.Count());
    }
}
BENCHMARK(LanguageLoad)->Name("Language/load")->Unit(benchmark::kMicrosecond);

// A yardstick for Language/load: the same text is only cut into lines and copied, with no entry
// parsed.
void LanguageLines(benchmark::State& state) {
    const std::string text = LanguageText();
    for (auto _ : state) {
        std::vector<std::string> lines;
        size_t start = 0;
        // A line counts only when a newline ends it. LanguageText ends its last entry with one, so
        // all 5000 are found.
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.emplace_back(text, start, end - start);
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(LanguageLines)->Name("Language/lines")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
