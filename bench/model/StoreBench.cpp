// Keeping design data current: merging an update into the full table store, and rebuilding the
// runtime dictionaries from it. Every design table gets the generated rows, spread over its own
// columns, so the costs compare with mapping the same number of rows.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/model/BenchData.h"
#include "model/core/DeepCopyHelper.h"
#include "model/data/DesignTableTesting.h"
#include "model/data/DesignTables.h"
#include "model/data/GameCollection.h"
#include "model/game/GameData.h"

namespace bench {
namespace {

using namespace Zentro::Glimmark::Model;

// A column's value taken from a generated row, by the column's kind.
Value Column(const BenchRow& r, const PropertyInfo& p, size_t i) {
    switch (p.type->bagKind) {
        case ValueKind::Bool: return Value(r.star % 2 == 0);
        case ValueKind::Int16: return Value(static_cast<int16_t>(r.cardLv));
        case ValueKind::Int32: {
            const int32_t ints[] = {r.cardId, r.cardLv, r.star, r.qualityId, r.skillId, r.itemCount, r.price, r.vip};
            return Value(ints[i % 8]);
        }
        case ValueKind::Int64: return Value(i % 2 ? r.createTime : r.exp);
        case ValueKind::Single: {
            const float floats[] = {r.hpRate, r.atkRate, r.defRate, r.critRate};
            return Value(floats[i % 4]);
        }
        case ValueKind::Double: return Value(static_cast<double>(r.hpRate));
        case ValueKind::Text: {
            const std::string* texts[] = {&r.cardName, &r.cardDesc, &r.iconPath, &r.crytralCal};
            return Value(*texts[i % 4]);
        }
        default: return Value();
    }
}

ObjectPtr MakeRow(const DesignTable& t, const BenchRow& r, int32_t tid, int32_t isDelete) {
    ObjectPtr row = t.cls->Create();
    size_t i = 0;
    for (const PropertyInfo& p : t.cls->properties()) {
        if (!p.IsBag() || !p.CanWrite() || p.name == "isDelete" || p.name == "modType" || p.name == "isNewCard")
            continue;
        Value v = Column(r, p, i++);
        if (!v.IsAbsent()) DeepCopyHelper::SetObjectValue(*row, PropertyValue(std::move(v)), p);
    }
    row->tid(tid);
    DeepCopyHelper::SetObjectValue(*row, PropertyValue(Value(isDelete)), *t.cls->Find("isDelete"));
    return row;
}

std::shared_ptr<void> NewList(const DesignTable& t, const std::vector<ObjectPtr>& rows) {
    std::shared_ptr<void> list = t.listType->create();
    for (const ObjectPtr& r : rows) {
        PropertyValue v;
        v.record = r;
        t.listType->add(list.get(), std::move(v));
    }
    return list;
}

void SetTable(ObjectBase& owner, const DesignTable& t, std::shared_ptr<void> list) {
    PropertyValue v;
    v.object = std::move(list);
    v.type = t.listType;
    owner.GetClass().Find(t.name)->Set(owner, std::move(v));
}

CollectionBase& Group(GameCollection& c, const DesignTable& t) {
    for (const Ptr<CollectionBase>& g : c.groups())
        if (g->checkHasProperty(t.name)) return *g;
    std::abort();
}

// The stored rows of every table and an update changing 10%, deleting 1% and adding 1% of them.
struct Store {
    std::vector<std::vector<ObjectPtr>> stored;  // per table, in catalogue order
    Ptr<GameDictionary> update = std::make_shared<GameDictionary>();
    size_t rowCount = 0;

    explicit Store(size_t rowsPerTable) {
        const BenchData& data = Data();
        size_t table = 0;
        for (const DesignTable& t : DesignTables()) {
            const std::vector<BenchRow>& rows = data.rows[table % data.rows.size()];
            const size_t n = std::min(rowsPerTable, rows.size());
            std::vector<ObjectPtr> held, changes;
            for (size_t i = 0; i < n; ++i) held.push_back(MakeRow(t, rows[i], rows[i].tid, 0));
            for (size_t i = 0; i < n; i += 10)  // changed: the next row's values under this tid
                changes.push_back(MakeRow(t, rows[(i + 1) % n], rows[i].tid, 0));
            for (size_t i = 5; i < n; i += 100) changes.push_back(MakeRow(t, rows[i], rows[i].tid, 1));
            for (size_t i = 0; i < n; i += 100) changes.push_back(MakeRow(t, rows[i], rows[i].tid + 100000, 0));
            SetTable(*update, t, NewList(t, changes));
            stored.push_back(std::move(held));
            rowCount += n;
            ++table;
        }
    }

    // A full collection holding copies of the stored rows (a merge changes the rows it holds).
    Ptr<GameCollection> Collection() const {
        auto c = std::make_shared<GameCollection>();
        size_t table = 0;
        for (const DesignTable& t : DesignTables()) {
            std::vector<ObjectPtr> copies;
            copies.reserve(stored[table].size());
            for (const ObjectPtr& r : stored[table]) {
                ObjectPtr copy = t.cls->Create();
                DeepCopyHelper::Copy(copy.get(), r.get());
                copies.push_back(std::move(copy));
            }
            SetTable(Group(*c, t), t, NewList(t, copies));
            ++table;
        }
        return c;
    }
};

void MergeUpdate_ours(benchmark::State& state) {
    const Store store(static_cast<size_t>(state.range(0)));
    auto version = std::make_shared<GameVersion>();
    version->versionId(2);
    for (auto _ : state) {
        state.PauseTiming();
        Ptr<GameCollection> c = store.Collection();
        state.ResumeTiming();
        c->MergeData(1, version, store.update);
        benchmark::DoNotOptimize(c);
        state.PauseTiming();
        c.reset();  // freeing the store is not part of the merge
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * store.rowCount));
}

void RegenGameData_ours(benchmark::State& state) {
    const Store store(static_cast<size_t>(state.range(0)));
    const Ptr<GameCollection> c = store.Collection();
    GameData data;
    for (auto _ : state) {
        data.RegenGameData(*c);
        benchmark::DoNotOptimize(data);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * store.rowCount));
}

// The client's rebuild after each design-data check, on the design fixture.
void RegenGameData_fixture(benchmark::State& state) {
    const Ptr<GameCollection> c = Testing::FixtureCollection();
    GameData data;
    for (auto _ : state) {
        data.RegenGameData(*c);
        benchmark::DoNotOptimize(data);
    }
}

}  // namespace

BENCHMARK(MergeUpdate_ours)->Name("MergeUpdate/ours")->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(RegenGameData_ours)->Name("RegenGameData/ours")->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(RegenGameData_fixture)->Name("RegenGameData/fixture")->Unit(benchmark::kMicrosecond);

}  // namespace bench
