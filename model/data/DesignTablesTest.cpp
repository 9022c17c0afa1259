/*
 * Checks the design table catalogue against fixed expectations. One pass over the tables tallies
 * them per collection, gathers their names to catch duplicates, and compares each row class with
 * the table's name, the registry and the list type. The tallies, both ends of the catalogue and
 * lookups by name follow after the loop.
 */
#include "model/data/DesignTables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {
namespace {

TEST(DesignTablesTest, CatalogueKnowsEveryTableInCollectionOrder) {
    auto tables = DesignTables();
    ASSERT_EQ(tables.size(), 60u);
    std::set<std::string> names;
    size_t perCollection[7] = {};
    const std::string collections[] = {"Card", "Skill", "Level", "System", "Item", "Daily", "Pvp"};
    // `at` moves forward and never back, so a "Card" table after a "Skill" one finds no match and
    // runs it to 7.
    size_t at = 0;
    for (const DesignTable& t : tables) {
        // Collections come in order, each table once.
        while (at < 7 && t.collection != collections[at]) ++at;
        // ASSERT leaves the test here, before perCollection[7] would be written past the array's
        // end.
        ASSERT_LT(at, 7u) << t.name;
        ++perCollection[at];
        EXPECT_TRUE(names.insert(std::string(t.name)).second) << t.name;
        // The row class is GD plus the table name without its last letter.
        EXPECT_EQ(std::string(t.cls->name()), "GD" + std::string(t.name.substr(0, t.name.size() - 1)));
        EXPECT_TRUE(t.cls->IsA(GameDataBase::StaticClass()));
        EXPECT_TRUE(t.cls->keepsUnknownMembers());
        EXPECT_EQ(DesignRegistry().Create(t.name)->GetClass().name(), t.cls->name());
        EXPECT_EQ(t.listType->element->recordClass(), t.cls);
    }
    // The seven counts add up to the 60 asserted at the top, so a new table changes both numbers.
    EXPECT_EQ((std::vector<size_t>(perCollection, perCollection + 7)), (std::vector<size_t>{8, 6, 7, 6, 9, 21, 3}));
    EXPECT_EQ(tables.front().name, "CardInfos");
    EXPECT_EQ(tables.back().name, "ExpeditionRewards");
    EXPECT_EQ(FindDesignTable("TaskStorys")->cls->name(), "GDTaskStory");
    EXPECT_EQ(FindDesignTable("Nothing"), nullptr);
    for (const char* record : {"GDGameActivity", "GDSystemMail", "GDRedeemCode", "GDNotifyInfo"})
        EXPECT_NE(DesignRegistry().Create(record), nullptr) << record;
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
