/*
 * Checks the text formats of recorded battles and the builder of synthetic ones. Records are
 * written, read back and compared by value, and damaged or oversized texts show what the parsers
 * skip. The builder tests replace the random source through RandomHelper::Scope: seeded sources
 * check ranges over many records, fixed draws check the exact text.
 */
#include "battle/DestroyRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "battle/DestroyRecordBuilder.h"
#include "battle/FixedRandomSource.h"
#include "battle/PlayRecord.h"
#include "battle/RandomHelper.h"
#include "battle/SeededRandomSource.h"

namespace Zentro::Glimmark {
namespace {

using Item = std::tuple<int32_t, int32_t, int32_t, int32_t>;

// Copies the items into tuples, since the record holds pointers and comparing those would compare
// addresses.
std::vector<Item> Items(const DestroyRecord& record) {
    std::vector<Item> items;
    for (const auto& i : record.DestroyRecordItems())
        items.emplace_back(i->Stamp(), i->Color(), i->Count(), i->ChainCount());
    return items;
}

TEST(DestroyRecord, WritesOneLinePerGroupAndReadsItBack) {
    DestroyRecord record;
    EXPECT_TRUE(record.IsEmpty());
    EXPECT_EQ(record.ToString(), "");
    record.Record(5230, 1, 3, 0);
    record.Record(9012, 4, 5, 5);
    // The largest 32-bit value must survive the round trip, and stamps need not be in rising
    // order.
    record.Record(0, 5, 2147483647, 0);
    EXPECT_EQ(record.ToString(), "5230:1,3,0\n9012:4,5,5\n0:5,2147483647,0\n");
    EXPECT_EQ(Items(*DestroyRecord::Parse(record.ToString())), Items(record));
}

TEST(DestroyRecord, ReadsEveryMatchAndSkipsTheRest) {
    struct Case {
        const char* text;
        std::vector<Item> items;
    };
    // A failed try does not use up the text: in "1:2:3,4,5" the match from 1 breaks at the second
    // colon and a new one starts at 2. A successful match does: in "1:2,3,45:6,7,8" the last
    // number takes all of 45, so ":6,7,8" has no stamp left. A minus sign is skipped like other
    // text, and leading zeros do not matter, only the value does.
    const Case cases[] = {
        {"", {}},
        {"no record here", {}},
        {"12:3,4,0\nsome other words\n40:1,3,2", {{12, 3, 4, 0}, {40, 1, 3, 2}}},
        {"7:1,3", {}},
        {"1:2,3,4\r\n5:6,7,8\r\n", {{1, 2, 3, 4}, {5, 6, 7, 8}}},
        {"1:2:3,4,5", {{2, 3, 4, 5}}},
        {"x123:4,5,6y", {{123, 4, 5, 6}}},
        {"1:2,3,45:6,7,8", {{1, 2, 3, 45}}},
        {"1:2,3,4 5:6,7,8", {{1, 2, 3, 4}, {5, 6, 7, 8}}},
        {"-5:1,3,0", {{5, 1, 3, 0}}},
        {"1 :2,3,4", {}},
        {"1:2,,3,4", {}},
        {"1:2,3,", {}},
        {"00000000000000000012:1,3,0", {{12, 1, 3, 0}}},
        {"2147483647:1,3,0", {{2147483647, 1, 3, 0}}},
        // Numbers beyond 32 bits drop their item whole; the scan goes on after it.
        {"2147483648:1,3,0\n5:1,3,0", {{5, 1, 3, 0}}},
        {"1:99999999999999999999,3,0\n6:2,3,0", {{6, 2, 3, 0}}},
        // Only ASCII digits count.
        {"\xd9\xa1\xd9\xa2:3,4,5", {}},
        {"\xef\xbc\x91:3,4,5,6", {}},
        {"1\xef\xbc\x92:3,4,5", {}},
    };
    for (const Case& k : cases) EXPECT_EQ(Items(*DestroyRecord::Parse(k.text)), k.items) << k.text;
}

TEST(DestroyRecord, AHugeTextKeepsTheFirstItems) {
    std::string text;
    // Ten items more than are kept; stamps count from 0, so the last one kept is MaxItems - 1.
    for (size_t i = 0; i < DestroyRecord::MaxItems + 10; ++i) text += std::to_string(i) + ":1,3,0\n";
    auto record = DestroyRecord::Parse(text);
    ASSERT_EQ(record->DestroyRecordItems().size(), DestroyRecord::MaxItems);
    EXPECT_EQ(record->DestroyRecordItems().back()->Stamp(), static_cast<int32_t>(DestroyRecord::MaxItems - 1));

    // Past the length bound nothing is read, and an item the cut runs through is not taken.
    std::string padded(DestroyRecord::MaxTextLength - 9, ' ');
    padded += "1:2,3,4\n";  // ends one short of the bound
    padded += "9:9,9,9\n";  // beyond it
    EXPECT_EQ(Items(*DestroyRecord::Parse(padded)), (std::vector<Item>{{1, 2, 3, 4}}));
    // The item takes 8 characters and only 7 fit, so the visible part would read as a complete
    // "1:2,3,4". It must be refused, not taken with the wrong last number.
    std::string cut(DestroyRecord::MaxTextLength - 7, ' ');
    cut += "1:2,3,45";  // the bound falls inside the last number
    EXPECT_TRUE(DestroyRecord::Parse(cut)->IsEmpty());
}

TEST(DestroyRecordItem, ShowsTheStampAsATimeSpan) {
    DestroyRecordItem item(5230, 1, 3);
    EXPECT_EQ(item.ToString(), "[00:00:05.2300000] 1, 3");
    EXPECT_EQ(DestroyRecordItem(5000, 2, 4).ToString(), "[00:00:05] 2, 4");
    // 86400000 + 3600000 + 60000 + 1000 + 1: one of each unit, which shows every field and the
    // padding.
    EXPECT_EQ(DestroyRecordItem(90061001, 3, 5).ToString(), "[1.01:01:01.0010000] 3, 5");
    EXPECT_EQ(DestroyRecordItem(-1500, 3, 5).ToString(), "[-00:00:01.5000000] 3, 5");
    EXPECT_EQ(DestroyRecordItem(0, 3, 5).ToString(), "[00:00:00] 3, 5");
}

TEST(PlayRecord, WritesAndReadsTheSwaps) {
    PlayRecord record;
    EXPECT_TRUE(record.IsEmpty());
    record.Record(1500, Position(4, 2), Position(3, 2));
    record.Record(2000, Position(0, 1), Position(0, 0));
    EXPECT_EQ(record.ToString(), "1500:4,2->3,2\n2000:0,1->0,0\n");
    // Neither tail is a swap: the first has "-" where "->" belongs, the second has nothing after
    // the arrow.
    auto back = PlayRecord::Parse(record.ToString() + "junk 3:1,2-3,4 7:8,9->");
    ASSERT_EQ(back->PlayRecordItems().size(), 2u);
    const auto& first = *back->PlayRecordItems()[0];
    EXPECT_EQ(first.Stamp(), 1500);
    EXPECT_EQ(first.Position1(), Position(4, 2));
    EXPECT_EQ(first.Position2(), Position(3, 2));
    // As with destroy records, the match starts again at the second number.
    EXPECT_EQ(PlayRecord::Parse("9:1:2,3->4,5")->PlayRecordItems().size(), 1u);
    EXPECT_TRUE(PlayRecord::Parse("1:2,3->4,99999999999")->IsEmpty());
}

TEST(DestroyRecordBuilder, MakesARecordThatFollowsItsConfiguration) {
    auto config = DestroyRecordBuilderConfig::Default();
    EXPECT_EQ(config->Duration, 30000);
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SeededRandomSource source(seed);
        // Draws inside this block come from this seed's source.
        RandomHelper::Scope scope(&source);
        auto record = DestroyRecord::Parse(DestroyRecordBuilder::Create(*config));
        const auto& items = record->DestroyRecordItems();
        ASSERT_FALSE(items.empty());
        EXPECT_GE(items.front()->Stamp(), 2000);
        EXPECT_LT(items.front()->Stamp(), 4000);
        for (size_t i = 0; i < items.size(); ++i) {
            const auto& it = *items[i];
            EXPECT_GE(it.Color(), 1);
            EXPECT_LE(it.Color(), 5);
            if (it.ChainCount() > 0) {
                EXPECT_EQ(it.Count(), it.ChainCount());
                EXPECT_GE(it.Count(), 4);
                EXPECT_LE(it.Count(), 9);
            } else {
                EXPECT_GE(it.Count(), 3);
                EXPECT_LE(it.Count(), 5);
            }
            if (i + 1 < items.size()) {
                const int32_t step = items[i + 1]->Stamp() - it.Stamp();
                // The gap after a group depends on that group, not on the next one: 1500 to 2999
                // ms after a chain, 500 to 1999 otherwise.
                EXPECT_GE(step, it.ChainCount() > 0 ? 1500 : 500);
                EXPECT_LT(step, it.ChainCount() > 0 ? 3000 : 2000);
            }
        }
        // The end is at most 30000 + 2999, and after the first line a line is written only while
        // the stamp is below it.
        EXPECT_LT(items.back()->Stamp(), 33000);
        // The builder stops once its stamp has reached the end, so the stamp it leaves is later
        // than the last one written.
        EXPECT_GE(DestroyRecordBuilder::Stamp(), 30000);
    }
}

TEST(DestroyRecordBuilder, DrawsInTheOrderGiven) {
    // Stamp 2000 + 5, end 30000 + 0; colour 3, chained (draw 0 < 20), count draw 51 -> 5; step 1500 + 0;
    // then colour 1, not chained (draw 99), count draw 61 -> 4; step 500 + 0; ...
    FixedRandomSource draws({5, 0, 2, 0, 51, 0, 0, 99, 61, 0});
    RandomHelper::Scope scope(&draws);
    const std::string text = DestroyRecordBuilder::Create(*DestroyRecordBuilderConfig::Default());
    // Keeps the first two lines: the inner find gives the first line break, the outer one the
    // second. The stamps are 2005 and 2005 + 1500 = 3505.
    EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1), "2005:3,5,5\n3505:1,4,0\n");
    FixedRandomSource ranged({7});
    RandomHelper::Scope inner(&ranged);
    // Minimum 500 plus the draw of 7.
    EXPECT_EQ(DestroyRecordBuilder::Random(DestroyRecordRange(500, 2000)), 507);

    // A range that would not move the stamp forward still ends.
    DestroyRecordBuilderConfig stuck;
    stuck.NormalElapse = DestroyRecordRange(0, 0);
    stuck.ChainElapse = DestroyRecordRange(5, 5);
    // A stamp that creeps on by 1 ms at a time can write thousands of lines, so the battle is kept
    // short.
    stuck.Duration = 10000;
    // Returning at all is the main check here; a step of 0 has to count as 1.
    EXPECT_FALSE(DestroyRecordBuilder::Create(stuck).empty());
}

}  // namespace
}  // namespace Zentro::Glimmark
