#include "model/core/parser/PriceFormulaCache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "model/core/Log.h"
#include "model/core/parser/CalExpression.h"
#include "model/core/parser/ParserValue.h"

namespace Zentro::Glimmark::Model {
namespace {

using Varnocrest::Parser::ParserValue;

// The price as the text rule gives it: every n written as the ordinal's digits, then parsed.
int32_t PriceAsWritten(std::string_view formula, int32_t ordinal) {
    std::string text;
    for (char c : formula) {
        if (c == 'n')
            text += std::to_string(ordinal);
        else
            text += c;
    }
    try {
        return CalExpressionInt(text);
    } catch (const std::exception&) {
        return 0;
    }
}

double EvaluateAt(const PriceFormulaCache::Tree& tree, double n) {
    return std::get<double>(tree->Evaluate([n](std::string_view) { return ParserValue(n); }));
}

TEST(PriceFormulaCacheTest, OnlyTextsWhoseLettersNStandAloneAreParsedOnce) {
    struct Case {
        const char* formula;
        bool reusable;
        bool cached;
    };
    PriceFormulaCache cache;
    for (const Case& c : {
             Case{"n*10+50", true, true},
             Case{" n * 10 ", true, true},
             Case{"(n+1)/2", true, true},
             Case{"n", true, true},
             Case{"50", true, true},
             Case{"-n%*pi+n", true, true},
             Case{"n>2==true", true, true},
             // Digits written beside a number or a name join it.
             Case{"2n", false, false},
             Case{"nn", false, false},
             Case{"n2", false, false},
             Case{"n.5", false, false},
             Case{".n", false, false},
             Case{"n_", false, false},
             Case{"min(n,3)", false, false},
             Case{"Round(n)", false, false},
             // An n inside a text constant is written out too.
             Case{"\"n\"+1", false, false},
             // Nothing the parser refuses, so it is refused (and logged) once, as written.
             Case{"n#", false, false},
             Case{"n\xE2\x80\xB0", false, false},
             // Other names, calls and indexers keep their own rules.
             Case{"x*n", true, false},
             Case{"N*10", true, false},
             Case{"Max(n,3)", true, false},
             Case{"n(2)", true, false},
             Case{"n [1]", true, false},
             // Formulas that cannot be read are written out and fail as written.
             Case{"n +", true, false},
             Case{"1.2.3+n", true, false},
         }) {
        EXPECT_EQ(PriceFormulaCache::Reusable(c.formula), c.reusable) << c.formula;
        EXPECT_EQ(cache.Find(c.formula) != nullptr, c.cached) << c.formula;
    }
    EXPECT_FALSE(PriceFormulaCache::Reusable("n+" + std::string(PriceFormulaCache::MaxTextLength, '1')));
}

TEST(PriceFormulaCacheTest, KeepsTheMostRecentlyUsedTextsUpToItsBound) {
    PriceFormulaCache cache(3);
    const PriceFormulaCache::Tree a = cache.Find("n+1");
    const PriceFormulaCache::Tree b = cache.Find("n+2");
    ASSERT_TRUE(a && b && cache.Find("n+3"));
    EXPECT_EQ(cache.Find("n+1"), a);  // now the most recent: "n+2" is the oldest
    ASSERT_TRUE(cache.Find("n+4"));
    EXPECT_EQ(cache.size(), 3u);

    EXPECT_EQ(cache.Find("n+1"), a);
    const PriceFormulaCache::Tree again = cache.Find("n+2");
    EXPECT_NE(again, b);  // parsed anew; "n+3" left for it
    EXPECT_EQ(cache.size(), 3u);
    // A tree in use outlives its eviction, with the text it views.
    EXPECT_EQ(EvaluateAt(b, 5), 7);
    EXPECT_EQ(EvaluateAt(again, 5), 7);
}

TEST(PriceFormulaCacheTest, ParsedAndWrittenPricesAreEqual) {
    SetLogSink([](std::string_view) {});
    const char* formulas[] = {"n*10+50", "n*n+100", "(n+1)*5", "n*2-1",  "(n*3+7)/2", "100-n",  "n*n*n",    "n+1",
                              "n%",      "n%%",     "5%n",     "n%3",    "-n",        "--n",    "- -n",     "-+-n",
                              "!!n",     "!n",      "2^-n",    "-n^2",   "10-n*2",    "2*-n",   "n/0",      "n/n",
                              "n==3",    "n>2",     "n*pi",    "n+true", "((n))*2",   "n 2",    "(n,1)",    "n*.5",
                              "n*1e3",   "1.5*n",   "n % 7",   "n^0.5",  "",          "n*10+ ", "n<>3+n*2", "2n",
                              "nn",      "n2",      "Round(n)"};
    // Negative ordinals are written out: their minus sign can join the operator before it.
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
    const int32_t ordinals[] = {0, 1, 2, 3, 9, 10, 12, 99, 1000, 46341, kMax, -1, -3, kMin};
    for (const char* formula : formulas)
        for (int32_t ordinal : ordinals)
            EXPECT_EQ(PriceOfPurchase(formula, ordinal), PriceAsWritten(formula, ordinal))
                << formula << " at " << ordinal;
    SetLogSink(nullptr);
}

// Under the sanitizers: threads pricing at once while the shared cache evicts the texts others hold.
TEST(PriceFormulaCacheTest, ThreadsPriceAtOnce) {
    constexpr int kTexts = static_cast<int>(PriceFormulaCache::DefaultCapacity) + 64;
    constexpr int kThreads = 6;
    std::vector<int> wrong(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &wrong] {
            for (int round = 0; round < 3; ++round) {
                for (int i = 0; i < kTexts; ++i) {
                    const int text = (i * (t + 1) + round) % kTexts;  // each thread in its own order
                    const int32_t ordinal = i % 7 + 1;
                    const int32_t price = PriceOfPurchase("n*" + std::to_string(text) + "+1", ordinal);
                    if (price != ordinal * text + 1) ++wrong[static_cast<size_t>(t)];
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(wrong[static_cast<size_t>(t)], 0) << "thread " << t;
    EXPECT_LE(PriceFormulaCache::Shared().size(), PriceFormulaCache::DefaultCapacity);
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
