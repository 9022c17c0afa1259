// The top banner's frame cost: the UI root with the banner bound to a player, idle, against the
// same with a coin change every frame (its refresh, count tween and caption).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench/view/ViewScreen.h"
#include "client/ui/banner/TopBannerView.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/testing/UiRoot.h"
#include "dataengine/DataManage.h"
#include "model/account/AccData.h"
#include "platform/ui/Canvas.h"

namespace bench {
namespace {

namespace Model = Zentro::Glimmark::Model;
namespace DataEngine = Zentro::Glimmark::DataEngine;

// A root with the banner following a loaded player.
struct BannerScreen {
    explicit BannerScreen(bool drawn) : s(drawn) {
        Model::AccData snapshot;
        snapshot.UserInfo()->nickName("Fern");
        snapshot.UserInfo()->userLevel(12);
        snapshot.UserInfo()->coin(1234567);
        data->UpdateAccInfo(&snapshot);
        ViewSystem& root = UiTesting::BuildRoot(s.E());
        s.stepper.Step(2);
        TopBannerView::Build(s.E(), root);
        s.stepper.Step(2);
    }
    Model::UserDetail& Player() { return *data->AccInfo()->UserInfo(); }

    Screen s;
    // Registers itself as the current manager for the banner to bind.
    std::unique_ptr<DataEngine::DataManage> data = std::make_unique<DataEngine::DataManage>();
};

// With `coinEveryFrame`, the player's coins change before each frame. Drawn, the caption is laid
// out again each frame too.
void Run(benchmark::State& state, bool drawn, bool coinEveryFrame) {
    BannerScreen b(drawn);
    Model::UserDetail& player = b.Player();
    int64_t coin = player.coin();
    if (coinEveryFrame)
        CountAllocs(state, b.s.stepper, [&] { player.coin(coin += 137); });
    else
        CountAllocs(state, b.s.stepper);
}

void RootIdle(benchmark::State& state) { Run(state, false, false); }
void RootIdleDrawn(benchmark::State& state) { Run(state, true, false); }
void BannerCoin(benchmark::State& state) { Run(state, false, true); }
void BannerCoinDrawn(benchmark::State& state) { Run(state, true, true); }
BENCHMARK(RootIdle)->Name("Root/idle")->Unit(benchmark::kMicrosecond);
BENCHMARK(RootIdleDrawn)->Name("Root/idle_drawn")->Unit(benchmark::kMicrosecond);
BENCHMARK(BannerCoin)->Name("Banner/coin")->Unit(benchmark::kMicrosecond);
BENCHMARK(BannerCoinDrawn)->Name("Banner/coin_drawn")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
