// The design data's versions: what an update holds for a client at an older version, the changes in
// their JSON form and what is refused, and the way back to the fixture.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/core/LitConverter.h"
#include "tools/devserver/DesignHistory.h"

namespace Zentro::Glimmark::DevServer {
namespace {

using namespace Model;

// Each call parses the file again, so every test owns its tables and can change them without
// touching another test's.
Ptr<GameDictionary> Fixture() {
    std::ifstream in(GLIM_TESTDATA "/design/GameDictionary.json", std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return LitConverter::ToSimplifyObject<Ptr<GameDictionary>>(text, true);
}

// "tid:cardName:isDelete" of each row, in order; "null" for a table left out.
std::string Cards(const Ptr<GameDictionary>& d) {
    // A table that is absent gives "null", while one that is present without rows gives an empty
    // string, so the tests can tell the two apart.
    if (!d->CardInfos()) return "null";
    std::string out;
    for (const auto& r : *d->CardInfos())
        out += std::to_string(r->tid()) + ":" + r->cardName() + ":" + std::to_string(r->isDelete()) + " ";
    return out;
}

// The tables an update holds, by name.
std::vector<std::string> Held(const Ptr<GameDictionary>& d) {
    // Walks the reflected properties instead of a list of names, so a table added to
    // GameDictionary is covered without a change here. The names come in the order of
    // properties(), which the expected lists below must follow. A list that is present but empty
    // counts as held.
    std::vector<std::string> names;
    for (const PropertyInfo& p : GameDictionary::StaticClass().properties())
        if (p.type->kind == TypeKind::List && p.Get(*d).object) names.emplace_back(p.name);
    return names;
}

// One row for each kind of change: tid 2 is replaced in place, tid 4 is new and goes to the end,
// and tid 3 is deleted.
constexpr const char* kChange = R"({"version":2,"tables":{"CardInfos":[
    {"vocationId":2,"cardName":"Moss II","vocationName":"Wood","features":"80002","tid":2},
    {"vocationId":1,"cardName":"Ash","vocationName":"Fire","features":"","tid":4},
    {"tid":3,"isDelete":1}]}})";

