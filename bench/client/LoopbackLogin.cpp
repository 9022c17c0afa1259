/*
 * Steps a headless engine frame by frame until a condition holds, and writes placeholder files
 * where the data store looks for downloaded pictures. Both functions work on what the caller
 * passes in and keep no state between calls.
 */
#include "bench/client/LoopbackLogin.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "dataengine/DataManage.h"
#include "model/data/SystemCollection.h"
#include "platform/engine/HeadlessStepper.h"

namespace LoopbackLogin {

namespace fs = std::filesystem;

bool Pump(Platform::HeadlessStepper& stepper, const std::function<bool()>& done, int64_t& frames) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (long i = 0; i < 5'000'000 && !done(); ++i) {
        stepper.Step();
        ++frames;
        if (std::chrono::steady_clock::now() > deadline) break;
        std::this_thread::yield();
    }
    // Asked once more, so a condition met by the last frame counts even when the deadline has
    // passed; `done` must therefore bear repeated calls.
    return done();
}

void MarkPicturesFetched(Zentro::Glimmark::DataEngine::DataManage& manager) {
    const auto& collection = manager.GameCollection();
    const Zentro::Glimmark::Model::SystemCollection* system = collection ? collection->System().get() : nullptr;
    if (!system || !system->HeaderInfos()) return;
    std::vector<std::string> urls;
    for (const auto& row : *system->HeaderInfos())
        if (row) urls.push_back(row->imgUrl());
    // Only config rows whose cextend is "img" are taken to hold a picture address in cvalue.
    if (system->SystemConfigs())
        for (const auto& row : *system->SystemConfigs())
            if (row && row->cextend() == "img") urls.push_back(row->cvalue());
    for (const std::string& url : urls)
        if (auto file = manager.Persistence()->getFileNameByUrl(url)) {
            fs::create_directories(fs::path(*file).parent_path());
            std::ofstream(*file) << "picture";
        }
}

}  // namespace LoopbackLogin
