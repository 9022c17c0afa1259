/*
 * Checks that GameData builds its groups from the fixture tables and decides correctly between
 * reusing records and building them again. The second test runs a table of cases: each builds
 * once, changes a row, a list or a record, builds again and compares the hero's pointer with the
 * one held before. Summary then flattens the result to text, so that a reused build can be
 * compared with one made from nothing.
 */
#include "model/game/GameData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/core/Format.h"
#include "model/data/DesignTableTesting.h"
#include "model/game/GameDataTesting.h"

namespace Zentro::Glimmark::Model {
namespace {

TEST(GameData, BuildsEveryGroupFromTheFixture) {
    GameData data;
    data.RegenGameData(*Testing::FixtureCollection());
    ASSERT_TRUE(data.Pvp());
    EXPECT_GT(data.Pvp()->PvpHonors.Count(), 0u);
}

// What a build made, as far as readers see it: counts, values and links.
std::vector<std::string> Summary(const GameData& data) {
    // Lines follow the dictionaries' insertion order, so two builds compare equal only if they
    // also enumerate alike.
    std::vector<std::string> out;
    for (const auto& [id, hero] : data.Card()->CardInfos)
        out.push_back(Format("hero {0} {1}: {2} stats, {3} skills, {4} items, {5} new", id, hero->cardName(),
                             hero->CardDatas->size(), hero->CardSkills->size(), hero->ItemInfos->size(),
                             hero->isNewCard()));
    for (const auto& [id, action] : data.Daily()->TaskActions)
        out.push_back(Format("action {0}: {1} daily tasks", id, action->DailyTasks->size()));
    // These counts make the row added to the item types, the error path removed and the shop list
    // filled visible in the text.
    out.push_back(Format("{0} item types, {1} error paths, {2} honours, {3} shop items", data.Item()->ItemTypes.Count(),
                         data.System()->ErrorPaths.Count(), data.Pvp()->PvpHonors.Count(),
                         data.Daily()->ShopItems.Count()));
    return out;
}

// A rebuild from a store that would give the same records takes them over in new groups; any change
// to what the build reads, or to a record since it was made, builds afresh.
TEST(GameData, ARebuildSharesTheRecordsOnlyWhileTheirRowsAndThemselvesAreUnchanged) {
    // Both flags default to false, so a case that names neither expects a new hero from a client
    // build.
    struct Case {
        const char* name;
        std::function<void(GameCollection&, GameData&)> change;
        bool shared = false;
        bool isServer = false;
    };
    // Returns the shared pointer, not a copy of the record, so a case that writes through it
    // changes the held hero itself.
    auto hero = [](GameData& d) { return d.Card()->CardInfos[1]; };
    const Case cases[] = {
        {"nothing changed", [](GameCollection&, GameData&) {}, true},
        {"a row's left-out mark set", [](GameCollection& c, GameData&) { c.Card()->CardInfos()->at(0)->isNewCard(true); },
         true},
        {"a row's text changed in place", [](GameCollection& c, GameData&) { c.Card()->CardInfos()->at(0)->cardName("Ash"); }},
        {"a row's number changed in place",
         [](GameCollection& c, GameData&) { c.Card()->CardDatas()->back()->power(-0.0f); }},
        {"a row added to a held list",
         [](GameCollection& c, GameData&) {
             auto row = std::make_shared<GDItemType>();
             row->tid(99);
             c.Item()->ItemTypes()->push_back(row);
         }},
        {"a row removed from a held list", [](GameCollection& c, GameData&) { c.System()->ErrorPaths()->pop_back(); }},
        {"a list replaced by an equal one",
         [](GameCollection& c, GameData&) {
             // The new list holds the same row pointers; only the list object differs, and that
             // alone must lead to a new build.
             c.Pvp()->PvpHonors(std::make_shared<List<Ptr<GDPvpHonor>>>(*c.Pvp()->PvpHonors()));
         }},
        {"a table filled that had no list",
         [](GameCollection& c, GameData&) {
             c.Daily()->ShopItems(Testing::Rows<GDShopItem>(R"([{"tid":7,"shopType":1}])"));
         }},
        {"a record's own value changed", [&](GameCollection&, GameData& d) { hero(d)->cardName("Ash"); }},
        {"a record's left-out mark set", [&](GameCollection&, GameData& d) { hero(d)->isNewCard(true); }},
        {"a quest's rewards handed out",
         [](GameCollection&, GameData& d) {
             // This touches a quest, yet the hero is expected to be new too: reuse covers all
             // groups or none.
             d.Daily()->TaskInfos.begin()->second->taskItems(std::make_shared<List<Ptr<IItemInfo>>>());
         }},
        {"a record watched",
         [&](GameCollection&, GameData& d) { hero(d)->PropertyChanged().Subscribe([](auto&, auto&) {}); }},
        {"the server's links asked for", [](GameCollection&, GameData&) {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ptr<GameCollection> collection = Testing::FixtureCollection();
        GameData data;
        data.RegenGameData(*collection);
        // Holding the group raises its use count to 2, so a reusing rebuild must copy the card
        // group, while the groups held by nobody else are moved from.
        const Ptr<CardDictionary> held = data.Card();
        // Keeping the old hero alive also stops a new one from getting its address, which would
        // make the pointer comparison below meaningless.
        const Ptr<CardInfo> heldHero = hero(data);
        c.change(*collection, data);
        data.RegenGameData(*collection, c.isServer);

        EXPECT_NE(data.Card(), held) << "new groups in any case";
        EXPECT_EQ(held->CardInfos[1], heldHero) << "a group held from before stays as it was";
        EXPECT_EQ(hero(data) == heldHero, c.shared);
        // A subscription made on the old hero must not turn up on the one in the new build.
        EXPECT_FALSE(hero(data)->checkNotifyChanged({}));
        GameData fresh;
        // An empty GameData has no recorded sources, so this takes the full build path and gives
        // the reference for both outcomes.
        fresh.RegenGameData(*collection, c.isServer);
        EXPECT_EQ(Summary(data), Summary(fresh));
    }
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
