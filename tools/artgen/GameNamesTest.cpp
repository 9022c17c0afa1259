// The names the generator takes from the typed design rows.
#include "tools/artgen/GameNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/core/LitConverter.h"
#include "model/data/DesignTables.h"

namespace ArtGen {
namespace {

using namespace Zentro::Glimmark::Model;

// The result is dereferenced unchecked, so the text must hold an object; "{}" is enough.
GameNames Names(std::string_view text) {
    return GameNames::From(*LitConverter::ToSimplifyObject<Ptr<GameDictionary>>(text, true));
}

bool Has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Cards come from several tables at once: 1 and 2 from CardInfos, 900 from CardResources, 3 from
// mixCardId, 4 from item 17004 and 5 from an enemy without a picture. Repeats such as stone 13001,
// which gives 1 again, collapse in the set.
TEST(GameNames, IdsMapAsTheClientLooksThemUp) {
    const GameNames n = Names(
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
    // Enemy 5 has no picture number and shows its own id; stones 13001/13003 and card 17004 show heads.
    EXPECT_EQ(n.cards, (std::vector<int>{1, 2, 3, 4, 5, 900}));
    // Heads are the cards plus the HeaderInfos ids, so 70001 appears here and not among the cards.
    EXPECT_EQ(n.heads, (std::vector<int>{1, 2, 3, 4, 5, 900, 70001}));
    // Piece 14002 shows item 10002.
    EXPECT_EQ(n.items, (std::vector<int>{10001, 10002, 10005, 18002}));
    EXPECT_EQ(n.spellIcons, (std::vector<int>{5001, 5002, 80001}));
    // Buff icons are sorted as text, which puts "12" before "7.5". The Buff_Rate row adds nothing.
    EXPECT_EQ(n.buffIcons, (std::vector<std::string>{"12", "7.5"}));
    // Scene 40016 is both a level's scene and a fixed one, and is listed once.
    EXPECT_EQ(n.backgrounds, (std::vector<int>{3, 40001, 40016, 40024}));
    // The skill with the empty name adds no sound, though its id 5002 is still among the spell
    // icons.
    EXPECT_EQ(n.spellNames, (std::vector<std::string>{"ChainFrost"}));
}

// Absent tables are null and skipped, so the scenes that need no row are what is left.
TEST(GameNames, LeftOutTablesGiveOnlyTheFixedScenes) {
    const GameNames n = Names("{}");
    EXPECT_TRUE(n.cards.empty());
    EXPECT_TRUE(n.items.empty());
    EXPECT_TRUE(n.buffIcons.empty());
    EXPECT_EQ(n.backgrounds, (std::vector<int>{40001, 40016, 40024}));
}

// A table that gains a column of hero or item ids must be read for it too: every catalogued
// table with such a column gets one row, and its id must come out.
TEST(GameNames, EveryTableWithAnIdColumnIsRead) {
    struct Column {
        std::string_view name;
        bool hero;
    };
    // A new kind of id column has to be added here by hand; new tables with one of these names are
    // picked up from the catalogue.
    constexpr Column columns[] = {{"cardId", true},        {"mixCardId", true}, {"itemId", false}, {"mixItemId", false},
                                  {"sourceItemId", false}, {"buyItem", false},  {"items", false}};
    int next = 0, checked = 0;
    for (const DesignTable& t : DesignTables()) {
        for (const Column& c : columns) {
            const PropertyInfo* p = t.cls->Find(c.name);
            if (!p) continue;
            SCOPED_TRACE(std::string(t.name) + "." + std::string(c.name));
            // The running number gives each column its own id. Item ids start at 10100 and must
            // stay outside the stone, piece and whole card ranges, or From would turn them into
            // other ids.
            const int id = (c.hero ? 900 : 10100) + next++;
            const bool text = p->type->bagKind == ValueKind::Text;
            // Text columns need the id in quotes; a single id is a valid list of one.
            const std::string value = text ? "\"" + std::to_string(id) + "\"" : std::to_string(id);
            const GameNames n =
                Names("{\"" + std::string(t.name) + "\":[{\"" + std::string(c.name) + "\":" + value + "}]}");
            EXPECT_TRUE(Has(c.hero ? n.cards : n.items, id));
            ++checked;
        }
    }
    // Without a lower bound the test would pass even if no column were found and nothing checked.
    EXPECT_GE(checked, 25);
}

// These values mirror the fixture file, so the two must change together.
TEST(GameNames, TheFixtureReads) {
    const GameNames n = GameNames::Load(GLIM_TESTDATA "/design/GameDictionary.json");
    EXPECT_EQ(n.spellIcons, (std::vector<int>{5001, 5002, 5003, 80001, 80002, 80003}));
    EXPECT_EQ(n.spellNames, (std::vector<std::string>{"Frenzy", "Heal", "Hit"}));
    EXPECT_EQ(n.buffIcons, (std::vector<std::string>{"3", "7"}));
    EXPECT_EQ(n.backgrounds, (std::vector<int>{1, 2, 40001, 40016, 40024}));
}

TEST(GameNames, UnreadableDesignDataIsRefused) {
    EXPECT_THROW(GameNames::Load("/nonexistent/GameDictionary.json"), std::runtime_error);
    const std::string broken = testing::TempDir() + "artgen-broken.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(broken) << "{\"CardInfos\":[{\"tid\":1}";
    // Load turns the JSON error into a std::runtime_error, the same type as for a file it cannot
    // open.
    EXPECT_THROW(GameNames::Load(broken), std::runtime_error);
    std::remove(broken.c_str());
}

}  // namespace
}  // namespace ArtGen
