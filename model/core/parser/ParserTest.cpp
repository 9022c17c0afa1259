/*
 * Tests the parser from text to value, from text to tokens and trees, and through the function
 * register. Tables of formulas feed parameterized suites for numbers, truth values and formulas
 * without a result, and CaseName turns each formula into its test name. Single tests cover errors,
 * long inputs built by Repeat, names, folding, printed trees, nested evaluation and threads. The
 * register is shared by the whole process, so tests that fill it check for missing functions
 * before registering them.
 */
#include "model/core/parser/Parser.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <map>
#include <numbers>
#include <ostream>
#include <string>
#include <thread>
#include <utility>

#include "model/core/Log.h"
#include "model/core/parser/Component.h"
#include "model/core/parser/ComponentTree.h"

namespace Varnocrest::Parser {
namespace {

// A readable test name from a formula, so a failing case can be found from the log: letters and
// digits stay, each other character becomes a word, and the case's index keeps names unique.
std::string CaseName(std::string_view formula, size_t index) {
    // Test names may hold only letters, digits and underscores, hence a word for each sign.
    // Formula "8 / 2 ^ 2" at index 0 becomes "0_8_over_2_pow_2".
    static const std::map<char, const char*> words = {
        {'+', "plus"},  {'-', "minus"}, {'*', "times"}, {'/', "over"},   {'^', "pow"},   {'%', "pct"},
        {'(', "open"},  {')', "close"}, {'[', "idx"},   {']', "end"},    {'<', "lt"},    {'>', "gt"},
        {'=', "eq"},    {'!', "not"},   {'&', "and"},   {'|', "or"},     {'.', "dot"},   {',', "comma"},
        {'"', "quote"}, {'?', "q"},     {'#', "hash"},  {'$', "dollar"}, {':', "colon"},
    };
    std::string name = std::to_string(index);
    bool word = true;  // the last piece was a word: the next needs a separator
    for (size_t i = 0; i < formula.size(); ++i) {
        const char c = formula[i];
        // The per mille sign takes three bytes in UTF-8. They are matched together, and i moves on
        // by two because the loop adds the third; near the end substr simply returns less.
        if (formula.substr(i, 3) == "\u2030") {
            name += "_permille";
            word = true;
            i += 2;
            continue;
        }
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            // A separator goes only between a word and what follows, so the digits of 350 stay
            // together.
            if (word) name += '_';
            name += c;
            word = false;
        } else if (auto it = words.find(c); it != words.end()) {
            name += '_';
            name += it->second;
            word = true;
        } else if (c != ' ') {
            name += "_x";  // any other byte
            word = true;
        }
        // Some cases are tens of thousands of characters long; the index at the front keeps the
        // shortened names apart.
        if (name.size() > 60) break;
    }
    return name;
}

struct NumberCase {
    const char* formula;
    double expected;
};

// GoogleTest finds this through the namespace of NumberCase and shows the formula in a failure
// instead of raw bytes.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.formula << " = " << c.expected; }

class NumberTest : public testing::TestWithParam<NumberCase> {};

std::string NumberName(const testing::TestParamInfo<NumberCase>& info) {
    return CaseName(info.param.formula, info.index);
}

TEST_P(NumberTest, Evaluates) {
    ParserValue value = Parser::Evaluate(GetParam().formula);
    // Must stop the test here: std::get on another kind would throw, and the index printed tells
    // which kind came back.
    ASSERT_TRUE(std::holds_alternative<double>(value)) << "index " << value.index();
    // Allows for a few units of rounding in the last place, and equal infinities still match.
    EXPECT_DOUBLE_EQ(std::get<double>(value), GetParam().expected);
}

// Each operator is a precedence level of its own, split at its rightmost occurrence.
INSTANTIATE_TEST_SUITE_P(Precedence, NumberTest,
                         testing::Values(NumberCase{"8 / 2 ^ 2", 16}, NumberCase{"2 ^ 6 / 2", 8},
                                         NumberCase{"2 ^ 3 ^ 2", 64}, NumberCase{"10 - 2 - 3", 5},
                                         NumberCase{"2 * 3 + 4 * 5", 26}, NumberCase{"7 % 3", 1},
                                         NumberCase{"-7 % 3", -1}, NumberCase{"20 / 4 / 5", 1},
                                         NumberCase{"7 * 5 % 3", 14}, NumberCase{"2 * 3 ^ 2", 18},
                                         NumberCase{"10 - 2 + 3", 11}, NumberCase{"30*10+50", 350},
                                         NumberCase{"(1 + 2) * 3", 9}, NumberCase{"2 * (3 + (4 - 1)) / 3", 4}),
                         NumberName);

// A sign binds tighter than a binary operator, so -2 ^ 2 is (-2) ^ 2 = 4. Signs may be stacked,
// where an odd count of minuses negates: ---5 is -5. After a value or bracket with nothing to its
// right, "%" divides by 100. A number may begin or end with its decimal point.
INSTANTIATE_TEST_SUITE_P(SignsAndPercent, NumberTest,
                         testing::Values(NumberCase{"50%", 0.5}, NumberCase{"200\u2030", 0.2}, NumberCase{"2 * 50%", 1},
                                         NumberCase{"(50)%", 0.5}, NumberCase{"- - 5", 5}, NumberCase{"---5", -5},
                                         NumberCase{"-2 ^ 2", 4}, NumberCase{"2 * -3", -6}, NumberCase{"2 * -(3)", -6},
                                         NumberCase{"- + 5", -5}, NumberCase{"+5", 5}, NumberCase{"-5%", -0.05},
                                         NumberCase{"-(50)%", -0.5}, NumberCase{"5 - -3", 8}, NumberCase{".5", 0.5},
                                         NumberCase{"3.", 3}),
                         NumberName);

// A text that reads as a number counts as one in arithmetic, blanks around it included: " 1.5e1 "
// * 2 is 30. Division by zero is not a fault but gives an infinity with the sign of the left side.
INSTANTIATE_TEST_SUITE_P(ConstantsAndTexts, NumberTest,
                         testing::Values(NumberCase{"pi", std::numbers::pi}, NumberCase{"2 * E", 2 * std::numbers::e},
                                         NumberCase{"\"3\" + 1", 4}, NumberCase{"\" 1.5e1 \" * 2", 30},
                                         NumberCase{"1 / 0", INFINITY}, NumberCase{"-1 / 0", -INFINITY}),
                         NumberName);

struct TruthCase {
    const char* formula;
    bool expected;
};

void PrintTo(const TruthCase& c, std::ostream* os) { *os << c.formula << " = " << (c.expected ? "true" : "false"); }

class TruthTest : public testing::TestWithParam<TruthCase> {};

std::string TruthName(const testing::TestParamInfo<TruthCase>& info) {
    return CaseName(info.param.formula, info.index);
}

TEST_P(TruthTest, Evaluates) {
    ParserValue value = Parser::Evaluate(GetParam().formula);
    // A formula that yields the number 1 must not pass as true, so the kind is checked before the
    // value.
    ASSERT_TRUE(std::holds_alternative<bool>(value)) << "index " << value.index();
    EXPECT_EQ(std::get<bool>(value), GetParam().expected);
}

// "<>" means the same as "!=", and "|" is exclusive or, so true | true is false. Equality accepts
// different kinds and calls them unequal, as in 1 == true or "1" == 1, whereas ordering needs both
// sides of one kind. Comparisons bind tighter than "&&", so 1 < 2 && 2 < 3 needs no brackets.
INSTANTIATE_TEST_SUITE_P(Logic, TruthTest,
                         testing::Values(TruthCase{"3 <> 4", true}, TruthCase{"3 != 4", true},
                                         TruthCase{"3 == 3", true}, TruthCase{"1 < 2 && 2 < 3", true},
                                         TruthCase{"1 < 2 && 3 < 2", false}, TruthCase{"false || true", true},
                                         TruthCase{"true | true", false}, TruthCase{"true | false", true},
                                         TruthCase{"! ! true", true}, TruthCase{"!true", false},
                                         TruthCase{"TRUE", true}, TruthCase{"2 >= 2", true}, TruthCase{"2 <= 1", false},
                                         TruthCase{"2 > 1", true}, TruthCase{"\"a\" < \"b\"", true},
                                         TruthCase{"false < true", true}, TruthCase{"1 == true", false},
                                         TruthCase{"\"1\" == 1", false}, TruthCase{"1 != true", true}),
                         TruthName);

// Within a text constant two quotes stand for one, and a pair with nothing between is the empty
// text, which is a value and not a missing result.
TEST(ParserTest, TextConstantUndoublesQuotes) {
    EXPECT_EQ(Parser::Evaluate(R"("say ""hi""")"), ParserValue(std::string(R"(say "hi")")));
    EXPECT_EQ(Parser::Evaluate(R"("")"), ParserValue(std::string()));
}

TEST(ParserTest, ZeroByZeroIsNaN) {
    ParserValue value = Parser::Evaluate("0 / 0");
    ASSERT_TRUE(std::holds_alternative<double>(value));
    // NaN is unequal even to itself, so comparing with an expected ParserValue could not succeed.
    EXPECT_TRUE(std::isnan(std::get<double>(value)));
}

// The parameter owns its text because the cases for the bounds are put together at run time.
class NoResultTest : public testing::TestWithParam<std::string> {};

std::string NoResultName(const testing::TestParamInfo<std::string>& info) { return CaseName(info.param, info.index); }

TEST_P(NoResultTest, HasNoResult) { EXPECT_TRUE(std::holds_alternative<std::monostate>(Parser::Evaluate(GetParam()))); }

// Formulas whose characters are fine but whose shape is not. In 50%-3 the "%" before a sign is
// read as a postfix, which leaves 50% and -3 side by side with no operator between them. A comma
// has a place only within a call or an index, and [1] needs a name in front.
INSTANTIATE_TEST_SUITE_P(Structure, NoResultTest,
                         testing::Values("2 3", "5 -", "(1, 1)", "(1,2)", "1 = 1", "1 & 2", "1 ? 2", "", "  ", "()",
                                         "(1", "1)", "(1]", "[1]", "2 * [1]", "-", "+", "!", "- -", "5 !!", "* 2",
                                         "50%-3", "(5)(6)", "(Sqrt(4))", "1e"),
                         NoResultName);

// One unsupported character spoils the whole formula, however readable its start. The last case is
// a byte that is not valid UTF-8 at all.
INSTANTIATE_TEST_SUITE_P(Characters, NoResultTest,
                         testing::Values("1 # 2", "\u03a9", "1 + caf\u00e9", "1\x01", "1 \xff"), NoResultName);

// Truth values and numbers never stand in for each other: 1 + true, !5 and 1 | 0 all fail. A text
// fails in arithmetic when it does not read as a number.
INSTANTIATE_TEST_SUITE_P(WrongKinds, NoResultTest,
                         testing::Values("1 + true", "\"abc\" * 2", "!5", "-true", "true && 1", "true < 1", "1 | 0",
                                         "(1 < 2)%"),
                         NoResultName);

// Bounds that keep any one call small: the text length and the bracket nesting.
INSTANTIATE_TEST_SUITE_P(Bounds, NoResultTest,
                         testing::Values(std::string(Parser::MaxFormulaLength, '1') + "+",
                                         std::string(4097, '(') + "1" + std::string(4097, ')'),
                                         std::string(4097, '[') + std::string(4097, ']')),
                         NoResultName);

// These faults throw rather than give no result, and the message is part of what is checked. The
// number .1. is reported as 0.1., with the zero put in front. In the second unterminated text the
// doubled quote counts as a quote inside it, so the text runs on to the end of the formula. The
// last two are readable but use names without a resolver.
TEST(ParserTest, UnreadableTextsAreErrors) {
    struct Case {
        const char* formula;
        const char* message;
    };
    for (const Case& c :
         {Case{"1.2.3", "Unable to Parse Value:1.2.3"}, Case{"2 * .1.", "Unable to Parse Value:0.1."},
          Case{"1 + \"abc", "Unable to read text constant:\"abc"},
          Case{"\"a\"\" + 1", "Unable to read text constant:\"a\"\" + 1"},
          Case{"n * 10", "Expression Contains Variables"}, Case{"a[1]", "Expression Contains Variables"}}) {
        try {
            Parser::Evaluate(c.formula);
            // Reached only if nothing was thrown; without it a formula that quietly evaluates
            // would pass.
            ADD_FAILURE() << c.formula << " did not throw";
        } catch (const ParserException& e) {
            EXPECT_STREQ(e.what(), c.message) << c.formula;
        }
    }
}

#if defined(GLIM_DEBUG_LOG)
// Holds a copy of the line, since a view need not stay valid after the sink returns.
std::string g_logged;
void CaptureLog(std::string_view line) { g_logged = line; }
#endif

TEST(ParserTest, UnsupportedCharacterIsLoggedWhole) {
#if defined(GLIM_DEBUG_LOG)
    Zentro::Glimmark::Model::SetLogSink(CaptureLog);
    // The euro sign takes several bytes, and the log has to show all of them. EXPECT lets the test
    // go on after a failure, so the sink is still reset below.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(Parser::Evaluate("1 + \u20ac")));
    Zentro::Glimmark::Model::SetLogSink(nullptr);
    EXPECT_EQ(g_logged, "Unsupported Character In Text: \u20ac");
#else
    GTEST_SKIP() << "debug log compiled out";
#endif
}

// Adds whole pieces while they fit, so the length is reached or just missed, never passed by a
// piece: Repeat("1", "+1", 6) gives "1+1+1". A first part longer than the length stays whole. The
// piece must not be empty, or the loop would not end.
std::string Repeat(std::string_view first, std::string_view piece, size_t length) {
    std::string text(first);
    while (text.size() + piece.size() <= length) text += piece;
    return text;
}

// Long but ordinary formulas evaluate: no pass recurses once per operator or bracket.
TEST(ParserTest, LongChainsAndDeepBracketsEvaluate) {
    // A length of 19999 holds the first 1 and 9999 pieces, so the sum is 10000; the next line adds
    // one more.
    EXPECT_EQ(Parser::Evaluate(Repeat("1", "+1", 2 * 10000 - 1)), ParserValue(10000.0));
    EXPECT_EQ(Parser::Evaluate(Repeat("1", "+1", 2 * 10000 - 1) + "+1"), ParserValue(10001.0));
    // Length 2003 leaves room for 1000 subtractions, and 100 - 1000 is -900. Grouping from the
    // right would give 100 instead.
    EXPECT_EQ(Parser::Evaluate(Repeat("100", "-1", 2 * 1000 + 3)), ParserValue(-900.0));
    EXPECT_EQ(Parser::Evaluate(std::string(1000, '(') + "5" + std::string(1000, ')')), ParserValue(5.0));
    // Exactly the deepest nesting allowed; the bound cases above show that one more level gives no
    // result.
    EXPECT_EQ(Parser::Evaluate(std::string(4096, '(') + "5" + std::string(4096, ')')), ParserValue(5.0));
    // Pairs of signs cancel before any tree is built.
    EXPECT_EQ(Parser::Evaluate(std::string(Parser::MaxFormulaLength - 1, '-') + "5"), ParserValue(-5.0));
    // Brackets inside a long chain, and a chain inside deep brackets.
    std::string mixed = std::string(1000, '(') + Repeat("2", "*1", 2001) + std::string(1000, ')');
    // The bracketed product is 2 and each round adds 1, which makes 1002.
    for (int i = 0; i < 1000; ++i) mixed += "+(1)";
    EXPECT_EQ(Parser::Evaluate(mixed), ParserValue(1002.0));
}

// Formulas at the length bound whose trees are tens of thousands deep: each evaluates, folds,
// prints and frees without exhausting the stack.
TEST(ParserTest, FormulasAtTheLengthBoundEvaluate) {
    const size_t max = Parser::MaxFormulaLength;
    auto one = [](std::string_view) { return ParserValue(1.0); };
    auto yes = [](std::string_view) { return ParserValue(true); };
    struct Case {
        std::string formula;
        ParserValue expected;
        bool truth;  // names are true rather than 1
    };
    // The expected values follow from how many pieces fit in 65536 characters. "1" takes 32767
    // times "+1", a sum of 32768. "x" takes 21845 times "+-x", so 1 - 21845 = -21844. Repeated
    // squaring overflows to infinity, and 8 divided by 100 again and again sinks to zero.
    const Case cases[] = {
        {Repeat("1", "+1", max), ParserValue(32768.0), false},
        {Repeat("x", "*x", max), ParserValue(1.0), false},
        {Repeat("2", "^2", max), ParserValue(INFINITY), false},
        {Repeat("", "!", max - 2) + "x", ParserValue(true), true},  // an even count of "!" cancels
        {Repeat("", "-!", max - 1) + "x", ParserValue(), true},     // "-" of a truth value
        {"(8)" + std::string(max - 3, '%'), ParserValue(0.0), false},
        {Repeat("", "f(", max / 3 * 2) + std::string(max / 3, ')'), ParserValue(), false},  // no function
        {Repeat("x", "+-x", max), ParserValue(-21844.0), false},
    };
    for (const Case& c : cases) {
        // Shows only the start of the formula, as the whole would flood the log.
        SCOPED_TRACE(c.formula.substr(0, 12));
        // Guards the table itself: a formula over the bound would give no result for a reason the
        // case does not mean to test.
        ASSERT_LE(c.formula.size(), max);
        // The two lambdas have different types, so each is wrapped to give the conditional one
        // common type.
        EXPECT_EQ(Parser::Evaluate(c.formula, c.truth ? VariableResolver(yes) : VariableResolver(one)), c.expected);
        ComponentPtr tree = Parser::GetComponentTree(c.formula);
        // A refused formula has no tree to print, such as the calls nested 21845 deep where 4096
        // levels are allowed.
        if (!tree) continue;
        EXPECT_FALSE(tree->Text().empty());
        // A name is listed once however often it occurs, and a tree folded to one value lists
        // none.
        EXPECT_LE(tree->Variables().size(), 1u);
    }
}

// Numbers out of range are not errors. 400 nines exceed the largest double and become infinity,
// while a fraction with 400 leading zeros becomes 0. The same holds when the exponent of a text is
// itself too large for an integer.
TEST(ParserTest, HugeAndTinyNumbersStayFinite) {
    EXPECT_EQ(Parser::Evaluate(std::string(400, '9')), ParserValue(INFINITY));
    EXPECT_EQ(Parser::Evaluate("0." + std::string(400, '0') + "1"), ParserValue(0.0));
    EXPECT_EQ(Parser::Evaluate("\"1e99999999999999999999\" * 1"), ParserValue(INFINITY));
    // Zero and negative zero compare equal, so this does not pin down the sign.
    EXPECT_EQ(Parser::Evaluate("\"-1e-99999\" * 1"), ParserValue(-0.0));
}

TEST(ParserTest, NamesResolveThroughCallback) {
    // The transparent comparison lets find take the string_view without building a string. The
    // text "7" is there to show that a resolved value converts like a constant: 3 * 10 + 7 is 37.
    std::map<std::string, ParserValue, std::less<>> names = {{"n", 3.0}, {"Flag", true}, {"s", std::string("7")}};
    auto resolve = [&](std::string_view name) {
        auto it = names.find(name);
        return it == names.end() ? ParserValue() : it->second;
    };
    EXPECT_EQ(Parser::Evaluate("n * 10 + s", resolve), ParserValue(37.0));
    EXPECT_EQ(Parser::Evaluate("!Flag", resolve), ParserValue(false));
    // The resolver answers an unknown name with an empty value, which arithmetic passes on as no
    // result.
    EXPECT_EQ(Parser::Evaluate("missing + 1", resolve), ParserValue());
    EXPECT_EQ(Parser::Evaluate("a[1]", resolve), ParserValue());  // "$INDEX" is never registered
    EXPECT_EQ(Parser::Evaluate("n n", resolve), ParserValue());
    EXPECT_EQ(Parser::Evaluate("x == y", resolve), ParserValue(true));  // no result on both sides
}

TEST(ParserTest, TreeFoldsConstantParts) {
    ComponentPtr tree = Parser::GetComponentTree("b + 2 * 3 - a * b + -(4)");
    ASSERT_TRUE(tree);
    // 2 * 3 is folded to 6 and the bracket with its sign to -4, while parts that hold a name stay
    // as they are. Blanks are not kept.
    EXPECT_EQ(tree->Text(), "b+6-a*b+-4");
    EXPECT_FALSE(tree->Constant());
    // Names come in order of first appearance, so b is first and is not repeated for its second
    // use.
    EXPECT_EQ(tree->Variables(), (std::vector<std::string>{"b", "a"}));

    ComponentPtr constant = Parser::GetComponentTree("(1 + 2) * 3");
    ASSERT_TRUE(constant);
    EXPECT_EQ(constant->Type(), ComponentType::Value);
    EXPECT_EQ(constant->Text(), "9");

    EXPECT_FALSE(Parser::GetComponentTree("2 3"));
}

TEST(ParserTest, UnfoldedTreeText) {
    struct Case {
        const char* formula;
        const char* text;
    };
    // The printed text is a normal form, not the input. A quote inside a text is doubled again,
    // true becomes True, empty arguments vanish, and an argument that is an expression gains
    // brackets: f(x, 1 + 2) prints as f(x,(1+2)). Brackets written in the formula stay.
    for (const Case& c :
         {Case{"x + 1", "x+1"}, Case{"-x %", "-x%"}, Case{"(x)% * 2", "(x)%*2"}, Case{"x ^ \"a\"\"b\"", "x^\"a\"\"b\""},
          Case{"f(x, 1 + 2)", "f(x,(1+2))"}, Case{"!true", "!True"}, Case{"0.25", "0.25"},
          Case{"a[1, x]", "$INDEX(a,1,x)"}, Case{"f()", "f()"}, Case{"f(,x,)", "f(x)"},
          Case{"2 * -x% ^ (y)", "2*-x%^(y)"}, Case{"!(x < 2) || y", "!(x<2)||y"}}) {
        std::vector<ComponentPtr> parts;
        ASSERT_TRUE(Parser::GetComponents(c.formula, parts)) << c.formula;
        // False keeps constant parts unfolded; otherwise 1 + 2 would show up as 3.
        ComponentPtr tree = Parser::GetComponentTree(std::move(parts), false);
        ASSERT_TRUE(tree) << c.formula;
        EXPECT_EQ(tree->Text(), c.text);
    }
}

TEST(ParserTest, TokenizerSettlesOperatorKinds) {
    using T = ComponentType;
    struct Case {
        const char* formula;
        std::vector<std::pair<T, std::string>> tokens;
    };
    // "%" is binary before a value or an opening bracket, and a postfix at the end or before a
    // sign: 5 % 2 against 5%-1. A minus or plus is a sign at the start and after an operator, an
    // opening bracket or a comma. Named constants are already values here, so Pi shows its digits.
    const Case cases[] = {
        {"5 % 2", {{T::Value, "5"}, {T::Binary, "%"}, {T::Value, "2"}}},
        {"5 %", {{T::Value, "5"}, {T::BackUnary, "%"}}},
        {"5 % (2)",
         {{T::Value, "5"}, {T::Binary, "%"}, {T::BracketOpen, "("}, {T::Value, "2"}, {T::BracketClose, ")"}}},
        {"5%-1", {{T::Value, "5"}, {T::BackUnary, "%"}, {T::Unary, "-"}, {T::Value, "1"}}},
        {"-1 - -x", {{T::Unary, "-"}, {T::Value, "1"}, {T::Binary, "-"}, {T::Unary, "-"}, {T::Variable, "x"}}},
        {"a<>b<=c", {{T::Variable, "a"}, {T::Binary, "!="}, {T::Variable, "b"}, {T::Binary, "<="}, {T::Variable, "c"}}},
        {"[+1,!x]",
         {{T::IndexerOpen, "["},
          {T::Unary, "+"},
          {T::Value, "1"},
          {T::Comma, ","},
          {T::Unary, "!"},
          {T::Variable, "x"},
          {T::IndexerClose, "]"}}},
        {"2\u2030 =", {{T::Value, "2"}, {T::BackUnary, "\u2030"}, {T::Binary, "="}}},
        {"_a1 Pi false", {{T::Variable, "_a1"}, {T::Value, "3.141592653589793"}, {T::Value, "False"}}},
    };
    for (const Case& c : cases) {
        std::optional<std::vector<ComponentPtr>> tokens = Parser::GetRawComponents(c.formula);
        ASSERT_TRUE(tokens) << c.formula;
        std::vector<std::pair<T, std::string>> actual;
        // Type and text are gathered first, so one comparison covers count, order and content of
        // the tokens.
        for (const ComponentPtr& token : *tokens) actual.emplace_back(token->Type(), token->Text());
        EXPECT_EQ(actual, c.tokens) << c.formula;
    }
    EXPECT_FALSE(Parser::GetRawComponents("1 # 2"));
    Implementation::Component percent(T::Binary, "%");
    EXPECT_EQ(percent.ToString(), "Binary\t%");
}

// The components of a formula build the same tree as its text, folded or not.
TEST(ParserTest, TreeFromComponentsEvaluatesLikeTheText) {
    // Only x is a number; the other name used, y, has to be a truth value for "&&".
    auto resolve = [](std::string_view name) { return name == "x" ? ParserValue(1.5) : ParserValue(true); };
    for (const char* formula : {"2 * (x + 1) ^ 2", "-x% * 3", "y && !(x < 1)", "(1 + 2) * x", "\"a\" == \"a\""}) {
        std::vector<ComponentPtr> parts;
        ASSERT_TRUE(Parser::GetComponents(formula, parts)) << formula;
        ComponentPtr tree = Parser::GetComponentTree(std::move(parts));
        ASSERT_TRUE(tree) << formula;
        // The tree built here is folded and the text is evaluated unfolded, so equal results also
        // show that folding changes no value.
        EXPECT_EQ(tree->Evaluate(resolve), Parser::Evaluate(formula, resolve)) << formula;
    }
    // Loose tokens are no tree: brackets only come grouped.
    std::optional<std::vector<ComponentPtr>> raw = Parser::GetRawComponents("(1)");
    ASSERT_TRUE(raw);
    EXPECT_FALSE(Parser::GetComponentTree(std::move(*raw)));
    EXPECT_FALSE(Parser::GetComponentTree(std::vector<ComponentPtr>{}));
}

TEST(ParserTest, IndexerBecomesIndexCall) {
    std::vector<ComponentPtr> parts;
    ASSERT_TRUE(Parser::GetComponents("a[1 + 1, 2]", parts));
    ASSERT_EQ(parts.size(), 1u);
    // A cast to a reference throws if the part is not a call, so the lines below never work on a
    // null.
    const auto& call = dynamic_cast<const IExpression&>(*parts[0]);
    EXPECT_EQ(call.FunctionName(), "$INDEX");
    // The indexed name comes first, followed by the two indices.
    ASSERT_EQ(call.Params().size(), 3u);
    EXPECT_EQ(call.Params()[0]->Type(), ComponentType::Variable);
    // The sum was written without brackets, yet as an argument it arrives as a bracket group.
    EXPECT_EQ(call.Params()[1]->Type(), ComponentType::Bracket);
}

// The register is process-wide; only these tests fill it, with names no other test relies on
// (apart from Sqrt, checked before it is registered).
TEST(FunctionRegisterTest, CustomFunctionsByTrimmedUpperCaseName) {
    // Has to come before the registration below, which nothing undoes.
    EXPECT_EQ(Parser::GetFunctions("Twice"), nullptr);
    Parser::SetFunction("  twice ",
                        [](const std::vector<ParserValue>& args) -> ParserValue { return 2 * ToNumber(args.at(0)); });
    // One argument is passed and at(5) throws, which the evaluation turns into no result.
    Parser::SetFunction("Fails", [](const std::vector<ParserValue>& args) -> ParserValue { return args.at(5); });
    EXPECT_NE(Parser::GetFunctions("TWICE"), nullptr);
    EXPECT_EQ(Parser::GetFunctions(""), nullptr);
    EXPECT_EQ(Parser::Evaluate("Twice(4) + 1"), ParserValue(9.0));
    EXPECT_EQ(Parser::Evaluate("twice(1 + 2)"), ParserValue(6.0));
    EXPECT_EQ(Parser::Evaluate("Fails(1)"), ParserValue());
    EXPECT_EQ(Parser::Evaluate("Twice(n)", [](std::string_view) { return ParserValue(5.0); }), ParserValue(10.0));
}

// A function or a resolver may evaluate formulas of its own while the outer one is being evaluated:
// the inner ones must not reuse the outer one's working memory.
TEST(FunctionRegisterTest, FormulasEvaluateInsideFunctionsAndResolvers) {
    // Inner(3) evaluates "3*1*1..." times 2, which is 6. Its text of 203 characters is longer than
    // the outer formula's 116, so shared buffers would be overwritten while still in use.
    Parser::SetFunction("Inner", [](const std::vector<ParserValue>& args) -> ParserValue {
        return Parser::Evaluate(Repeat(ToText(args.at(0)), "*1", 200) + " * 2");
    });
    auto resolve = [](std::string_view name) {
        // Here a gives 3 and b is fifty fives, 250.
        return Parser::Evaluate(name == "a" ? "1 + 2" : Repeat("5", "+5", 99));
    };
    // The start is 16 characters long, so 50 pieces of "+1" fit, and the total is 6 + 750 + 50 =
    // 806.
    const std::string outer = Repeat("Inner(3) + a * b", "+1", 116);
    EXPECT_EQ(Parser::Evaluate(outer, resolve), ParserValue(6.0 + 3 * 250 + 50));
}

// Each thread has working memory of its own.
TEST(ParserTest, ThreadsEvaluateAtOnce) {
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    for (int t = 1; t <= 4; ++t) {
        threads.emplace_back([t, &wrong] {
            const std::string formula = Repeat(std::to_string(t), "+" + std::to_string(t), 400);
            // The formula has 399 characters, the first digit and 199 pieces of two, so the sum is
            // 200 times t. This count relies on t having one digit.
            const double expected = t * static_cast<double>(1 + (formula.size() - 1) / 2);
            // Threads only count mismatches, and the single check follows once all are joined.
            for (int k = 0; k < 200; ++k)
                if (Parser::Evaluate(formula) != ParserValue(expected)) ++wrong;
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(wrong, 0);
}

TEST(FunctionRegisterTest, MathFunctions) {
    // Shows that an unregistered function gives no result, so it must precede the registration.
    EXPECT_EQ(Parser::Evaluate("Sqrt(4)"), ParserValue());
    Parser::RegisterMathFunctions();
    // Round sends ties to the even digit, 2.5 to 2 and 3.5 to 4, and drops the fraction of its
    // digit count, so 2.9 means 2. The rounding functions add up to 2 + 1 - 1 = 2. Results are
    // compared exactly, without tolerance.
    for (const NumberCase& c : {NumberCase{"Sqrt(4)", 2}, NumberCase{"ABS(-3)", 3}, NumberCase{"Pow(2, 10)", 1024},
                                NumberCase{"Atan2(1, 1) * 4", std::numbers::pi}, NumberCase{"Log(e)", 1},
                                NumberCase{"Ceiling(1.2) + Floor(1.8) + Truncate(-1.5)", 2},
                                NumberCase{"Round(2.5, 0)", 2}, NumberCase{"Round(3.5, 0)", 4},
                                NumberCase{"Round(1.25, 1)", 1.2}, NumberCase{"Round(1234.5678, 2.9)", 1234.57},
                                NumberCase{"If(1 < 2, 10, 20)", 10}, NumberCase{"If(false, 10, 20 + 1)", 21}}) {
        EXPECT_EQ(Parser::Evaluate(c.formula), ParserValue(c.expected)) << c.formula;
    }
    // No result comes from a digit count of 16 or -1, a condition that is not a truth value, or a
    // wrong number of arguments.
    for (const char* formula : {"Round(1, 16)", "Round(1, -1)", "Round(1)", "If(1, 2, 3)", "Sqrt(1, 2)"})
        EXPECT_EQ(Parser::Evaluate(formula), ParserValue()) << formula;
}

}  // namespace
}  // namespace Varnocrest::Parser
