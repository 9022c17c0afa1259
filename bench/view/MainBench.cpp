// The town's frame cost: the town scene under the UI root and its banner, with its lockers, no
// view open, for a player at full energy, bread and skill points with no town task running; idle,
// and with the town scrolled 4 px a frame from one end to the other and back.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/view/ViewScreen.h"
#include "client/app/guide/GuideManager.h"
#include "client/app/main/Main.h"
#include "client/app/story/StoryManager.h"
#include "client/ui/banner/TopBannerView.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/navigation/NavigationManager.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/testing/UiRoot.h"
#include "dataengine/DataManage.h"
#include "model/account/AccData.h"
#include "model/account/UserDetail.h"
#include "platform/media/DeviceInfo.h"
#include "platform/ui/RectTransform.h"

namespace bench {
namespace {

namespace Model = Zentro::Glimmark::Model;
namespace DataEngine = Zentro::Glimmark::DataEngine;
using namespace Platform;

struct TownScreen {
    explicit TownScreen(bool drawn) : s(drawn) {
        // The generated town picture, as the client draws it.
        DeviceInfo::Instance().readOnlyPath = GLIM_ARTGEN_DIR;
        ResourceLoader::LoadAllAssetBundle();
        Model::AccData snapshot;
        Model::UserDetail& player = *snapshot.UserInfo();
        player.nickName("Fern");
        player.userLevel(12);
        player.maxEnergy(60);
        player.energy(60);
        player.maxBread(20);
        player.bread(20);
        data->UpdateAccInfo(&snapshot);
        // The guide done: no mask over the town.
        GuideManager::Guide().CurrentStep(-1);
        ViewSystem& root = UiTesting::BuildRoot(s.E());
        s.stepper.Step(2);
        TopBannerView::Build(s.E(), root);
        TopBannerView::IgnoreLevelup = true;
        Main::Register(s.E());
        NavigationManager::Instance().Navigate("/Main");
        for (int i = 0; i < 600 && !Town(); ++i) s.stepper.Step(1);
        // The scene-change curtain gone.
        s.stepper.StepSeconds(2);
    }
    // The story manager the town made follows this data manager: it goes first.
    ~TownScreen() { StoryManager::Reset(); }
    static Main* Town() { return dynamic_cast<Main*>(NavigationManager::Instance().ActiveScene()); }

    Screen s;
    std::unique_ptr<DataEngine::DataManage> data = std::make_unique<DataEngine::DataManage>();
};

void Idle(benchmark::State& state) {
    TownScreen town(state.range(0) != 0);
    if (!TownScreen::Town()) {
        state.SkipWithError("the town did not start");
        return;
    }
    CountAllocs(state, town.s.stepper);
    state.counters["open_views"] = static_cast<double>(ViewSystem::Current()->OpenViews().size());
}
BENCHMARK(Idle)->Name("Main/idle")->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(Idle)->Name("Main/idle_drawn")->Arg(1)->Unit(benchmark::kMicrosecond);

void Scroll(benchmark::State& state) {
    TownScreen town(state.range(0) != 0);
    Main* scene = TownScreen::Town();
    if (!scene) {
        state.SkipWithError("the town did not start");
        return;
    }
    RectTransform& content = *scene->MainScrollView->GetNode().Find("Town")->GetComponent<RectTransform>();
    // From the left end (the content's x at +640) to the right end (-640) and back.
    const float end = (content.sizeDelta().x - 640) / 2;
    float step = -4;
    CountAllocs(state, town.s.stepper, [&] {
        Vec2 p = content.anchoredPosition();
        if (p.x + step < -end || p.x + step > end) step = -step;
        content.anchoredPosition({p.x + step, p.y});
    });
}
BENCHMARK(Scroll)->Name("Main/scroll")->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(Scroll)->Name("Main/scroll_drawn")->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
