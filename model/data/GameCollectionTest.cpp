// The table store: the merge of an update into the held tables, the names of the missing tables and
// the agreement of the collections with the table catalogue.
#include "model/data/GameCollection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/core/LitConverter.h"
#include "model/data/DesignTableTesting.h"
#include "model/data/DesignTables.h"

namespace Zentro::Glimmark::Model {
namespace {

using Rows = List<Ptr<GDCardVocation>>;

// The word null gives a null list, which is not the same as []: that one is a real list without
// rows. In the texts below only the first row names its columns, and later rows give bare values
// in the same order. After vocationName, isDelete, tid, the row {"b",1,2} therefore means name b,
// deleted, tid 2.
Ptr<Rows> ReadRows(const std::string& json) {
    return json == "null" ? nullptr : LitConverter::ToSimplifyObject<Ptr<Rows>>(json, true);
}

// Writes the rows as tid:name with blanks between them, so that one string compares both the
// content and the order of a list. A null list gives the word null and an empty list an empty
// text, which keeps those two cases apart.
std::string Describe(const Ptr<Rows>& rows) {
    if (!rows) return "null";
    std::string out;
    for (const Ptr<GDCardVocation>& r : *rows) {
        if (!out.empty()) out += ' ';
        out += std::to_string(r->tid()) + ":" + r->vocationName();
    }
    return out;
}

Ptr<GameVersion> Version(int32_t id) {
    auto v = std::make_shared<GameVersion>();
    v->versionId(id);
    return v;
}

// Merges `update` (CardVocations rows, or "null") into a store holding `stored`.
Ptr<Rows> Merge(const std::string& stored, const std::string& update) {
    GameCollection c;
    c.Card()->CardVocations(ReadRows(stored));
    auto dic = std::make_shared<GameDictionary>();
    dic->CardVocations(ReadRows(update));
    // The version differs from the 0 of a new store, so the check below shows that the merge ran
    // to its last step.
    c.MergeData(1, Version(2), dic);
    EXPECT_EQ(c.version()->versionId(), 2);
    return c.Card()->CardVocations();
}

// Update rows are applied one after another to the list as it stands at that moment. In the fourth
// case 1:a 2:b 3:c first gets B for tid 2, then loses tid 3, then gains 4:d at the end, which
// gives 1:a 2:B 4:d. The cases with duplicate tids and with a row deleted and sent again rest on
// the same rule: a later row sees what the earlier ones did.
TEST(GameCollectionMerge, RowsMatchByTidInUpdateOrder) {
    struct Case {
        const char* what;
        std::string stored, update, expected;
    } cases[] = {
        {"null update keeps the stored rows", R"([{"vocationName":"a","tid":1}])", "null", "1:a"},
        {"null stored list takes the update without deleted rows", "null",
         R"([{"vocationName":"a","isDelete":0,"tid":1},{"b",1,2},{"c",0,3}])", "1:a 3:c"},
        {"empty update into null stored list stores an empty list", "null", "[]", ""},
        {"update, deletion and append", R"([{"vocationName":"a","tid":1},{"b",2},{"c",3}])",
         R"([{"vocationName":"B","isDelete":0,"tid":2},{"x",1,3},{"d",0,4}])", "1:a 2:B 4:d"},
        {"deleting a row the store lacks does nothing", R"([{"vocationName":"a","tid":1}])",
         R"([{"vocationName":"z","isDelete":1,"tid":9}])", "1:a"},
        {"a duplicate tid: only the first stored row changes", R"([{"vocationName":"a","tid":1},{"b",1}])",
         R"([{"vocationName":"A","tid":1}])", "1:A 1:b"},
        {"a duplicate tid: a deletion removes the first row, a later update reaches the second",
         R"([{"vocationName":"a","tid":1},{"b",1},{"c",2}])", R"([{"vocationName":"","isDelete":1,"tid":1},{"B",0,1}])",
         "1:B 2:c"},
        {"a row appended by the update is the one a later row updates", R"([{"vocationName":"a","tid":1}])",
         R"([{"vocationName":"n","tid":5},{"m",5}])", "1:a 5:m"},
        {"a row deleted then sent again is appended at the end",
         R"([{"vocationName":"a","isDelete":0,"tid":1},{"b",0,2}])",
         R"([{"vocationName":"","isDelete":1,"tid":1},{"again",0,1}])", "2:b 1:again"},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(Merge(c.stored, c.update)), c.expected) << c.what;
}

// Compares pointers and not content: a store without a list adopts the list object of the update
// and removes the deleted rows from it. The dictionary and the store then share that list, so a
// later change through one shows in the other.
TEST(GameCollectionMerge, NullStoredListBecomesTheIncomingObject) {
    GameCollection c;
    auto dic = std::make_shared<GameDictionary>();
    dic->CardVocations(ReadRows(R"([{"vocationName":"a","isDelete":0,"tid":1},{"b",1,2},{"c",0,3}])"));
    const Ptr<Rows> incoming = dic->CardVocations();
    c.MergeData(1, Version(1), dic);
    EXPECT_EQ(c.Card()->CardVocations(), incoming);
}

// A matched row is overwritten as a whole while its object stays, so code that holds the row sees
// the new values. Columns the update leaves out do not keep their old content: vocationDesc goes
// from old to empty, modifyTime from 5 to 0, and the extra column named old is gone once
// serverNote has arrived.
TEST(GameCollectionMerge, MatchedRowTakesEveryColumnAndTheUnknownOnes) {
    GameCollection c;
    c.Card()->CardVocations(ReadRows(R"([{"vocationName":"a","vocationDesc":"old","modifyTime":5,"old":1,"tid":1}])"));
    // Taken before the merge, to show that the merge writes into this object instead of putting
    // another one in the list.
    const Ptr<GDCardVocation> held = c.Card()->CardVocations()->at(0);
    auto dic = std::make_shared<GameDictionary>();
    dic->CardVocations(ReadRows(R"([{"vocationName":"b","serverNote":"x","tid":1}])"));
    c.MergeData(1, Version(1), dic);

    ASSERT_EQ(c.Card()->CardVocations()->size(), 1u);
    EXPECT_EQ(c.Card()->CardVocations()->at(0), held) << "the stored row object is kept";
    EXPECT_EQ(held->vocationName(), "b");
    EXPECT_EQ(held->vocationDesc(), "") << "a column the update leaves out is copied as null";
    EXPECT_EQ(held->modifyTime(), 0);
    EXPECT_EQ(held->GetExtObjectValue("serverNote").As<std::string>(), "x");
    EXPECT_TRUE(held->GetExtObjectValue("old").IsNull());
}

TEST(GameCollectionMerge, FailedOrIncompleteRepliesChangeNothing) {
    // Builds a new dictionary on each call, because a store without a list takes over the list
    // object it is given, and cases that shared one could affect each other.
    auto update = [] {
        auto dic = std::make_shared<GameDictionary>();
        dic->CardVocations(ReadRows(R"([{"vocationName":"a","tid":1}])"));
        return dic;
    };
    // Each case breaks one of the three conditions for a merge and meets the other two, so each
    // condition is tried on its own.
    struct Case {
        const char* what;
        int32_t state;
        Ptr<GameVersion> version;
        Ptr<GameDictionary> dic;
    } cases[] = {
        {"failed reply", 0, Version(3), update()},
        {"no version", 1, nullptr, update()},
        {"no tables", 1, Version(3), nullptr},
    };
    for (const Case& k : cases) {
        GameCollection c;
        // The check compares the pointer, so even a new version object with the same content would
        // count as a change.
        const Ptr<GameVersion> before = c.version();
        c.MergeData(k.state, k.version, k.dic);
        EXPECT_EQ(c.version(), before) << k.what;
        EXPECT_EQ(c.Card()->CardVocations(), nullptr) << k.what;
    }
}

// The empty list of names shows that the fixture brought a list for each table, and the pointer
// check shows that the store holds the reply's version object and not a copy.
TEST(GameCollectionMerge, VersionIsTheReplysObjectAfterEveryTableMerged) {
    GameCollection c;
    const Ptr<GameVersion> v = Version(7);
    c.MergeData(1, v, Testing::FixtureDictionary());
    EXPECT_EQ(c.version(), v);
    EXPECT_TRUE(c.GetEmptyList().empty());
    EXPECT_EQ(Describe(c.Card()->CardVocations()), "1:Fire 2:Wood 3:Water");
}

// The template needs only state(), version() and dic(), so a small local struct can serve as the
// reply. Its dictionary holds no lists, so the version moves to 4 and the tables stay as they
// were.
TEST(GameCollectionMerge, AReplyObjectMergesThroughItsParts) {
    struct Reply {
        int32_t state() const { return 1; }
        Ptr<GameVersion> version() const { return Version(4); }
        Ptr<GameDictionary> dic() const { return std::make_shared<GameDictionary>(); }
    };
    GameCollection c;
    c.MergeData(Reply{});
    EXPECT_EQ(c.version()->versionId(), 4);
}

TEST(GameCollection, EmptyListNamesMissingTablesInGroupOrder) {
    GameCollection c;
    const std::vector<std::string> names = c.GetEmptyList();
    // This check must end the test when it fails, because the lines below index into names. The 60
    // covers the tables of all seven collections and has to change when one of them gains or loses
    // a table.
    ASSERT_EQ(names.size(), 60u);
    // Card, Daily, Skill, Level, System, Item, Pvp; each name without its last character.
    EXPECT_EQ(names.front(), "CardInfo");
    EXPECT_EQ(names[8], "VipPrivilege");
    EXPECT_EQ(names.back(), "ExpeditionReward");
    for (const char* n : {"Achievement", "ItemMix", "EnchantEngrgy", "TaskStory"})
        EXPECT_NE(std::ranges::find(names, n), names.end()) << n;

    c.Card()->CardVocations(std::make_shared<Rows>());
    EXPECT_EQ(c.GetEmptyList().size(), 59u) << "an empty list held is not named";
}

TEST(GameCollection, RegenBaseListKeepsPresentCollectionsAndCreatesMissingOnes) {
    GameCollection c;
    const Ptr<CardCollection> card = c.Card();
    // Clearing the property does not touch the group list, which still holds the old collection.
    // regenBaseList then creates a new one and rebuilds the list, so the last check compares the
    // new property with the new entry.
    c.Pvp(nullptr);
    c.regenBaseList();
    EXPECT_EQ(c.Card(), card);
    ASSERT_TRUE(c.Pvp());
    ASSERT_EQ(c.groups().size(), 7u);
    // Daily is second in the group list although it is declared near the end of the properties;
    // the order of the calls in regenBaseList decides, not the order of declaration.
    EXPECT_EQ(c.groups()[1], c.Daily());
    EXPECT_EQ(c.groups()[6], c.Pvp());
}

// The tids 3 1 3 2 become 1 2 3 3, and the two rows with tid 3 must stay in the order c, b; an
// unstable sort could swap them.
TEST(GameCollection, OrderDataListSortsByTidKeepingEqualOnesInOrder) {
    GameCollection c;
    c.Card()->CardVocations(ReadRows(R"([{"vocationName":"c","tid":3},{"a",1},{"b",3},{"z",2}])"));
    c.OrderDataList();
    EXPECT_EQ(Describe(c.Card()->CardVocations()), "1:a 2:z 3:c 3:b");
}

// Ties the catalogue to the two places that declare the same tables, the collections and
// GameDictionary. A catalogue table that lacks its property in the collection, or whose type or
// position in GameDictionary differs, fails here with its name in the trace.
TEST(GameCollection, CollectionsAndUpdateAgreeWithTheCatalogue) {
    GameCollection c;
    const ClassInfo& update = GameDictionary::StaticClass();
    // Moves through the GameDictionary properties in step with the catalogue, so a table inserted
    // in the middle of just one of them shows as a mismatch from that point on.
    size_t i = 0;
    for (const DesignTable& t : DesignTables()) {
        SCOPED_TRACE(std::string(t.name));
        const Ptr<CollectionBase>* owner = nullptr;
        // The owner is found by class name: a catalogue entry with the collection Card belongs to
        // the class CardCollection.
        for (const Ptr<CollectionBase>& g : c.groups())
            if (g->GetClass().name() == std::string(t.collection) + "Collection") owner = &g;
        ASSERT_TRUE(owner);
        const PropertyInfo* p = (*owner)->GetClass().Find(t.name);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->type, t.listType);
        ASSERT_LT(i, update.properties().size());
        EXPECT_EQ(update.properties()[i].name, t.name) << "update tables in catalogue order";
        EXPECT_EQ(update.properties()[i].type, t.listType);
        ++i;
    }
    // ItemInfos is no table of the Card collection, and merging a name the collection lacks
    // throws; this is why GameCollection::MergeData asks checkHasProperty first.
    EXPECT_THROW(c.Card()->MergeListByType("ItemInfos", nullptr), ArgumentError);
    ASSERT_EQ(c.Skill()->getTypeList().size(), 6u);
    EXPECT_EQ(c.Skill()->getTypeList().front(), &GDCardSkill::StaticClass());
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
