// The shared design-data fixture: a whole update payload, one table per line, that later tests
// load and compute with by hand. These tests keep it readable by the mapper and consistent.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/core/JsonData.h"
#include "model/core/JsonMapper.h"
#include "model/core/LitConverter.h"
#include "model/data/DesignTableTesting.h"
#include "model/data/DesignTables.h"

namespace Zentro::Glimmark::Model {
namespace {

using Testing::FixtureText;
using Testing::TableLine;
using Testing::TableLines;

// Reads the file again on each call, so a test keeps one result in a local and passes it to the
// helpers below.
JsonData Fixture() { return LitConverter::ToSimplifyObject<JsonData>(FixtureText(), true); }

// The reference points into the fixture, which must outlive it. A misspelled table throws, since
// an empty result would let the loops over its rows pass without checking anything.
const JsonData& Rows(const JsonData& fixture, std::string_view table) {
    const JsonData* rows = fixture.Find(table);
    if (!rows) throw std::runtime_error("no table " + std::string(table));
    return *rows;
}

// Gives -1 for a column that is absent or holds no integer. That differs from 0, which the link
// test reads as "names no row", so a missing link column is looked up and not skipped.
int32_t Int(const JsonData& row, std::string_view column) {
    const JsonData* v = row.Find(column);
    return v && v->IsInt() ? v->GetInt() : -1;
}

// An absent column and an empty text look the same to the caller.
std::string Text(const JsonData& row, std::string_view column) {
    const JsonData* v = row.Find(column);
    return v && v->IsString() ? std::string(v->GetString()) : std::string();
}

// Repeated keys collapse in the set, so this shows which keys exist but not whether they are
// unique. A row without the column adds -1.
std::set<int32_t> Keys(const JsonData& fixture, std::string_view table, std::string_view column = "tid") {
    std::set<int32_t> keys;
    for (const JsonData& row : Rows(fixture, table).Elements()) keys.insert(Int(row, column));
    return keys;
}

// Pieces that are empty or hold anything but digits are dropped: "3,all,,12" gives 3 and 12, and
// "all" alone gives an empty list. A space counts as a non-digit, so "1, 7" gives only 1.
std::vector<int32_t> IdList(const std::string& text) {
    std::vector<int32_t> ids;
    std::istringstream in(text);
    std::string piece;
    while (std::getline(in, piece, ','))
        if (!piece.empty() && piece.find_first_not_of("0123456789") == std::string::npos)
            ids.push_back(std::stoi(piece));
    return ids;
}

TEST(DesignFixtureTest, EveryTableOnItsOwnLineInCatalogueOrderReadsAndWritesBackUnchanged) {
    const std::string text = FixtureText();
    // An empty text has to stop the test here, because size() - 2 below would wrap round and
    // substr would throw.
    ASSERT_FALSE(text.empty()) << "fixture missing";
    EXPECT_EQ(text.substr(0, 2), "{\n");
    EXPECT_EQ(text.substr(text.size() - 2), "}\n");

    const std::vector<TableLine> lines = TableLines(text);
    const auto tables = DesignTables();
    // The loop indexes both sequences with one counter, so unequal lengths must end the test
    // first.
    ASSERT_EQ(lines.size(), tables.size());
    const std::vector<std::string> ignores = LitConverter::getIgnores();
    for (size_t i = 0; i < tables.size(); ++i) {
        const DesignTable& t = tables[i];
        const TableLine& line = lines[i];
        SCOPED_TRACE(t.name);
        EXPECT_EQ(line.name, t.name);
        // With sixty tables the lines at index 0 to 58 end in a comma and the one at index 59 does
        // not.
        EXPECT_EQ(line.comma, i + 1 < tables.size());

        JsonMapper reader;
        reader.SimplifyList = true;
        reader.ignoreFields = &ignores;
        // The catalogue's list type drives the reading, so one loop serves the row classes of all
        // tables without naming any of them.
        PropertyValue rows = reader.ReadValue(*t.listType, line.list);
        ASSERT_TRUE(rows.object);
        // Two rows are the least that cover both forms of a compact list: a first row with column
        // names and a later bare one.
        EXPECT_GE(t.listType->size(rows.object.get()), 2u);

        JsonMapper writer;
        writer.IgnoreNull = true;
        writer.SimplifyList = true;
        writer.ignoreFields = &ignores;
        // The comparison is by exact text, so column order, number format and spacing in the
        // fixture must be what the writer produces.
        EXPECT_EQ(writer.ToJson(rows, *t.listType), line.list);
    }
}

TEST(DesignFixtureTest, WholeFileReadsAsOneUntypedValueWithCompactListsExpanded) {
    const JsonData fixture = Fixture();
    ASSERT_TRUE(fixture.IsObject());
    std::vector<std::string> names;
    for (const DesignTable& t : DesignTables()) names.emplace_back(t.name);
    // Vectors are compared, so the order of the tables counts as well as their names.
    EXPECT_EQ(fixture.Keys(), names);
    // A later, bare row takes the first row's column names.
    const JsonData& moss = Rows(fixture, "CardInfos")[1];
    EXPECT_EQ(Text(moss, "cardName"), "Moss");
    EXPECT_EQ(Int(moss, "tid"), 2);
    EXPECT_EQ(Text(moss, "serverNote"), "launch");
}

// A column whose non-zero values name rows of other tables.
struct Link {
    std::string_view table, column;
    // A value is accepted when any one of the targets has it. TaskItems uses this, as its taskId
    // may name a task or an achievement.
    std::vector<std::pair<std::string_view, std::string_view>> targets;  // table, key column
};

TEST(DesignFixtureTest, RowsNameExistingRows) {
    const JsonData fixture = Fixture();
    const std::pair<std::string_view, std::string_view> hero{"CardInfos", "tid"}, skill{"CardSkills", "tid"},
        item{"ItemInfos", "tid"}, subLevel{"SubLevels", "tid"}, level{"LevelInfos", "tid"};
    // Most targets are keyed by tid, but stories are found by storyId and PayItems.payId is
    // matched against the vip column of VipPrivileges.
    const Link links[] = {
        {"CardDatas", "cardId", {hero}},
        {"CardDatas", "qualityId", {{"CardQualitys", "tid"}}},
        {"CardUpgrades", "tid", {hero}},
        {"SkillConfigs", "skillId", {skill}},
        {"SkillMaps", "cardId", {hero}},
        {"SkillMaps", "skillId", {skill}},
        {"SkillValues", "skillId", {skill}},
        {"LevelCards", "imageId", {{"CardResources", "tid"}}},
        {"SubLevels", "levelId", {level}},
        {"LevelDatas", "subLevelId", {subLevel}},
        {"LevelDatas", "levelCardId", {{"LevelCards", "tid"}}},
        {"LevelRewards", "subLevelId", {subLevel}},
        {"LevelTreasures", "levelId", {level}},
        {"ItemInfos", "mixCardId", {hero}},
        {"ItemMixs", "mixItemId", {item}},
        {"ItemMixs", "sourceItemId", {item}},
        {"ItemGifts", "giftId", {item}},
        {"ItemValues", "sourceId", {item}},
        {"QualityEvolutions", "cardId", {hero}},
        {"QualityEvolutions", "itemId", {item}},
        {"ProductItems", "productId", {{"PayProducts", "tid"}}},
        {"DailyTaskItems", "dailyTaskId", {{"DailyTasks", "tid"}}},
        {"TaskInfos", "acceptStory", {{"TaskStorys", "storyId"}}},
        {"TaskInfos", "completeStory", {{"TaskStorys", "storyId"}}},
        {"TaskItems", "taskId", {{"TaskInfos", "tid"}, {"Achievements", "tid"}}},
        {"TaskStorys", "cardId", {{"CardResources", "tid"}}},
        {"ShopItems", "shopType", {{"ShopConfigs", "tid"}}},
        {"TreasureItems", "treasureId", {{"TreasureInfos", "tid"}}},
        {"TownTasks", "enemyId", {{"CardResources", "tid"}}},
        {"TownItems", "townId", {{"TownTasks", "tid"}}},
        {"PayItems", "payId", {{"VipPrivileges", "vip"}}},
    };
    for (const Link& link : links) {
        for (const JsonData& row : Rows(fixture, link.table).Elements()) {
            const int32_t id = Int(row, link.column);
            // Zero means that the row links to nothing. The -1 of a missing column goes on to the
            // lookup.
            if (id == 0) continue;
            bool found = false;
            for (const auto& [table, key] : link.targets) found = found || Keys(fixture, table, key).count(id);
            EXPECT_TRUE(found) << link.table << "." << link.column << " " << id;
        }
    }

    // Rewards give items of the item table or resources.
    const std::set<int32_t> items = Keys(fixture, "ItemInfos");
    for (std::string_view table : {"LevelRewards", "LevelTreasures", "ItemGifts", "DailySigns", "DailyTaskItems",
                                   "TaskItems", "TownItems", "PayItems", "ProductItems"}) {
        for (const JsonData& row : Rows(fixture, table).Elements()) {
            const int32_t id = Int(row, "itemId");
            // An id passes as a row of ItemInfos or as one of 18001 to 18008, both ends included;
            // 18009 would need a row. Zero is not skipped here, so each reward row must name
            // something.
            EXPECT_TRUE(items.count(id) || (id >= 18001 && id <= 18008)) << table << " item " << id;
        }
    }
}

TEST(DesignFixtureTest, HeroesHaveTheirFeaturesStatRowsStonesAndEquipment) {
    const JsonData fixture = Fixture();
    const std::set<int32_t> heroes = Keys(fixture, "CardInfos");
    const std::set<int32_t> features = Keys(fixture, "CardFeatures");
    size_t heroesWithTwoFeatures = 0;
    for (const JsonData& hero : Rows(fixture, "CardInfos").Elements()) {
        const std::vector<int32_t> ids = IdList(Text(hero, "features"));
        for (int32_t id : ids) EXPECT_TRUE(features.count(id)) << "hero " << Int(hero, "tid") << " feature " << id;
        // The comparison adds 1 or 0, which counts the heroes that list two or more ids.
        heroesWithTwoFeatures += ids.size() >= 2;
    }
    EXPECT_GE(heroesWithTwoFeatures, 1u);

    std::set<std::pair<int32_t, int32_t>> stats;
    for (const JsonData& row : Rows(fixture, "CardDatas").Elements())
        stats.insert({Int(row, "cardId"), Int(row, "qualityId")});
    // Each hero needs a CardDatas row for quality 1 and one for quality 2; rows for further
    // qualities are allowed.
    for (int32_t hero : heroes) {
        EXPECT_TRUE(stats.count({hero, 1}) && stats.count({hero, 2})) << "hero " << hero;
    }
    EXPECT_EQ(Keys(fixture, "CardStars"), (std::set<int32_t>{1, 2, 3, 4, 5}));

    // Soul stones sit at hero id + 13000 and name their hero; whole cards at hero id + 17000.
    std::set<int32_t> parts;
    for (const JsonData& row : Rows(fixture, "ItemInfos").Elements()) {
        const int32_t id = Int(row, "tid"), type = Int(row, "itemTypeId");
        // Item 13002 must have mixCardId 2. That the number belongs to an existing hero is left to
        // the ItemInfos.mixCardId link in RowsNameExistingRows.
        if (id > 13000 && id <= 14000) {
            EXPECT_EQ(Int(row, "mixCardId"), id - 13000);
        }
        if (id > 17000 && id < 18000) {
            EXPECT_TRUE(heroes.count(id - 17000)) << id;
        }
        // Only item types 1 to 5 are equipment with wearers. The type is recorded before the
        // wearers are looked at, so an item worn by all still counts for its part.
        if (type < 1 || type > 5) continue;
        parts.insert(type);
        const std::string wearers = Text(row, "equipCards");
        // IdList turns "all" into an empty list, which the next check would report as a failure.
        if (wearers == "all") continue;
        EXPECT_FALSE(IdList(wearers).empty()) << id;
        for (int32_t hero : IdList(wearers)) EXPECT_TRUE(heroes.count(hero)) << id << " worn by " << hero;
    }
    // Each of the five equipment types must occur on at least one item.
    EXPECT_EQ(parts, (std::set<int32_t>{1, 2, 3, 4, 5}));
}

TEST(DesignFixtureTest, OneRowIsADeletion) {
    const JsonData fixture = Fixture();
    std::vector<std::string> deleted;
    for (const DesignTable& t : DesignTables())
        for (const JsonData& row : Rows(fixture, t.name).Elements())
            if (Int(row, "isDelete") != 0)
                deleted.push_back(std::string(t.name) + " " + std::to_string(Int(row, "tid")) + " isDelete " +
                                  std::to_string(Int(row, "isDelete")));
    // The list is exact and in catalogue order, so another deleted row in the fixture needs an
    // entry here. A row lacking isDelete reads as -1 and would be listed too.
    EXPECT_EQ(deleted, (std::vector<std::string>{"CardVocations 4 isDelete 1"}));
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
