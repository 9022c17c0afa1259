// The design-data update of 60 tables x 500 rows as the sync runs it once the download is in: the
// reply parsed, merged into a fresh collection (a first download or a forced reload), saved to the
// local store and turned into the runtime dictionaries. The rows are the shared design fixture's,
// repeated with new ids, so every table holds rows of its own shape.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include "client/app/store/DataPersistence.h"
#include "dataengine/HttpGameData.h"
#include "model/account/RespGameCollection.h"
#include "model/core/LitConverter.h"
#include "model/data/GameCollection.h"
#include "model/game/GameData.h"

namespace {

using namespace Zentro::Glimmark;
using Model::GameDictionary;
using Model::Ptr;

constexpr size_t kRows = 500;

std::string ReadFixture() {
    const auto file = std::filesystem::path(GLIM_TESTDATA) / "design/GameDictionary.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Update {
    std::string text;  // the reply as the account centre sends it
    size_t tables = 0;
    size_t rows = 0;
};

// Every table of the fixture filled up to kRows rows with fresh copies of its own rows.
const Update& UpdateReply() {
    static const Update update = [] {
        const std::string fixture = ReadFixture();
        auto dic = std::make_shared<GameDictionary>();
        Update u;
        const auto& props = GameDictionary::StaticClass().properties();
        for (bool full = false; !full;) {
            full = true;
            auto copy = Model::LitConverter::ToSimplifyObject<Ptr<GameDictionary>>(fixture, true);
            for (const Model::PropertyInfo& p : props) {
                if (p.type->kind != Model::TypeKind::List) continue;
                Model::PropertyValue rows = p.Get(*copy);
                if (!rows.object || p.type->size(rows.object.get()) == 0) continue;
                Model::PropertyValue target = p.Get(*dic);
                if (!target.object) {
                    target.object = p.type->create();
                    target.type = p.type;
                    p.Set(*dic, Model::PropertyValue(target));
                    ++u.tables;
                }
                size_t have = p.type->size(target.object.get());
                for (size_t i = 0; i < p.type->size(rows.object.get()) && have < kRows; ++i, ++have) {
                    Model::PropertyValue row = p.type->at(rows.object.get(), i);
                    row.record->tid(static_cast<int32_t>(have + 1));
                    p.type->add(target.object.get(), std::move(row));
                }
                full = full && have >= kRows;
            }
        }
        u.rows = u.tables * kRows;
        auto reply = std::make_shared<Model::RespGameCollection>();
        reply->state(1);
        auto version = std::make_shared<Model::GameVersion>();
        version->versionId(2);
        version->versionName("2");
        reply->version(version);
        reply->dic(dic);
        u.text = Model::LitConverter::ToSimplifyJson(reply, true, true);
        return u;
    }();
    return update;
}

void DesignUpdateOurs(benchmark::State& state) {
    const Update& update = UpdateReply();
    const auto dir = std::filesystem::temp_directory_path() / ("glim-design-bench-" + std::to_string(::getpid()));
    {
        DataPersistence store(dir.string(), "", "");
        Model::GameData data;
        for (auto _ : state) {
            auto reply = Model::LitConverter::ToSimplifyObject<Ptr<Model::RespGameCollection>>(update.text, true);
            auto target = std::make_shared<Model::GameCollection>();
            target->MergeData(*reply);
            DataEngine::HttpGameData::SaveGameInfo(&store, target.get(), std::string());
            data.RegenGameData(*target, false);
            benchmark::DoNotOptimize(data.Card());
        }
        state.counters["tables"] = static_cast<double>(update.tables);
        state.counters["rows"] = static_cast<double>(update.rows);
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(update.text.size()));
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(DesignUpdateOurs)->Name("DesignUpdate/ours")->UseRealTime()->Unit(benchmark::kMillisecond);

// The shared fixture merged into a table store.
std::unique_ptr<Model::GameCollection> FixtureStore() {
    auto version = std::make_shared<Model::GameVersion>();
    version->versionId(1);
    auto collection = std::make_unique<Model::GameCollection>();
    collection->MergeData(1, version, Model::LitConverter::ToSimplifyObject<Ptr<GameDictionary>>(ReadFixture(), true));
    return collection;
}

// The rebuild each login runs over unchanged tables: built once, then built again from the same store.
void RegenGameDataUnchanged(benchmark::State& state) {
    const auto collection = FixtureStore();
    Model::GameData data;
    data.RegenGameData(*collection, false);
    for (auto _ : state) {
        data.RegenGameData(*collection, false);
        benchmark::DoNotOptimize(data.Card());
    }
}
BENCHMARK(RegenGameDataUnchanged)->Name("RegenGameData/unchanged")->Unit(benchmark::kMicrosecond);

// A whole build from the same store, as every rebuild was before the records were shared.
void RegenGameDataWhole(benchmark::State& state) {
    const auto collection = FixtureStore();
    for (auto _ : state) {
        Model::GameData data;
        data.RegenGameData(*collection, false);
        benchmark::DoNotOptimize(data.Card());
    }
}
BENCHMARK(RegenGameDataWhole)->Name("RegenGameData/whole")->Unit(benchmark::kMicrosecond);

}  // namespace
