// Our JSON reader, writer and record mapper over the same generated tables as the baselines.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/AllocCounter.h"
#include "bench/model/BenchData.h"
#include "model/core/LitConverter.h"
#include "model/core/parser/CalExpression.h"
#include "model/data/GameDataBase.h"

namespace bench {
namespace {

using namespace Zentro::Glimmark::Model;

// `tid` is missing from this list, though `Prepared` reads it through the same kind of accessor.
// The list is a macro so that `GLIM_RECORD` can walk it with whatever per-property macro it passes
// in, so a new column needs only one more `PROP` line. The kinds are mixed on purpose of coverage:
// eight int32, four int64, four float and four string columns.
class BenchRecord : public GameDataBase {
#define BenchRecord_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, cardId)                           \
    PROP(int32_t, cardLv)                           \
    PROP(int32_t, star)                             \
    PROP(int32_t, qualityId)                        \
    PROP(int32_t, skillId)                          \
    PROP(int32_t, itemCount)                        \
    PROP(int32_t, price)                            \
    PROP(int32_t, vip)                              \
    PROP(int64_t, exp)                              \
    PROP(int64_t, createTime)                       \
    PROP(int64_t, beginTime)                        \
    PROP(int64_t, endTime)                          \
    PROP(float, hpRate)                             \
    PROP(float, atkRate)                            \
    PROP(float, defRate)                            \
    PROP(float, critRate)                           \
    PROP(std::string, cardName)                     \
    PROP(std::string, cardDesc)                     \
    PROP(std::string, iconPath)                     \
    PROP(std::string, crytralCal)
    GLIM_RECORD(BenchRecord, GameDataBase, BenchRecord_PROPERTIES)
};
GLIM_DEFINE_RECORD(BenchRecord)

using Table = Ptr<List<Ptr<BenchRecord>>>;

// The vectors run in parallel: entry i of each is made from `namedTables[i]`, as mapped rows, as
// compact text and as an untyped document.
struct Ours {
    std::vector<Table> tables;
    std::vector<std::string> compact;  // each table in the compact list form, as the server sends it
    std::vector<JsonData> documents;
    size_t compactBytes = 0;
};

// Built once, on the first call, and shared by the benchmarks that call it. They do so before
// their timing loop, so neither the set-up nor the check below is timed. `JsonRead_ours` needs
// only the raw texts and goes to `Data()` directly.
const Ours& Prepared() {
    static const Ours ours = [] {
        Ours o;
        for (const std::string& named : Data().namedTables) {
            // The table has to be pushed before the next statement, which writes its compact text
            // from `tables.back()`.
            o.tables.push_back(LitConverter::ToSimplifyObject<Table>(named, true));
            o.compact.push_back(LitConverter::ToSimplifyJson(o.tables.back(), true, true));
            o.compactBytes += o.compact.back().size();
            o.documents.push_back(LitConverter::ToObject(named));
        }
        // The mapped rows must be the generated ones.
        const BenchRow& want = Data().rows[7][123];
        // Row 123 of table 7 has by now gone from named text to records, to compact text and back
        // to records, so one comparison covers both reading forms and the writer. The fixed
        // indexes need at least 8 tables, and 124 rows in that one.
        const Table mapped = LitConverter::ToSimplifyObject<Table>(o.compact[7], true);  // held while compared
        const BenchRecord& got = *(*mapped)[123];
        // One integer id, two strings, a float and an int64 stand for the column kinds. The float
        // is compared exactly, so its decimal text must bring back the same value after both
        // trips.
        if (got.tid() != want.tid || got.cardDesc() != want.cardDesc || got.iconPath() != want.iconPath ||
            got.hpRate() != want.hpRate || got.endTime() != want.endTime) {
            std::fprintf(stderr, "our mapped rows differ from the generated rows\n");
            // There is no benchmark state here to report an error through, so the program stops
            // rather than time rows that were mapped wrongly.
            std::abort();
        }
        return o;
    }();
    return ours;
}

void JsonRead_ours(benchmark::State& state) {
    const BenchData& data = Data();
    // One iteration parses all the tables. Each parsed document is a temporary that dies at the
    // end of its statement, so freeing it is part of the measured time.
    for (auto _ : state)
        for (const std::string& text : data.namedTables) benchmark::DoNotOptimize(LitConverter::ToObject(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.namedBytes));
}

void JsonWrite_ours(benchmark::State& state) {
    const Ours& ours = Prepared();
    size_t bytes = 0;
    for (auto _ : state) {
        // Reset on each pass, so after the loop `bytes` holds the output of a single pass, which
        // is then multiplied by the iteration count. With 3 MB per pass and 10 iterations, 30 MB
        // is reported; without the reset, the earlier passes would be counted again.
        bytes = 0;
        for (const JsonData& d : ours.documents) {
            std::string text = d.ToJson();
            bytes += text.size();
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void MapRecords_ours(benchmark::State& state) {
    const Ours& ours = Prepared();
    for (auto _ : state)
        for (const std::string& text : ours.compact)
            benchmark::DoNotOptimize(LitConverter::ToSimplifyObject<Table>(text, true));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Data().rowCount));
    // Heap bytes one mapped record holds, against its compact text.
    Table held;
    // The scope opens after the timed loop and just before the one mapping it measures. `held`
    // keeps that table alive while `scope.Bytes()` is read below, so its rows are still on the
    // heap.
    AllocCounter::Scope scope;
    held = LitConverter::ToSimplifyObject<Table>(ours.compact[0], true);
    // A double, so the per-record figures keep their fractions. For 500 rows holding 200000 heap
    // bytes and mapped from 100000 bytes of text, the counters are 400, 200 and 2. Table 0 must
    // not be empty, as its row count is the divisor.
    double rows = static_cast<double>(held->size());
    state.counters["bytes_per_record"] = static_cast<double>(scope.Bytes()) / rows;
    state.counters["text_bytes_per_record"] = static_cast<double>(ours.compact[0].size()) / rows;
    state.counters["bytes_per_text_byte"] = static_cast<double>(scope.Bytes()) / static_cast<double>(ours.compact[0].size());
}

void WriteRecords_ours(benchmark::State& state) {
    const Ours& ours = Prepared();
    // The flags match those in `Prepared`, so this writes the same compact form that
    // `MapRecords_ours` reads.
    for (auto _ : state)
        for (const Table& t : ours.tables) benchmark::DoNotOptimize(LitConverter::ToSimplifyJson(t, true, true));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Data().rowCount));
}

void Formula_ours(benchmark::State& state) {
    for (auto _ : state) {
        int64_t sum = 0;
        // The same formula text serves every call and only `n` changes, in contrast to
        // `Formula_miss`. By plain arithmetic n = 3 gives 80, and the whole sum is 55500.
        for (int32_t n = 1; n <= 100; ++n) sum += PriceOfPurchase("n*10+50", n);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}

// 100 texts never priced before, so every call parses its formula.
void Formula_miss(benchmark::State& state) {
    std::vector<std::string> formulas(100);
    int64_t next = 0;
    for (auto _ : state) {
        // Building the 100 strings is kept off the clock, leaving only the pricing calls in the
        // measurement.
        state.PauseTiming();
        for (std::string& formula : formulas) formula = "n*10+" + std::to_string(next++);
        state.ResumeTiming();
        int64_t sum = 0;
        // `n` runs from 1 to 100 while the vector is indexed from 0 to 99, hence the `n - 1`.
        for (int32_t n = 1; n <= 100; ++n) sum += PriceOfPurchase(formulas[static_cast<size_t>(n - 1)], n);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}

BENCHMARK(JsonRead_ours)->Name("JsonRead/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(JsonWrite_ours)->Name("JsonWrite/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(MapRecords_ours)->Name("MapRecords/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(WriteRecords_ours)->Name("WriteRecords/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(Formula_ours)->Name("Formula/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(Formula_miss)->Name("Formula/miss")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
