// The reader of the design tables' compact text and the names the generator takes from them.
#include "tools/artgen/DesignTables.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tools/artgen/GameNames.h"

namespace ArtGen {
namespace {

// One text covers the compact form: a naming first row, bare rows after it, escapes, null, a
// nested value and an empty table.
TEST(DesignTables, LaterRowsTakeTheFirstRowsColumns) {
    const DesignTables t = DesignTables::Parse(
        "{\n\"A\":[{\"tid\":1,\"name\":\"x\\\"y\",\"list\":\"1,2\"},{2,\"\\u00e9\\u4e2d\",\"3\"},{3,null,[1,{\"k\":2}]}"
        "],"
        "\n\"Empty\":[]}");
    const DesignTable* a = t.Find("A");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->columns, (std::vector<std::string>{"tid", "name", "list"}));
    ASSERT_EQ(a->rows.size(), 3u);
    EXPECT_EQ(a->rows[0][1], "x\"y");
    // The escapes 00e9 and 4e2d come out as UTF-8, two bytes and three bytes long.
    EXPECT_EQ(a->rows[1][1], "\xC3\xA9\xE4\xB8\xAD");
    // Null and nested values read as empty cells.
    EXPECT_EQ(a->rows[2][1], "");
    // The nested list is skipped to its matching bracket, the object inside it included; otherwise
    // its commas would be taken for further cells.
    EXPECT_EQ(a->rows[2][2], "");
    EXPECT_EQ(t.Ints("A", "tid"), (std::vector<int64_t>{1, 2, 3}));
    // The first row's "1,2" gives two numbers, the second row's "3" one, and the third row's empty
    // cell none.
    EXPECT_EQ(t.Ints("A", "list"), (std::vector<int64_t>{1, 2, 3}));
    EXPECT_TRUE(t.Ints("A", "missing").empty());
    EXPECT_TRUE(t.Ints("Missing", "tid").empty());
    // A table without rows is still found, unlike a missing one, for which Find returns null.
    ASSERT_TRUE(t.Find("Empty"));
    EXPECT_TRUE(t.Find("Empty")->rows.empty());
}

// The column extra first appears in the second row, so the rows on both sides of it must gain an
// empty cell.
TEST(DesignTables, ANamedValueInALaterRowFindsOrAddsItsColumn) {
    const DesignTables t = DesignTables::Parse("{\"A\":[{\"tid\":1},{2,\"extra\":\"e\"},{\"tid\":3}]}");
    const DesignTable* a = t.Find("A");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->columns, (std::vector<std::string>{"tid", "extra"}));
    ASSERT_EQ(a->rows.size(), 3u);
    // This row was finished before extra existed; the padding at the end of the table gives it the
    // second cell.
    EXPECT_EQ(a->rows[0], (std::vector<std::string>{"1", ""}));
    EXPECT_EQ(a->rows[1], (std::vector<std::string>{"2", "e"}));
    EXPECT_EQ(a->rows[2], (std::vector<std::string>{"3", ""}));
}

TEST(DesignTables, BrokenTextIsRefusedWithItsPlace) {
    // In order: no text, a list instead of an object, an unclosed table, more values than columns,
    // an unclosed string, a short escape, text after the tables, and a name without a value.
    for (const char* text : {"", "[]", "{\"A\":[{\"tid\":1}", "{\"A\":[{\"tid\":1},{1,2}]}", "{\"A\":[{\"s\":\"open}]}",
                             "{\"A\":[{\"s\":\"\\u12\"}]}", "{\"A\":[]} x", "{\"A\":[{\"tid\":}]}"}) {
        // EXPECT_THROW would check the type alone; catching the error here lets the message be
        // searched for the offset.
        try {
            DesignTables::Parse(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("offset"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(DesignTables::Parse(std::string(100, '[')), std::runtime_error);
    // The file fails to open before any parsing, so this error names the path and has no offset to
    // check.
    EXPECT_THROW(DesignTables::Load("/nonexistent/GameDictionary.json"), std::runtime_error);
}

// A piece counts when it is a whole number from its first character to its last. A bad piece is
// dropped without losing its neighbours, so "1,x,3" still gives 1 and 3.
TEST(DesignTables, CellIntsTakeWholeNumbersOnly) {
    EXPECT_EQ(CellInts("20001"), (std::vector<int64_t>{20001}));
    EXPECT_EQ(CellInts("1,x,3"), (std::vector<int64_t>{1, 3}));
    EXPECT_TRUE(CellInts("7.0000").empty());
    EXPECT_TRUE(CellInts("").empty());
    EXPECT_TRUE(CellInts("all").empty());
}

TEST(GameNames, IdsMapAsTheClientLooksThemUp) {
    const DesignTables t = DesignTables::Parse(
        "{\"CardInfos\":[{\"tid\":1},{2}],"
        "\"CardResources\":[{\"tid\":900}],"
        "\"LevelCards\":[{\"imageId\":2,\"tid\":1},{0,5}],"
        "\"HeaderInfos\":[{\"tid\":70001}],"
        "\"ItemInfos\":[{\"tid\":10001,\"mixCardId\":0},{13003,3},{14002,0},{17004,0}],"
        "\"LevelRewards\":[{\"itemId\":18002},{0}],"
        "\"ShopItems\":[{\"items\":\"10005,13001\"}],"
        "\"CardSkills\":[{\"skillIdentify\":\"ChainFrost\",\"tid\":5001},{\"\",5002}],"
        "\"CardFeatures\":[{\"tid\":80001}],"
        "\"SkillBufs\":[{\"imageId\":0},{12}],"
        "\"SkillValues\":[{\"skillAttribute\":\"Buff_Icon\",\"initValue\":7.5000},{\"Buff_Rate\",3.0},"
        "{\"Buff_Icon\",12.0000}],"
        "\"LevelInfos\":[{\"sceneId\":40016},{3}]}");
    const GameNames n = GameNames::From(t);
    // Enemy 5 has no picture number and shows its own id; stones 13001/13003 and card 17004 show heads.
    EXPECT_EQ(n.cards, (std::vector<int>{1, 2, 3, 4, 5, 900}));
    EXPECT_EQ(n.heads, (std::vector<int>{1, 2, 3, 4, 5, 900, 70001}));
    // Piece 14002 shows item 10002.
    EXPECT_EQ(n.items, (std::vector<int>{10001, 10002, 10005, 18002}));
    EXPECT_EQ(n.spellIcons, (std::vector<int>{5001, 5002, 80001}));
    EXPECT_EQ(n.buffIcons, (std::vector<std::string>{"12", "7.5"}));
    EXPECT_EQ(n.backgrounds, (std::vector<int>{3, 40001, 40016, 40024}));
    EXPECT_EQ(n.spellNames, (std::vector<std::string>{"ChainFrost"}));
}

TEST(GameNames, TheFixtureReads) {
    const GameNames n = GameNames::From(DesignTables::Load(GLIM_TESTDATA "/design/GameDictionary.json"));
    EXPECT_EQ(n.spellIcons, (std::vector<int>{5001, 5002, 5003, 80001, 80002, 80003}));
    EXPECT_EQ(n.spellNames, (std::vector<std::string>{"Frenzy", "Heal", "Hit"}));
    EXPECT_EQ(n.buffIcons, (std::vector<std::string>{"3", "7"}));
    EXPECT_EQ(n.backgrounds, (std::vector<int>{1, 2, 40001, 40016, 40024}));
}

}  // namespace
}  // namespace ArtGen