TEST(DesignHistoryTest, AnUpdateHoldsWhatTheClientsVersionLacks) {
    DesignHistory h(Fixture());
    // Counted before the change, to show below that a client at version 0 still gets every table.
    const size_t tables = Held(h.Tables()).size();
    h.Apply(kChange);
    EXPECT_EQ(h.Version(), 2);
    EXPECT_EQ(Cards(h.Tables()), "1:Ember:0 2:Moss II:0 4:Ash:0 ") << "a changed row keeps its place";

    struct Case {
        int32_t version;
        std::vector<std::string> emptyList;
        std::string cards;
        std::vector<std::string> held;
    };
    // The names a client sends for its empty tables lack the final "s" of the property: "CardInfo"
    // asks for CardInfos. A table named there comes whole and without the deleted row 3, even when
    // the client's version is current, as with ItemInfo at version 2.
    const Case cases[] = {
        {1, {}, "2:Moss II:0 4:Ash:0 3::1 ", {"CardInfos"}},
        {1, {"CardInfo", "SkillValue"}, "1:Ember:0 2:Moss II:0 4:Ash:0 ", {"CardInfos", "SkillValues"}},
        {2, {}, "null", {}},
        {2, {"ItemInfo"}, "null", {"ItemInfos"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const auto update = h.Since(c.version, c.emptyList);
        EXPECT_EQ(Cards(update), c.cards);
        EXPECT_EQ(Held(update), c.held);
    }
    const auto everything = h.Since(0, {});
    EXPECT_EQ(Cards(everything), "1:Ember:0 2:Moss II:0 4:Ash:0 ") << "no deleted rows for a client without data";
    EXPECT_EQ(Held(everything).size(), tables);

    // A later change of another table: a client at 2 gets that alone, one at 1 both.
    h.Apply(R"({"version":5,"tables":{"ItemTypes":[{"tid":77}]}})");
    // Versions may skip numbers: the change at 5 is above 2, while the card change at 2 is not.
    EXPECT_EQ(Held(h.Since(2, {})), std::vector<std::string>{"ItemTypes"});
    EXPECT_EQ(Held(h.Since(1, {})), (std::vector<std::string>{"CardInfos", "ItemTypes"}));
    // A deleted row that comes back is a row again, at the end.
    h.Apply(R"({"version":6,"tables":{"CardInfos":[{"cardName":"Tide","tid":3}]}})");
    // Row 3 was deleted at version 2 and so lost its place. Its return at 6 clears the delete
    // mark, and a client at 2 gets that one card row.
    EXPECT_EQ(Cards(h.Since(2, {})), "3:Tide:0 ");
    EXPECT_EQ(Cards(h.Tables()), "1:Ember:0 2:Moss II:0 4:Ash:0 3:Tide:0 ");
}

TEST(DesignHistoryTest, ABareVersionMarksEveryRowAndResetGoesBackToTheFixture) {
    DesignHistory h(Fixture());
    const std::string fixture = Cards(h.Tables());
    // Taken before any change, as the list of tables that a mark on everything has to bring back.
    const auto whole = Held(h.Since(0, {}));
    h.Apply(kChange);
    h.MarkAll(4);
    EXPECT_EQ(h.Version(), 4);
    EXPECT_EQ(Held(h.Since(3, {})), whole) << "every table changed at 4";
    EXPECT_EQ(Cards(h.Since(3, {})), "1:Ember:0 2:Moss II:0 4:Ash:0 3::1 ");
    EXPECT_EQ(Held(h.Since(4, {})), std::vector<std::string>{});
    h.MarkAll(1);  // lower than before: today's callers set that too
    EXPECT_EQ(h.Version(), 1);

    const auto* heldList = h.Tables().get();
    h.Reset();
    EXPECT_EQ(h.Tables().get(), heldList) << "the game operations' tables are the same object";
    EXPECT_EQ(h.Version(), 1);
    EXPECT_EQ(Cards(h.Tables()), fixture);
    // The marks set at 2 and 4 are gone with the reset, so a client at version 1 is up to date
    // again.
    EXPECT_EQ(Held(h.Since(1, {})), std::vector<std::string>{});
}

TEST(DesignHistoryTest, ARefusedChangeNamesWhyAndChangesNothing) {
    struct Case {
        const char* body;
        const char* says;
    };
    // Each text is a fragment to look for in the exception's message. A version equal to the
    // current one is refused as well: 1 against 1 fails, so a change has to be strictly higher.
    const Case cases[] = {
        {"2", "not JSON"},
        {R"({"tables":{"CardInfos":[{"tid":9}]}})", "a design change is"},
        {R"({"version":2,"tables":[],"extra":1})", "a design change is"},
        {R"({"version":1,"tables":{"CardInfos":[{"tid":9}]}})", "version 1 is not above the current version 1"},
        {R"({"version":2,"tables":{"Cards":[{"tid":9}]}})", "no design table \"Cards\""},
        {R"({"version":2,"tables":{"CardInfos":{"tid":9}}})", "the rows of CardInfos are a list"},
        {R"({"version":2,"tables":{}})", "at least one row"},
        {R"({"version":2,"tables":{"CardInfos":[]}})", "at least one row"},
    };
    // All cases share one history, so version and cards are checked after each one, before a
    // leftover could affect the next.
    DesignHistory h(Fixture());
    const std::string before = Cards(h.Tables());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        try {
            h.Apply(c.body);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
        EXPECT_EQ(h.Version(), 1);
        EXPECT_EQ(Cards(h.Tables()), before);
    }
}

}  // namespace
}  // namespace Zentro::Glimmark::DevServer
