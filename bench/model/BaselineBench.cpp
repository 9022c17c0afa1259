// The same work as our reader, writer and mapper, done with two common JSON libraries.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <vector>

#include "bench/model/BenchData.h"

namespace bench {

void from_json(const nlohmann::json& j, BenchRow& row) {
    VisitMembers(row, [&](const char* name, auto& member) { j.at(name).get_to(member); });
}

void to_json(nlohmann::json& j, const BenchRow& row) {
    j = nlohmann::json::object();
    VisitMembers(row, [&](const char* name, const auto& member) { j[name] = member; });
}

}  // namespace bench

namespace {

using bench::BenchRow;
using bench::Data;
using RapidWriter = rapidjson::Writer<rapidjson::StringBuffer>;

std::vector<BenchRow> MapRows(const rapidjson::Value& array) {
    std::vector<BenchRow> rows(array.Size());
    for (rapidjson::SizeType i = 0; i < array.Size(); ++i) {
        const rapidjson::Value& object = array[i];
        bench::VisitMembers(rows[i], [&](const char* name, auto& member) {
            const rapidjson::Value& v = object[name];
            using T = std::decay_t<decltype(member)>;
            if constexpr (std::is_same_v<T, int32_t>) member = v.GetInt();
            if constexpr (std::is_same_v<T, int64_t>) member = v.GetInt64();
            if constexpr (std::is_same_v<T, float>) member = static_cast<float>(v.GetDouble());
            if constexpr (std::is_same_v<T, std::string>) member.assign(v.GetString(), v.GetStringLength());
        });
    }
    return rows;
}

void WriteRows(const std::vector<BenchRow>& rows, RapidWriter& w) {
    w.StartArray();
    for (const BenchRow& row : rows) {
        w.StartObject();
        bench::VisitMembers(row, [&](const char* name, const auto& member) {
            w.Key(name);
            using T = std::decay_t<decltype(member)>;
            if constexpr (std::is_same_v<T, int32_t>) w.Int(member);
            if constexpr (std::is_same_v<T, int64_t>) w.Int64(member);
            if constexpr (std::is_same_v<T, float>) w.Double(member);
            if constexpr (std::is_same_v<T, std::string>)
                w.String(member.data(), static_cast<rapidjson::SizeType>(member.size()));
        });
        w.EndObject();
    }
    w.EndArray();
}

// Parsed once for the write benchmarks; building it checks that both mappers
// give back exactly the generated rows.
struct Parsed {
    std::vector<nlohmann::json> nlohmann;
    std::vector<rapidjson::Document> rapid;
};

Parsed ParseAndVerify() {
    const bench::BenchData& data = Data();
    Parsed parsed;
    parsed.rapid = std::vector<rapidjson::Document>(data.namedTables.size());
    for (size_t t = 0; t < data.namedTables.size(); ++t) {
        const std::string& text = data.namedTables[t];
        parsed.nlohmann.push_back(nlohmann::json::parse(text));
        rapidjson::Document& doc = parsed.rapid[t];
        doc.Parse(text.data(), text.size());
        const bool ok = !doc.HasParseError() && parsed.nlohmann[t].get<std::vector<BenchRow>>() == data.rows[t] &&
                        MapRows(doc) == data.rows[t];
        if (!ok) {
            std::fprintf(stderr, "baseline mapping of table %zu differs from the generated rows\n", t);
            std::abort();
        }
    }
    return parsed;
}

const Parsed& Documents() {
    static const Parsed parsed = ParseAndVerify();
    return parsed;
}

void JsonReadNlohmann(benchmark::State& state) {
    Documents();
    for (auto _ : state) {
        for (const std::string& text : Data().namedTables) {
            nlohmann::json doc = nlohmann::json::parse(text);
            benchmark::DoNotOptimize(doc);
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Data().namedBytes));
}

void JsonReadRapid(benchmark::State& state) {
    Documents();
    for (auto _ : state) {
        for (const std::string& text : Data().namedTables) {
            rapidjson::Document doc;
            doc.Parse(text.data(), text.size());
            benchmark::DoNotOptimize(doc);
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Data().namedBytes));
}

void JsonWriteNlohmann(benchmark::State& state) {
    int64_t bytes = 0;
    for (auto _ : state) {
        for (const nlohmann::json& doc : Documents().nlohmann) {
            const std::string text = doc.dump();
            bytes += static_cast<int64_t>(text.size());
            benchmark::DoNotOptimize(text.data());
            benchmark::ClobberMemory();
        }
    }
    state.SetBytesProcessed(bytes);
}

void JsonWriteRapid(benchmark::State& state) {
    int64_t bytes = 0;
    for (auto _ : state) {
        for (const rapidjson::Document& doc : Documents().rapid) {
            rapidjson::StringBuffer buffer;
            RapidWriter writer(buffer);
            doc.Accept(writer);
            bytes += static_cast<int64_t>(buffer.GetSize());
            benchmark::DoNotOptimize(buffer.GetString());
            benchmark::ClobberMemory();
        }
    }
    state.SetBytesProcessed(bytes);
}

void MapRecordsNlohmann(benchmark::State& state) {
    Documents();
    for (auto _ : state) {
        for (const std::string& text : Data().namedTables) {
            std::vector<BenchRow> rows = nlohmann::json::parse(text).get<std::vector<BenchRow>>();
            benchmark::DoNotOptimize(rows.data());
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Data().rowCount));
}

void MapRecordsRapid(benchmark::State& state) {
    Documents();
    for (auto _ : state) {
        for (const std::string& text : Data().namedTables) {
            rapidjson::Document doc;
            doc.Parse(text.data(), text.size());
            std::vector<BenchRow> rows = MapRows(doc);
            benchmark::DoNotOptimize(rows.data());
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Data().rowCount));
}

void WriteRecordsNlohmann(benchmark::State& state) {
    Documents();
    for (auto _ : state) {
        for (const std::vector<BenchRow>& rows : Data().rows) {
            const std::string text = nlohmann::json(rows).dump();
            benchmark::DoNotOptimize(text.data());
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Data().rowCount));
}

void WriteRecordsRapid(benchmark::State& state) {
    Documents();
    for (auto _ : state) {
        for (const std::vector<BenchRow>& rows : Data().rows) {
            rapidjson::StringBuffer buffer;
            RapidWriter writer(buffer);
            WriteRows(rows, writer);
            benchmark::DoNotOptimize(buffer.GetString());
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Data().rowCount));
}

// Run names are matched across runs by a script: keep them stable.
BENCHMARK(JsonReadNlohmann)->Name("JsonRead/nlohmann")->Unit(benchmark::kMillisecond);
BENCHMARK(JsonReadRapid)->Name("JsonRead/rapidjson")->Unit(benchmark::kMillisecond);
BENCHMARK(JsonWriteNlohmann)->Name("JsonWrite/nlohmann")->Unit(benchmark::kMillisecond);
BENCHMARK(JsonWriteRapid)->Name("JsonWrite/rapidjson")->Unit(benchmark::kMillisecond);
BENCHMARK(MapRecordsNlohmann)->Name("MapRecords/nlohmann")->Unit(benchmark::kMillisecond);
BENCHMARK(MapRecordsRapid)->Name("MapRecords/rapidjson")->Unit(benchmark::kMillisecond);
BENCHMARK(WriteRecordsNlohmann)->Name("WriteRecords/nlohmann")->Unit(benchmark::kMillisecond);
BENCHMARK(WriteRecordsRapid)->Name("WriteRecords/rapidjson")->Unit(benchmark::kMillisecond);

}  // namespace
