// Opening the shipped resources bundle and registering every entry by name, as start-up does; the
// entries are short texts so that the lookups, not the decoders, are what is measured.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/engine/EngineLog.h"
#include "platform/media/BundleFile.h"
#include "platform/media/BundleLoader.h"
#include "platform/media/Resources.h"

namespace bench {
namespace {

using namespace Platform;
namespace fs = std::filesystem;

void BundleLoadAll(benchmark::State& state) {
    EngineLog::SetEcho(false);
    const auto count = static_cast<int>(state.range(0));
    const fs::path dir = fs::temp_directory_path() / ("glim-bundle-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    BundleWriter w;
    char name[32];
    for (int i = 0; i < count; ++i) {
        std::snprintf(name, sizeof name, "Resource/%06d", i);
        w.AddText(name, "text");
    }
    if (!w.Write((dir / BundleLoader::ResourcesFile).string())) {
        state.SkipWithError("cannot write the bundle");
        return;
    }
    const std::string ro = dir.string(), data = (dir / "none").string();
    for (auto _ : state) {
        auto loader = std::make_unique<BundleLoader>();
        auto resources = std::make_unique<Resources>();
        loader->LoadAll(ro, data, *resources);
        benchmark::DoNotOptimize(resources->Contains("Resource/000000"));
        // Freeing what was loaded is not loading it.
        state.PauseTiming();
        loader.reset();
        resources.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
    fs::remove_all(dir);
}
BENCHMARK(BundleLoadAll)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
