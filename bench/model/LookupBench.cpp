// Hostile key sets: member names chosen to collide in a fixed hash, and a wide dictionary, each
// against the same count of random names; and long formulas.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "model/core/Dictionary.h"
#include "model/core/LitConverter.h"
#include "model/core/ModelBase.h"
#include "model/core/parser/Parser.h"

namespace bench {
namespace {

using namespace Zentro::Glimmark::Model;

class WideRecord : public ModelBase {
#define WideRecord_PROPERTIES(PROP, FIELD, GETTER) PROP(Ptr<Dictionary>, dic)
    GLIM_RECORD(WideRecord, ModelBase, WideRecord_PROPERTIES)
};
GLIM_DEFINE_RECORD(WideRecord)

constexpr size_t kNames = 50000;
constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15;

// The unseeded word-at-a-time hash the member index once used, up to its second word: names of
// two words whose second word cancels the state after the first all end in the same state.
uint64_t AfterFirstWord(uint64_t word) {
    uint64_t hash = (16 * kMultiplier ^ word) * kMultiplier;
    return hash ^ (hash >> 29);
}

std::string Escaped(const std::string& name) {
    std::string out;
    for (const char c : name) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

// 16-byte names that collide completely in that hash (any bytes but NUL; quotes escaped).
std::vector<std::string> CollidingNames() {
    std::vector<std::string> names;
    constexpr uint64_t kState = 0x5A5A5A5A5A5A5A5A;
    for (uint64_t i = 0; names.size() < kNames; ++i) {
        char first[9];
        std::snprintf(first, sizeof first, "k%07llu", static_cast<unsigned long long>(i));
        uint64_t w1;
        std::memcpy(&w1, first, 8);
        const uint64_t w2 = AfterFirstWord(w1) ^ kState;
        char bytes[16];
        std::memcpy(bytes, &w1, 8);
        std::memcpy(bytes + 8, &w2, 8);
        if (std::memchr(bytes, 0, 16)) continue;
        names.emplace_back(bytes, 16);
    }
    return names;
}

std::vector<std::string> RandomNames() {
    std::mt19937_64 random(7);
    std::vector<std::string> names;
    for (size_t i = 0; i < kNames; ++i) {
        std::string name(16, ' ');
        for (char& c : name) c = static_cast<char>('a' + random() % 26);
        names.push_back(std::move(name));
    }
    return names;
}

std::string ObjectOf(const std::vector<std::string>& names) {
    std::string text = "{";
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += ',';
        text += '"' + Escaped(names[i]) + "\":" + std::to_string(i);
    }
    return text + "}";
}

const std::string& Text(bool colliding) {
    static const std::string collide = ObjectOf(CollidingNames());
    static const std::string random = ObjectOf(RandomNames());
    return colliding ? collide : random;
}

const std::string& WideText(bool colliding) {
    static const std::string collide = "{\"dic\":" + Text(true) + "}";
    static const std::string random = "{\"dic\":" + Text(false) + "}";
    return colliding ? collide : random;
}

void JsonReadNames(benchmark::State& state, bool colliding) {
    const std::string& text = Text(colliding);
    for (auto _ : state) benchmark::DoNotOptimize(LitConverter::ToObject(text));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kNames));
}

void MapRecordsWide(benchmark::State& state, bool colliding) {
    const std::string& text = WideText(colliding);
    for (auto _ : state) benchmark::DoNotOptimize(LitConverter::ToSimplifyObject<Ptr<WideRecord>>(text, true));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kNames));
}

std::string Repeat(std::string_view first, std::string_view piece, size_t count) {
    std::string text(first);
    for (size_t i = 0; i < count; ++i) text += piece;
    return text;
}

void FormulaText(benchmark::State& state, const std::string& formula) {
    const auto one = [](std::string_view) { return Varnocrest::Parser::ParserValue(1.0); };
    for (auto _ : state) benchmark::DoNotOptimize(Varnocrest::Parser::Parser::Evaluate(formula, one));
    state.counters["bytes"] = static_cast<double>(formula.size());
}

BENCHMARK_CAPTURE(JsonReadNames, collide, true)->Name("JsonRead/collide")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(JsonReadNames, random, false)->Name("JsonRead/random")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MapRecordsWide, collide, true)->Name("MapRecords/wide")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MapRecordsWide, random, false)->Name("MapRecords/wide_random")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FormulaText, chain, Repeat("1", "+1", 9999))
    ->Name("Formula/chain10000")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FormulaText, nested, std::string(1000, '(') + "n" + std::string(1000, ')'))
    ->Name("Formula/nested1000")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FormulaText, longest, Repeat("n", "*n+1", (Varnocrest::Parser::Parser::MaxFormulaLength - 1) / 4))
    ->Name("Formula/64KiB")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
