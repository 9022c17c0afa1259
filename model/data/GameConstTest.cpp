/*
 * Feeds rows of key and value texts to GameConst and reads the constants back through their
 * getters or by name through Intenal_GP. Rows come from the "SystemConfigs" fixture, read as
 * simplified JSON, or from the Settings helper, which builds them in memory. ResetConst applies a
 * list on top of what the object already holds, so the order of rows and of calls decides the
 * result. One test calls getSetObject directly to show how a single text turns into a value of the
 * property's type.
 */
#include "model/data/GameConst.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "model/core/LitConverter.h"
#include "model/data/DesignTableTesting.h"

namespace Zentro::Glimmark::Model {
namespace {

using Rows = Ptr<List<Ptr<GDSystemConfig>>>;

// Rows keep the order of the pairs, which matters when a key occurs twice. An unset cvalue also
// stays distinct from an empty text: below, OfficialMail reads back as null and OfficialQQ as
// text.
Rows Settings(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    auto rows = std::make_shared<List<Ptr<GDSystemConfig>>>();
    for (const auto& [key, value] : pairs) {
        auto row = std::make_shared<GDSystemConfig>();
        row->ckey(key);
        if (value) row->cvalue(value);  // a null value stays unset
        rows->push_back(row);
    }
    return rows;
}

TEST(GameConstTest, FixtureRowsSetTheirConstantsByExactName) {
    GameConst c;
    c.ResetConst(LitConverter::ToSimplifyObject<Rows>(Testing::FixtureTable("SystemConfigs"), true));
    EXPECT_EQ(c.EngrgyTime(), 6);  // "engrgyTime" = 9 differs in case and sets nothing
    EXPECT_EQ(c.SkillTime(), 5);
    EXPECT_EQ(c.PvpLockTime(), 86400000);
    EXPECT_EQ(c.TownAbilityRate(), 0.5f);
    EXPECT_EQ(c.AbilityStrengRate(), 0.1f);
    EXPECT_EQ(c.OfficialUrl(), "http://example.com");
    EXPECT_EQ(c.AttackFactor(), 0.0f);   // "fast" does not parse
    EXPECT_EQ(c.HeartBeatInteval(), 0);  // no row: still 0
    EXPECT_TRUE(c.Intenal_GP("ShareUrl", ValueKind::Text).IsNull());
    EXPECT_FALSE(c.Intenal_GP("NoSuchConst", ValueKind::Int32) == Value(1));  // names no constant
}

TEST(GameConstTest, LaterRowsWinAndUnnamedConstantsKeepTheirValues) {
    GameConst c;
    // Both EngrgyTime rows apply in turn, 6 and then 7; the blanks and the plus sign in " +7 " do
    // not stop the parse.
    c.ResetConst(Settings({{"EngrgyTime", "6"}, {"EngrgyTime", " +7 "}, {"MaxLevelStar", "3"}}));
    EXPECT_EQ(c.EngrgyTime(), 7);
    // Nothing is cleared first: this list names only MaxLevelStar, so EngrgyTime keeps its 7. The
    // null list further down changes nothing either.
    c.ResetConst(Settings({{"MaxLevelStar", "4"}}));
    EXPECT_EQ(c.EngrgyTime(), 7);
    EXPECT_EQ(c.MaxLevelStar(), 4);
    c.ResetConst(nullptr);
    EXPECT_EQ(c.MaxLevelStar(), 4);
    // An empty or null value: a number becomes 0, a text takes the row's value.
    c.ResetConst(Settings({{"MaxLevelStar", ""}, {"OfficialMail", nullptr}, {"OfficialQQ", ""}}));
    EXPECT_EQ(c.MaxLevelStar(), 0);
    EXPECT_TRUE(c.Intenal_GP("OfficialMail", ValueKind::Text).IsNull());
    EXPECT_TRUE(c.Intenal_GP("OfficialQQ", ValueKind::Text).IsText());
}

TEST(GameConstTest, ValueTextsParseByKind) {
    const PropertyInfo& i = *GameConst::StaticClass().Find("EngrgyTime");
    const PropertyInfo& f = *GameConst::StaticClass().Find("AttackFactor");
    const PropertyInfo& l = *GameConst::StaticClass().Find("PvpLockTime");
    struct Case {
        const PropertyInfo* p;
        const char* text;
        Value want;
    };
    // A text that does not fit gives 0 of the property's own type, neither cut short nor clamped.
    // "1.5" is 0 for an int32 rather than 1, and 3000000000 is above the int32 maximum of
    // 2147483647, so it is 0 there but survives as an int64. "1e99" is beyond the float range and
    // gives 0, not infinity.
    const Case cases[] = {
        {&i, "12", Value(12)},        {&i, "-3", Value(-3)},      {&i, "1.5", Value(0)},
        {&i, "3000000000", Value(0)}, {&i, "x", Value(0)},        {&l, "3000000000", Value(int64_t{3000000000})},
        {&f, "1.25", Value(1.25f)},   {&f, "-0.5", Value(-0.5f)}, {&f, "1e3", Value(1000.0f)},
        {&f, "1,5", Value(0.0f)},     {&f, "1e99", Value(0.0f)},  {&f, "nan", Value(0.0f)},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(GameConst::getSetObject(*c.p, Value(c.text)) == c.want) << c.p->name << " " << c.text;
}

TEST(GameConstTest, DecimalPointIsADotWhateverTheLocale) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    // The text must be copied, because a later setlocale call may overwrite the string that the
    // pointer refers to.
    std::string saved = old ? old : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale here";
    GameConst c;
    c.ResetConst(Settings({{"TownAbilityRate", "0.75"}}));
    // The locale belongs to the whole process, so it is put back before the check. German writes a
    // decimal comma; a parser that followed the locale would stop at the dot and miss 0.75.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(c.TownAbilityRate(), 0.75f);
}

TEST(GameConstTest, IsReleaseComparesTheVersionText) {
    GameConst c;
    // No version is held yet, so "1.0" differs from it. The answer is true for a text that differs
    // from ReVersion and false for an equal one.
    EXPECT_TRUE(c.IsRelease("1.0"));
    c.ReVersion("1.0");
    EXPECT_FALSE(c.IsRelease("1.0"));
    EXPECT_TRUE(c.IsRelease("1.1"));
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
