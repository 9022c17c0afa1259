/*
 * Runs the description code on small texts against five attributes held in memory. Rows wraps the
 * records in a FindRow that returns the first match, and the table of cases joins text, level and
 * expected result. A second test calls the placeholder search and the number format directly.
 */
#include "model/data/SkillDescription.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace Zentro::Glimmark::Model {
namespace {

Ptr<GDSkillValue> Row(const char* attribute, float init, float step, int32_t valueType) {
    auto row = std::make_shared<GDSkillValue>();
    row->skillAttribute(attribute);
    row->initValue(init);
    row->stepValue(step);
    row->valueType(valueType);
    return row;
}

// The first row of each attribute, as the skill's value rows are searched.
SkillDescription::FindRow Rows(std::vector<Ptr<GDSkillValue>> rows) {
    // The closure owns the rows, so the raw pointers it hands out stay valid as long as the
    // FindRow lives.
    return [rows = std::move(rows)](std::string_view name) -> const GDSkillValue* {
        for (const Ptr<GDSkillValue>& row : rows)
            if (row->skillAttribute() == name) return row.get();
        return nullptr;
    };
}

TEST(SkillDescriptionTest, FillsPlaceholdersByLevel) {
    struct Case {
        const char* ext;
        int32_t level;
        const char* shown;
    };
    // At level 2 Heal is 0.1 + 0.05 * 2 = 0.2, shown as 20%, and Hit is 100 + 12.5 * 2 = 125. The
    // last row repeats Heal and would show 27, so a search that took the last match would fail.
    // 0.125 and 0.375 are exact in binary, which makes them true ties.
    const auto rows = Rows({Row("Heal", 0.1f, 0.05f, 2), Row("Hit", 100, 12.5f, 1), Row("Drop", -0.2f, 0, 2),
                            Row("Tie", 0.125f, 0, 1), Row("Up", 0.375f, 0, 1), Row("Heal", 9, 9, 1)});
    const Case cases[] = {
        {"Heals %Heal% hit points", 2, "Heals 20% hit points"},
        {"%Hit% damage", 2, "125 damage"},
        {"%Hit%", 1, "112.5"},
        {"%Hit%", 0, ""},  // level 0: no description
        {"", 3, ""},
        {"no placeholder", 1, "no placeholder"},
        {"%Missing% stays", 1, "%Missing% stays"},
        {"lowers by %Drop%", 1, "lowers by 20%"},  // absolute value
        {"%Tie% %Up%", 1, "0.12 0.38"},            // ties to even
        {"%Heal% and %Heal%", 2, "20% and 20%"},   // every occurrence
        {"%Hit%%Heal%", 2, "125%Heal%"},           // back to back: the match takes the second's "%"
        {"x%Hit%y%Heal%z", 2, "x125y20%z"},
        {"50%% %Hit%", 2, "50%% 125"},
        {"%bad name%", 2, "%bad name%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ext);
        EXPECT_EQ(SkillDescription::GetAdditionalDescription(c.ext, c.level, rows), c.shown);
    }
}

TEST(SkillDescriptionTest, FindsPlaceholdersAsThePatternDoes) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(SkillDescription::FindPlaceholders("%a%%b%"), Names{"a"});
    EXPECT_EQ(SkillDescription::FindPlaceholders("%a% %b%"), (Names{"a", "b"}));
    EXPECT_EQ(SkillDescription::FindPlaceholders("%a%x%b%"), (Names{"a", "b"}));
    EXPECT_EQ(SkillDescription::FindPlaceholders("%%a%"), Names{"a"});
    // The accented letter is two bytes in UTF-8 and is taken whole as the trailing character.
    EXPECT_EQ(SkillDescription::FindPlaceholders("%a_1%\u00e9%B2%"), (Names{"a_1", "B2"}));
    EXPECT_EQ(SkillDescription::FindPlaceholders("%%"), Names{});
    EXPECT_EQ(SkillDescription::FindPlaceholders("100%"), Names{});
    // The sign is dropped first, then 0.1 hundredths round to 0.
    EXPECT_EQ(SkillDescription::FormatValue(-0.001), "0");
    EXPECT_EQ(SkillDescription::FormatValue(3), "3");
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
