/*
 * Checks both formula entry points against their different failure rules: CalExpressionInt lets
 * errors out as exceptions, while PriceOfPurchase turns them into a price of 0 and a log line.
 */
#include "model/core/parser/CalExpression.h"

#include <gtest/gtest.h>

#include "model/core/Errors.h"
#include "model/core/Log.h"
#include "model/core/parser/ParserValue.h"

namespace Zentro::Glimmark::Model {
namespace {

TEST(CalExpressionIntTest, RoundsHalvesToEven) {
    struct Case {
        const char* formula;
        int32_t expected;
    };
    // The int32 edges are asymmetric: -2147483648.5 ties to the even -2147483648 and fits, while
    // 2147483647.5 ties to 2147483648 and is an error in the next test.
    for (const Case& c :
         {Case{"2.5", 2}, Case{"3.5", 4}, Case{"-2.5", -2}, Case{"-3.5", -4}, Case{"2.4999", 2}, Case{"3 * 10", 30},
          Case{"30*10+50", 350}, Case{"0 / 0", 0}, Case{"2 3", 0}, Case{"", 0}, Case{"2147483647", INT32_MAX},
          Case{"2147483647.4", INT32_MAX}, Case{"-2147483648", INT32_MIN}, Case{"-2147483648.5", INT32_MIN}}) {
        EXPECT_EQ(CalExpressionInt(c.formula), c.expected) << c.formula;
    }
}

TEST(CalExpressionIntTest, NonIntegerResultsAreErrors) {
    for (const char* formula :
         {"1 / 0", "-1 / 0", "2147483647.5", "-2147483649", "true", "1 < 2", "\"5\"", "99999999999999999999999"}) {
        EXPECT_THROW(CalExpressionInt(formula), InvalidOperationError) << formula;
    }
    // A name or an unclosed text throws from the parser itself, before ToInt32 sees a value, hence
    // the other exception type.
    EXPECT_THROW(CalExpressionInt("n * 10"), Varnocrest::Parser::ParserException);
    EXPECT_THROW(CalExpressionInt("\"open"), Varnocrest::Parser::ParserException);
}

int g_logLines = 0;
void CountLog(std::string_view) { ++g_logLines; }

TEST(PriceOfPurchaseTest, ReplacesTheVariableN) {
    EXPECT_EQ(PriceOfPurchase("n * 10", 3), 30);
    EXPECT_EQ(PriceOfPurchase("30*n+50", 2), 110);
    EXPECT_EQ(PriceOfPurchase("n*n - n", 12), 132);
    EXPECT_EQ(PriceOfPurchase("(n+1)/2", 2), 2);  // 1.5 rounds to even
}

TEST(PriceOfPurchaseTest, ReplacesEveryLetterN) {
    // A digit run next to the ordinal joins it: "2n" at 3 is 23, not 2 * 3 or no result.
    EXPECT_EQ(PriceOfPurchase("2n", 3), 23);
    EXPECT_EQ(PriceOfPurchase("nn", 12), 1212);
    // At 2 this reads 2 + 22.
    EXPECT_EQ(PriceOfPurchase("n + nn", 2), 24);
}

TEST(PriceOfPurchaseTest, FailingFormulaPricesAtZeroAndLogs) {
    SetLogSink(CountLog);
    g_logLines = 0;
    for (const char* formula : {"n / 0", "n +", "\"n", "x * n", "n < 2", "1.2.n", "Round(n)"})
        EXPECT_EQ(PriceOfPurchase(formula, 4), 0) << formula;
    // Unhooks the counter, so logging by later tests leaves it alone.
    SetLogSink(nullptr);
#if defined(GLIM_DEBUG_LOG)
    // One line for each of the seven formulas: a missing result is logged without throwing, a
    // failure in the catch block, so neither path logs twice.
    EXPECT_EQ(g_logLines, 7);
#endif
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
