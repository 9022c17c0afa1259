#include "model/game/DictionaryBase.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/data/DesignTableTesting.h"
#include "model/data/DesignTables.h"
#include "model/data/IItemInfo.h"
#include "model/data/TaskBase.h"
#include "model/game/GameData.h"
#include "model/game/RuntimeRecord.h"
#include "model/game/testing/TableCopyCase.h"

namespace Zentro::Glimmark::Model {
namespace {

bool Same(const PropertyValue& a, const PropertyValue& b) {
    return a.value == b.value && a.record == b.record && a.object == b.object;
}

// A value of the kind that no fresh record holds and that differs per row and column; texts are
// longer than the inline ones, so a copy that shares storage would show.
Value Distinct(ValueKind kind, int32_t seed) {
    switch (kind) {
        case ValueKind::Bool: return Value(true);
        case ValueKind::Char: return Value(static_cast<char16_t>(u'A' + seed % 26));
        case ValueKind::Int16: return Value(static_cast<int16_t>(1000 + seed % 20000));
        case ValueKind::UInt16: return Value(static_cast<uint16_t>(1000 + seed % 20000));
        case ValueKind::Int32: return Value(100000 + seed);
        case ValueKind::UInt32: return Value(static_cast<uint32_t>(100000 + seed));
        case ValueKind::Int64: return Value(int64_t{1} << 40 | seed);
        case ValueKind::UInt64: return Value(uint64_t{1} << 41 | static_cast<uint64_t>(seed));
        case ValueKind::Single: return Value(0.5f + static_cast<float>(seed));
        case ValueKind::Double: return Value(0.25 + seed);
        case ValueKind::Text: return Value("a text longer than the inline ones, #" + std::to_string(seed));
        default: return Value();
    }
}

// Every writable property of the row set to a distinct value, the left-out marks included, plus an
// extension value and (for quests) task items.
void Fill(GameDataBase& row, const ClassInfo& design, bool hasTaskItems, int32_t rowNumber) {
    int32_t column = 0;
    for (const PropertyInfo& p : design.properties()) {
        if (!p.CanWrite()) continue;
        const int32_t seed = rowNumber * 100 + column++;
        if (p.IsBag())
            p.slot(row) = Distinct(p.type->bagKind, seed);
        else if (p.name == "tid")
            row.tid(seed);
        else
            ADD_FAILURE() << design.name() << "." << p.name << ": no value made for this property";
    }
    row.GetExtDic().Set("columnOfANewerTable", Value(rowNumber));
    if (hasTaskItems) dynamic_cast<TaskBase&>(row).taskItems(std::make_shared<List<Ptr<IItemInfo>>>());
}

using Testing::CopiedRecords;
using Testing::TableCopyCase;

// The table's rows (the fixture's, and two more so that no table is empty) filled as above, copied
// by CopyDictonary and, one by one, property by property: both records must read the same in every
// writable property, the copied ones as the row, the left-out ones and the extras as a fresh record.
void CheckTable(std::set<std::string>& checked, const TableCopyCase& t) {
    SCOPED_TRACE(std::string(t.name));
    checked.emplace(t.name);
    const std::shared_ptr<void> list = t.rows ? t.rows : t.listType.create();
    for (int i = 0; i < 2; ++i) {
        PropertyValue row;
        row.record = t.design.Create();
        t.listType.add(list.get(), std::move(row));
    }
    std::vector<Ptr<GameDataBase>> rows;
    for (size_t i = 0; i < t.listType.size(list.get()); ++i)
        rows.push_back(std::dynamic_pointer_cast<GameDataBase>(t.listType.at(list.get(), i).record));
    int32_t rowNumber = 1;
    for (const Ptr<GameDataBase>& row : rows) Fill(*row, t.design, t.hasTaskItems, rowNumber++);

    const DictionaryBase::CopyPlan& plan = t.plan;
    EXPECT_TRUE(plan.wholeStorage) << "the table's rows go property by property";
    const CopiedRecords fast = t.copy(list);

    const ObjectPtr freshRecord = t.runtime.Create();
    const GameDataBase& fresh = dynamic_cast<const GameDataBase&>(*freshRecord);
    std::vector<int32_t> order;
    std::map<int32_t, Ptr<GameDataBase>> byKey;  // the last row of each key, copied property by property
    for (const Ptr<GameDataBase>& row : rows) {
        auto slow = std::dynamic_pointer_cast<GameDataBase>(t.runtime.Create());
        DictionaryBase::CopyRow(*slow, *row, plan.copied);
        const int32_t key = slow->GetDictonaryKey();
        if (!byKey.contains(key)) order.push_back(key);
        byKey[key] = slow;
        for (const PropertyInfo& p : t.design.properties()) {
            if (!p.CanWrite()) continue;
            const bool copied = std::ranges::find(plan.copied, &p) != plan.copied.end();
            EXPECT_TRUE(Same(p.Get(*slow), copied ? p.Get(*row) : p.Get(fresh))) << p.name;
        }
    }

    ASSERT_EQ(fast.size(), order.size());
    size_t at = 0;
    for (const auto& [key, record] : fast) {
        EXPECT_EQ(key, order[at++]);
        const GameDataBase& slow = *byKey.at(key);
        for (const PropertyInfo& p : t.runtime.properties())
            if (p.CanWrite()) {
                EXPECT_TRUE(Same(p.Get(*record), p.Get(slow))) << p.name;
            }
        EXPECT_EQ(record->FindExtDic(), nullptr);
        EXPECT_EQ(slow.FindExtDic(), nullptr);
        if (t.hasTaskItems) {
            EXPECT_EQ(dynamic_cast<const TaskBase&>(*record).taskItems(),
                      dynamic_cast<const TaskBase&>(fresh).taskItems());
        }
    }
    // The rows keep their own values.
    EXPECT_NE(rows.front()->GetExtDic().Find("columnOfANewerTable"), nullptr);
}

// The records of a table filled as above, and each row changed in one property at a time: the
// check that a row still copies into its record must see every copied property and no left-out one,
// and a left-out one set on the record itself.
void CheckSameRows(const TableCopyCase& t) {
    SCOPED_TRACE(std::string(t.name));
    const std::shared_ptr<void> list = t.listType.create();
    for (int32_t rowNumber = 1; rowNumber <= 2; ++rowNumber) {
        PropertyValue row;
        row.record = t.design.Create();
        Fill(dynamic_cast<GameDataBase&>(*row.record), t.design, t.hasTaskItems, rowNumber);
        t.listType.add(list.get(), std::move(row));
    }
    std::vector<ObjectPtr> records;
    for (const auto& [key, record] : t.copy(list)) records.push_back(record);
    ASSERT_EQ(records.size(), 2u);
    ASSERT_TRUE(t.same(list.get(), records));

    ObjectBase& row = *t.listType.at(list.get(), 1).record;
    for (const PropertyInfo& p : t.design.properties()) {
        if (!p.IsBag()) continue;
        SCOPED_TRACE(std::string(p.name));
        const bool copied = std::ranges::find(t.plan.copied, &p) != t.plan.copied.end();
        const Value held = p.slot(row);
        const bool flag = p.type->bagKind == ValueKind::Bool;  // Fill sets every flag
        p.slot(row) = flag ? Value(false) : Distinct(p.type->bagKind, 99);
        EXPECT_EQ(t.same(list.get(), records), !copied);
        p.slot(row) = held;
        if (!copied) {
            const Value own = p.slot(*records[1]);
            p.slot(*records[1]) = flag ? Value(true) : Distinct(p.type->bagKind, 98);
            EXPECT_FALSE(t.same(list.get(), records));
            p.slot(*records[1]) = own;
        }
        EXPECT_TRUE(t.same(list.get(), records));
    }
    row.tid(row.tid() + 1);
    EXPECT_FALSE(t.same(list.get(), records));
}

// Every table of the fixture's store, in table order.
std::vector<TableCopyCase> FixtureTables() {
    const Ptr<GameCollection> collection = Testing::FixtureCollection();
    std::vector<TableCopyCase> cases;
    Testing::AddSystemCardSkillCases(*collection, cases);
    Testing::AddItemLevelCases(*collection, cases);
    Testing::AddDailyPvpCases(*collection, cases);
    return cases;
}

TEST(DictionaryBase, TheCopyCheckSeesEveryCopiedPropertyOnEveryTable) {
    for (const TableCopyCase& t : FixtureTables()) CheckSameRows(t);
}

TEST(DictionaryBase, WholeStorageCopyMatchesThePropertyCopyOnEveryTable) {
    std::set<std::string> checked;
    for (const TableCopyCase& t : FixtureTables()) CheckTable(checked, t);
    std::set<std::string> all;
    for (const DesignTable& t : DesignTables()) all.emplace(t.name);
    EXPECT_EQ(checked, all);
}

// A row class whose level redeclares a property of its base: the base level's storage of that name
// is no property of the class, so it is not copied, and the rows go property by property.
class ShadowBase : public GameDataBase {
#define ShadowBase_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, grade)                           \
    PROP(std::string, label)
    GLIM_RECORD(ShadowBase, GameDataBase, ShadowBase_PROPERTIES)
};
class ShadowRow : public ShadowBase {
#define ShadowRow_PROPERTIES(PROP, FIELD, GETTER) PROP(int32_t, grade)
    GLIM_RECORD(ShadowRow, ShadowBase, ShadowRow_PROPERTIES)
};
GLIM_RUNTIME_RECORD(ShadowRecord, ShadowRow);
// A row class with an interface pointer, which the property copy casts to a record and back.
class WithItemRow : public GameDataBase {
#define WithItemRow_PROPERTIES(PROP, FIELD, GETTER) PROP(Ptr<IItemInfo>, item)
    GLIM_RECORD(WithItemRow, GameDataBase, WithItemRow_PROPERTIES)
};
GLIM_DEFINE_RECORD(ShadowBase)
GLIM_DEFINE_RECORD(ShadowRow)
GLIM_DEFINE_RECORD(ShadowRecord)
GLIM_DEFINE_RECORD(WithItemRow)

static_assert(ClassBuilder<ShadowRow>::CopiesAsIs(), "the redeclaration is found from the descriptor");
static_assert(!ClassBuilder<WithItemRow>::CopiesAsIs());
static_assert(ClassBuilder<GDCardInfo>::CopiesAsIs());

TEST(DictionaryBase, RedeclaredPropertyGoesPropertyByProperty) {
    EXPECT_FALSE(DictionaryBase::PlanOf<ShadowRow>().wholeStorage);
    EXPECT_FALSE(DictionaryBase::PlanOf<WithItemRow>().wholeStorage);

    auto row = std::make_shared<ShadowRow>();
    row->tid(4);
    row->grade(7);
    static_cast<ShadowBase&>(*row).grade(5);  // not reachable by name
    row->label("a label");
    row->modType(2);
    row->GetExtDic().Set("extra", Value(1));
    auto rows = std::make_shared<List<Ptr<ShadowRow>>>();
    rows->push_back(row);
    RecordDictionary<ShadowRecord> dic;
    DictionaryBase::CopyDictonary(rows, dic);

    const Ptr<ShadowRecord> record = dic[4];
    ASSERT_TRUE(record);
    EXPECT_EQ(record->grade(), 7);
    EXPECT_EQ(static_cast<const ShadowBase&>(*record).grade(), 0);
    EXPECT_EQ(record->label(), "a label");
    EXPECT_EQ(record->modType(), 0);
    EXPECT_EQ(record->FindExtDic(), nullptr);
}

// The same check for rows that go property by property: a missing value counts apart from a zero.
TEST(DictionaryBase, TheCopyCheckOfRowsCopiedPropertyByProperty) {
    auto row = std::make_shared<ShadowRow>();
    row->tid(4);
    row->label("a label");
    auto rows = std::make_shared<List<Ptr<ShadowRow>>>(1, row);
    RecordDictionary<ShadowRecord> dic;
    DictionaryBase::CopyDictonary(rows, dic);
    const std::vector<ObjectPtr> records{dic[4]};
    auto same = [&] { return DictionaryBase::SameRows<ShadowRecord, ShadowRow>(rows.get(), records); };
    EXPECT_TRUE(same());

    static_cast<ShadowBase&>(*row).grade(5);  // no property of the row class: not copied
    row->modType(2);                          // left out
    EXPECT_TRUE(same());
    row->grade(0);  // was missing
    EXPECT_FALSE(same());
    dic[4]->grade(0);
    EXPECT_TRUE(same());
    row->label("another label");
    EXPECT_FALSE(same());
}

// Many keys (past several index growths), some given again: enumeration keeps the order of first
// appearance, a later value replaces in place, a missing key reads empty without being added.
TEST(GDDictionary, KeepsFirstAppearanceOrderAcrossGrowth) {
    GDDictionary<int32_t, int32_t> ids;
    GDDictionary<std::string, int32_t> names;
    std::vector<int32_t> order;
    for (int32_t i = 0; i < 600; ++i) {
        const int32_t key = (i * 7919) % 500 - 250;  // every key of -250..249, then 100 again
        if (i < 500) order.push_back(key);
        ids.Set(key, i);
        names.Set(std::to_string(key), i);
    }
    ASSERT_EQ(ids.Count(), 500u);
    ASSERT_EQ(names.Count(), 500u);
    size_t at = 0;
    for (const auto& [key, value] : ids) {
        EXPECT_EQ(key, order[at]);
        EXPECT_EQ(value, at < 100 ? static_cast<int32_t>(at) + 500 : static_cast<int32_t>(at));
        ++at;
    }
    EXPECT_EQ(names.List(), ids.List());
    EXPECT_EQ(ids[order[3]], 503);
    EXPECT_EQ(ids[1000], 0);
    EXPECT_EQ(ids.Find(1000), nullptr);
    EXPECT_FALSE(names.ContainsKey("1000"));
    EXPECT_TRUE(names.ContainsKey(std::to_string(order[499])));
    EXPECT_EQ(ids.Count(), 500u);

    GDDictionary<int32_t, int32_t> empty;
    EXPECT_EQ(empty.Find(1), nullptr);
    EXPECT_EQ(empty[1], 0);
    empty.Reserve(40);
    EXPECT_FALSE(empty.ContainsKey(0));
    empty.Set(0, 9);
    EXPECT_EQ(empty[0], 9);
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
