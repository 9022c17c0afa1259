// The local store against zlib alone: saving and loading the design data (60 tables of 500 rows,
// one item per table group, as the design-data cache stores it), in bytes of its JSON per second.
// Ours adds the item keys, the index and the header; the atomic save adds the file, fsync and rename.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "client/app/store/DataPersistence.h"

namespace {

using Zentro::Glimmark::Model::StoredDictionary;

// Tables go round the groups by t % kGroups: with 60 tables, groups 0 to 3 get nine each and
// groups 4 to 6 get eight.
constexpr int kTables = 60, kRows = 500, kGroups = 7;

// Design-like rows: ids, levels, rates, times and a few texts, from a fixed seed.
const StoredDictionary& DesignData() {
    static const StoredDictionary data = [] {
        // mt19937 gives the same sequence for a seed with any standard library, and the plain
        // modulo in `n` keeps that, which a standard distribution would not promise. `n` yields 0
        // to hi - 1, so `hi` must be positive.
        std::mt19937 rng(20240611);
        auto n = [&](int hi) { return static_cast<int>(rng() % static_cast<unsigned>(hi)); };
        const char* words[] = {"fire",  "water",  "light",  "dark",    "nature",
                               "sword", "shield", "dragon", "crystal", "gem"};
        std::vector<std::string> groups(kGroups, "{");
        for (int t = 0; t < kTables; ++t) {
            std::string& g = groups[static_cast<size_t>(t % kGroups)];
            // A group holding just its opening brace takes no comma: table 0 follows "{" directly,
            // table 7 joins the same group after a comma.
            if (g.size() > 1) g += ',';
            g += "\"Table" + std::to_string(t) + "Infos\":[";
            for (int r = 0; r < kRows; ++r) {
                // A full row stays under 300 characters, so snprintf cuts none. Its result is not
                // checked: a longer format must still fit, or the JSON would break off mid-row.
                char row[512];
                // tid is unique across tables while kRows stays within 10000: table 3, row 0 gives
                // 30001. The rates are put together from two integers, %04d keeping the leading
                // zeros: 2 and 57 print as 2.0057.
                std::snprintf(row, sizeof row,
                              "%s{\"tid\":%d,\"cardId\":%d,\"cardLv\":%d,\"star\":%d,\"qualityId\":%d,\"skillId\":%d,"
                              "\"price\":%d,\"exp\":%d,\"beginTime\":%lld,\"hpRate\":%d.%04d,\"atkRate\":%d.%04d,"
                              "\"cardName\":\"%s %s\",\"iconPath\":\"icon/%s_%d\",\"crytralCal\":\"min(n*%d,%d)\","
                              "\"isDelete\":0}",
                              r ? "," : "", t * 10000 + r + 1, 10000 + n(900), n(120), n(6), n(8), 20000 + n(5000),
                              n(100000), n(10000000), 1700000000000LL + n(1 << 30), n(3), n(10000), n(3), n(10000),
                              words[n(10)], words[n(10)], words[n(10)], n(1000), 1 + n(50), 100 + n(5000));
                g += row;
            }
            g += ']';
        }
        StoredDictionary dic{{"version", "{\"versionId\":42,\"updateTime\":1700000000000}"}};
        const char* names[kGroups] = {"Card", "Skill", "Level", "System", "Item", "Daily", "Pvp"};
        // Names pair with groups by index, and the brace opened above is closed here. A larger
        // kGroups needs more names too, as the missing entries would be null pointers.
        for (int i = 0; i < kGroups; ++i) dic[names[i]] = groups[static_cast<size_t>(i)] + "}";
        return dic;
    }();
    return data;
}

// Counts the uncompressed values without their keys. The benchmarks here all report against this
// same sum, so their rates compare directly whatever size each one writes.
int64_t JsonBytes() {
    int64_t total = 0;
    for (const auto& [name, value] : DesignData()) total += static_cast<int64_t>(value.size());
    return total;
}

DataPersistence Store(const std::string& base) { return DataPersistence(base, "", ""); }

// Level 1 is zlib's fastest, and 15 + 16 asks for the largest window with a gzip wrapper.
// deflateBound, called after deflateInit2, covers the worst case, so one call with Z_FINISH ends
// the stream and no loop is needed; total_out then trims the string to the bytes written.
std::string Deflate(const std::string& in) {
    z_stream z{};
    deflateInit2(&z, 1, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, static_cast<uLong>(in.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

void StoreSave_ours(benchmark::State& state) {
    DataPersistence store = Store("/nonexistent");
    for (auto _ : state) benchmark::DoNotOptimize(store.EncodeFile(DesignData(), true));
    state.SetBytesProcessed(state.iterations() * JsonBytes());
}

void StoreSave_atomic(benchmark::State& state) {
    std::string base = (std::filesystem::temp_directory_path() / "glim-bench-store-XXXXXX").string();
    // mkdtemp replaces the six X in place, so `base` holds the real folder name only from here on,
    // and the store must be made after it.
    if (!::mkdtemp(base.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    DataPersistence store = Store(base);
    for (auto _ : state) store.SaveDictionaryValue("GameCollection", DesignData(), true);
    state.SetBytesProcessed(state.iterations() * JsonBytes());
    std::filesystem::remove_all(base);
}

void StoreLoad_ours(benchmark::State& state) {
    DataPersistence store = Store("/nonexistent");
    const std::string file = store.EncodeFile(DesignData(), true);
    for (auto _ : state) {
        std::optional<StoredDictionary> dic = store.DecodeFile(file);
        if (!dic) state.SkipWithError("the file did not read back");
        benchmark::DoNotOptimize(dic);
    }
    state.SetBytesProcessed(state.iterations() * JsonBytes());
}

void StoreSave_zlib(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& [name, value] : DesignData()) benchmark::DoNotOptimize(Deflate(value));
    state.SetBytesProcessed(state.iterations() * JsonBytes());
}

void StoreLoad_zlib(benchmark::State& state) {
    // Compressed ahead of the timed loop, each stream kept with its original size for the output
    // buffer below.
    std::vector<std::pair<std::string, size_t>> streams;
    for (const auto& [name, value] : DesignData()) streams.emplace_back(Deflate(value), value.size());
    for (auto _ : state) {
        std::vector<std::string> values;  // a load hands back every value at once
        values.reserve(streams.size());
        for (const auto& [stream, size] : streams) {
            std::string& out = values.emplace_back(size, '\0');  // zlib alone is told the size: its best case
            z_stream z{};
            inflateInit2(&z, 15 + 16);
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
            z.avail_in = static_cast<uInt>(stream.size());
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = static_cast<uInt>(out.size());
            // With the output sized exactly, one call must reach Z_STREAM_END, which zlib returns
            // only after the gzip checksum and length have matched.
            if (inflate(&z, Z_FINISH) != Z_STREAM_END) state.SkipWithError("inflate failed");
            inflateEnd(&z);
        }
        benchmark::DoNotOptimize(values);
    }
    state.SetBytesProcessed(state.iterations() * JsonBytes());
}

}  // namespace

BENCHMARK(StoreSave_ours)->Name("StoreSave/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(StoreSave_atomic)->Name("StoreSave/atomic")->Unit(benchmark::kMillisecond);
BENCHMARK(StoreSave_zlib)->Name("StoreSave/zlib")->Unit(benchmark::kMillisecond);
BENCHMARK(StoreLoad_ours)->Name("StoreLoad/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(StoreLoad_zlib)->Name("StoreLoad/zlib")->Unit(benchmark::kMillisecond);
