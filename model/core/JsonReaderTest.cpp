/*
 * Runs the pull reader over short JSON texts and compares the tokens, errors and positions it
 * yields with expected text. Tokens and ErrorOf both drive Read until it returns false: Tokens
 * joins what Describe makes of each token, while ErrorOf keeps the message of a thrown
 * JsonException. Table tests feed many texts through these two helpers. Tests about state between
 * reads, such as settings, accessors, string lifetime or end of input, step a reader by hand,
 * because there the order of calls is what is checked.
 */
#include "model/core/JsonReader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "model/core/Errors.h"

namespace Zentro::Glimmark::Model {
namespace {

// One token as short text: "{", "name:a", "int:1", "ulong:18446744073709551615", ...
std::string Describe(const JsonReader& reader) {
    // An accessor throws when the token is of another kind, so the value is fetched only inside
    // the case that matches it.
    switch (reader.Token()) {
        case JsonToken::ObjectStart: return "{";
        case JsonToken::ObjectEnd: return "}";
        case JsonToken::ArrayStart: return "[";
        case JsonToken::ArrayEnd: return "]";
        case JsonToken::PropertyName: return "name:" + std::string(reader.StringValue());
        case JsonToken::String: return "str:" + std::string(reader.StringValue());
        case JsonToken::Int: return "int:" + std::to_string(reader.IntValue());
        case JsonToken::Long:
            // Both kinds arrive as Long. LongValue throws on a value beyond the signed range and
            // ULongValue on one within it, so the flag has to be asked first.
            return reader.LongIsUnsigned() ? "ulong:" + std::to_string(reader.ULongValue())
                                           : "long:" + std::to_string(reader.LongValue());
        case JsonToken::Single: return "single:" + reader.ValueText();
        case JsonToken::Double: return "double:" + reader.ValueText();
        case JsonToken::Boolean: return reader.BoolValue() ? "true" : "false";
        case JsonToken::Null: return "null";
        case JsonToken::None: break;
    }
    return "none";
}

// Every token of the text, space separated.
std::string Tokens(std::string_view text, bool simpleList = false) {
    JsonReader reader(text);
    reader.SwitchSimpleList(simpleList);
    std::string out;
    // A JsonException is not caught here: a text expected to read cleanly fails its test by
    // throwing. Describe copies string values, so nothing in the result points into the reader
    // after the next Read.
    while (reader.Read()) {
        if (!out.empty()) out += ' ';
        out += Describe(reader);
    }
    return out;
}

// The message the reader fails with, or "" when it reads to the end.
std::string ErrorOf(JsonReader& reader) {
    // Only JsonException counts as a reading error. Another exception type passes through and
    // fails the test instead of being taken for a message.
    try {
        while (reader.Read()) {}
    } catch (const JsonException& e) {
        return e.what();
    }
    return "";
}

// The switch has to be set before the first Read, as it matters at the first symbol of an object.
std::string ErrorOf(std::string_view text, bool simpleList = false) {
    JsonReader reader(text);
    reader.SwitchSimpleList(simpleList);
    return ErrorOf(reader);
}

// The symbol is a character code or a ParserToken number: '/' gives "Invalid token '47' in input
// string", while a misplaced number gives 65537 whatever its digits are.
std::string InvalidToken(int symbol) { return "Invalid token '" + std::to_string(symbol) + "' in input string"; }
// Expected when the input ends inside an open container, string, number, literal or comment, where
// there is no symbol to name.
const std::string kNotJson = "Input doesn't evaluate to proper JSON text";

struct Case {
    std::string_view text;
    std::string expected;
};

TEST(JsonReaderTest, NumberKindFollowsTextAndRange) {
    // A whole number takes the narrowest kind that holds it: 2147483647 is an Int, 2147483648 a
    // Long, 9223372036854775808 an unsigned Long. Past 18446744073709551615, or below
    // -9223372036854775808, it reads as Int 0 without an error. A fraction or exponent gives a
    // Single up to 3.4028235e38 and a Double beyond that or for a tiny 1E-50; 1e400, too large for
    // a Double, also becomes Int 0.
    const Case cases[] = {
        {"[1, 2.5, 3e2, 3000000000, 18446744073709551615, 99999999999999999999999]",
         "[ int:1 single:2.5 single:300 long:3000000000 ulong:18446744073709551615 int:0 ]"},
        {"[1e40, 1E-50, 1e400, 3.4028235e38, 3.4028236e38]",
         "[ double:1e+40 double:1e-50 int:0 single:3.4028235e+38 double:3.4028236e+38 ]"},
        {"[2147483647, 2147483648, -2147483648, -2147483649]",
         "[ int:2147483647 long:2147483648 int:-2147483648 long:-2147483649 ]"},
        {"[9223372036854775807, 9223372036854775808, -9223372036854775808, -9223372036854775809]",
         "[ long:9223372036854775807 ulong:9223372036854775808 long:-9223372036854775808 int:0 ]"},
        {"[18446744073709551616, -0, 0, -0.0, 0.5E+1, 1.0]", "[ int:0 int:0 int:0 single:-0 single:5 single:1 ]"},
        // Short decimals and longer ones round alike.
        {"[0.1, -12.35, 0.0000001, 1234567.0, 12345678.5, 16777217.0]",
         "[ single:0.1 single:-12.35 single:1e-07 single:1234567 single:12345678 single:16777216 ]"},
    };
    for (const Case& c : cases) EXPECT_EQ(Tokens(c.text), c.expected) << c.text;
}

TEST(JsonReaderTest, ReadsRfcTexts) {
    EXPECT_EQ(Tokens(" {\"a\" : [ true , false , null , {} , [] , \"\" ] ,\r\n\t\"b\":{\"c\":-1.5e-3}} "),
              "{ name:a [ true false null { } [ ] str: ] name:b { name:c single:-0.0015 } }");
    // An empty member name is legal and prints as "name:" with nothing after the colon.
    EXPECT_EQ(Tokens("[[[]],[{\"\":0}]]"), "[ [ [ ] ] [ { name: int:0 } ] ]");
    EXPECT_EQ(Tokens("[\"caf\xC3\xA9 \xE4\xB8\xAD\"]"), "[ str:caf\xC3\xA9 \xE4\xB8\xAD ]");
}

TEST(JsonReaderTest, CommentsAndSingleQuotesReadLikePlainJson) {
    // The token list of the plain text is the yardstick: comments and single quotes must leave no
    // trace in the tokens.
    const std::string plain = Tokens(R"({"a":"x","b":[1,2]})");
    EXPECT_EQ(Tokens(R"({'a':'x','b':[1,2]} // done)"), plain);
    EXPECT_EQ(Tokens("/* lead */ { // line\n\"a\" /**/: 'x' , \"b\":[1/*x*/,2]}\n// tail"), plain);
    EXPECT_EQ(Tokens(R"(['say "hi"', "it's"])"), R"([ str:say "hi" str:it's ])");
}

TEST(JsonReaderTest, SettingsTurnDialectOff) {
    JsonReader comments("[1 // c\n]");
    EXPECT_TRUE(comments.AllowComments());
    // With comments off, the slash is itself the symbol that fails, so the error names '/' and not
    // the text behind it.
    comments.AllowComments(false);
    EXPECT_EQ(ErrorOf(comments), InvalidToken('/'));

    JsonReader quotes("['a']");
    EXPECT_TRUE(quotes.AllowSingleQuotedStrings());
    quotes.AllowSingleQuotedStrings(false);
    EXPECT_EQ(ErrorOf(quotes), InvalidToken('\''));

    EXPECT_TRUE(JsonReader("{}").SkipNonMembers());
}

TEST(JsonReaderTest, BareValueObjects) {
    // A comma before the closing brace is accepted among bare values and adds no token; the same
    // comma after a member or in an array is an error.
    EXPECT_EQ(Tokens("{1,2,}"), "{ int:1 int:2 }");
    EXPECT_EQ(Tokens("[{\"a\":1},{2,null,true,\"s\",[3],{}}]"),
              "[ { name:a int:1 } { int:2 null true str:s [ int:3 ] { } } ]");
    // The same text read both ways: with the switch on, "x" is a value and the comma separates;
    // with it off, "x" is a member name and the comma stands where a colon must be.
    EXPECT_EQ(Tokens("{\"x\",1}", true), "{ str:x int:1 }");
    EXPECT_EQ(ErrorOf("{\"x\",1}"), InvalidToken(','));
    // On, a string opening an object is still a member name when a colon follows it.
    EXPECT_EQ(Tokens("[{\"a\" /* c */ :1},{\"b\" , 2}]", true), "[ { name:a int:1 } { str:b int:2 } ]");
}

TEST(JsonReaderTest, ParseSwitchStaysAsSet) {
    JsonReader reader("[{\"a\":1},{\"b\",2}]");
    std::string out;
    while (reader.Read()) {
        out += Describe(reader) + ' ';
        // The switch changes in mid-text, after the first object has closed. "a" was therefore
        // read as a name, while "b", which opens the next object, comes out as a string.
        if (reader.Token() == JsonToken::ObjectEnd) reader.SwitchSimpleList(true);
    }
    EXPECT_EQ(out, "[ { name:a int:1 } { str:b int:2 } ] ");
}

TEST(JsonReaderTest, RefusesMalformedTexts) {
    // The expected symbol shows where the reader gave up. In "[01]" the 0 is a complete number, so
    // the 1 is a second number where a comma or bracket is due: 65537. In "[tru]" the literal
    // breaks at the bracket, so the bracket is named. The two bytes C3 A9 are decoded first and
    // reported as the single code 0xE9.
    const Case cases[] = {
        // Only an object or an array at the top.
        {"5", InvalidToken(65537)},
        {"\"x\"", InvalidToken('"')},
        {"true", InvalidToken(65538)},
        // A member needs a value; trailing commas only among bare values.
        {"{\"a\":}", InvalidToken('}')},
        {"{\"a\":1,\"b\":}", InvalidToken('}')},
        {"{\"a\":1,}", InvalidToken('}')},
        {"[1,]", InvalidToken(']')},
        {"[,1]", InvalidToken(',')},
        {"[1,}", InvalidToken('}')},
        {"[1}", InvalidToken('}')},
        {"{1]", InvalidToken(']')},
        {"{[1]}", InvalidToken('[')},
        {"{\"a\" 1}", InvalidToken(65537)},
        {"{\"a\":1 \"b\":2}", InvalidToken('"')},
        {"{1:2}", InvalidToken(':')},
        {"[\"a\":1]", InvalidToken(':')},
        {"{1,\"a\":2}", InvalidToken(':')},
        {"[01]", InvalidToken(65537)},
        // Characters that begin no token, also inside a number or literal.
        {"[x]", InvalidToken('x')},
        {"[\xC3\xA9]", InvalidToken(0xE9)},
        {"[tru]", InvalidToken(']')},
        {"[1.]", InvalidToken(']')},
        {"[-a]", InvalidToken('a')},
        {"[1e+]", InvalidToken(']')},
        {"[+1]", InvalidToken('+')},
        {"[1 / 2]", InvalidToken('/')},
        {"[\"\\u12G4\"]", InvalidToken('G')},
        {"[\"\\u12\"]", InvalidToken('"')},
        // Truncated texts.
        {"[", kNotJson},
        {"[1", kNotJson},
        {"{\"a\":1,", kNotJson},
        {"{\"a\"", kNotJson},
        {"[\"abc", kNotJson},
        {"[\"ab\\", kNotJson},
        {"[\"\\u12", kNotJson},
        {"[1 /* note", kNotJson},
        {"[1 /", kNotJson},
        {"[-", kNotJson},
        {"[1.5e", kNotJson},
        {"[nul", kNotJson},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.text), c.expected) << c.text;
}

TEST(JsonReaderTest, NestingDeeperThanOneHundredFails) {
    // Builds depth openers, a 1 and as many closers: nested(2, "[", "]") gives "[[1]]".
    const auto nested = [](int depth, std::string_view open, std::string_view close) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += open;
        text += "1";
        for (int i = 0; i < depth; ++i) text += close;
        return text;
    };
    // 101 open containers: the innermost has depth 100.
    EXPECT_EQ(ErrorOf(nested(101, "[", "]")), "");
    EXPECT_EQ(ErrorOf(nested(101, "{\"a\":", "}")), "");
    const std::string tooDeep = "Max allowed object depth reached while reading";
    EXPECT_EQ(ErrorOf(nested(102, "[", "]")), tooDeep);
    EXPECT_EQ(ErrorOf(nested(102, "{\"a\":", "}")), tooDeep);
    // No bracket is ever closed, yet the depth error is expected and not the one for truncated
    // input: the limit stops the reader long before the text ends.
    EXPECT_EQ(ErrorOf(std::string(1'000'000, '[')), tooDeep);
}

TEST(JsonReaderTest, ResolvesEscapes) {
    // An unknown escape becomes one '?', even when the escaped character takes two bytes. A
    // surrogate pair joins into one code point: D83D and DE00 give 0x10000 + 0x3D * 0x400 + 0x200
    // = 0x1F600, four bytes in UTF-8. A surrogate without its partner becomes U+FFFD, the bytes EF
    // BF BD, and the text after it is kept. The "A" stands in a literal of its own because \xBD
    // would otherwise take it as a further hex digit.
    const Case cases[] = {
        {R"(["\"\\\/\b\f\n\r\t\'"])", "\"\\/\b\f\n\r\t'"},
        {R"(["a\qb\é\z"])", "a?b??"},
        {R"(["\u0041\u00e9\u4E2D"])", "A\xC3\xA9\xE4\xB8\xAD"},
        {R"(["\uD83D\uDE00"])", "\xF0\x9F\x98\x80"},
        {R"(["\uD83Dx\uDE00"])", "\xEF\xBF\xBDx\xEF\xBF\xBD"},
        {R"(["\uD83D\u0041"])",
         "\xEF\xBF\xBD"
         "A"},
        {R"(["\uD83D"])", "\xEF\xBF\xBD"},
        {R"(["\u0000"])", std::string(1, '\0')},
        {"[\"raw\x01\ttab\"]", "raw\x01\ttab"},
        {R"(['it\'s'])", "it's"},
    };
    for (const Case& c : cases) {
        JsonReader reader(c.text);
        // Takes the opening bracket; the next Read yields the string under test.
        reader.Read();
        ASSERT_TRUE(reader.Read()) << c.text;
        EXPECT_EQ(reader.StringValue(), c.expected) << c.text;
    }
}

TEST(JsonReaderTest, FindsQuotesAndEscapesAtEveryOffset) {
    // Strings are scanned in blocks of eight bytes; put the interesting byte at every position.
    for (size_t length = 0; length < 20; ++length) {
        // Even lengths use a byte with its high bit set, so a block scan that mishandles such
        // bytes would show up too. Alone that byte is not valid UTF-8, and the reader is expected
        // to hand it through unchanged.
        const std::string run(length, length % 2 ? 'a' : '\xE9');
        // For length 1 the text is ["a\"a", 'a']: the escaped quote sits at offset 1 of the first
        // string, and the closing quotes move along with the length.
        const std::string text = "[\"" + run + "\\\"" + run + "\", '" + run + "']";
        JsonReader reader(text);
        reader.Read();
        ASSERT_TRUE(reader.Read());
        EXPECT_EQ(reader.StringValue(), run + '"' + run) << length;
        ASSERT_TRUE(reader.Read());
        EXPECT_EQ(reader.StringValue(), run) << length;
    }
}

TEST(JsonReaderTest, StringValueHoldsUntilNextRead) {
    // Escaped strings share one buffer, plain ones point into the text.
    JsonReader reader(R"({"k\n1":"v\t1","k2":"v2","k\"3":"v\\3"})");
    std::string out;
    while (reader.Read()) {
        if (reader.Token() == JsonToken::PropertyName || reader.Token() == JsonToken::String) {
            // The copy is made before the next Read, which may overwrite the shared buffer. Names
            // and values with and without escapes alternate so that a stale view would be noticed.
            out += std::string(reader.StringValue()) + '|';
        }
    }
    EXPECT_EQ(out, "k\n1|v\t1|k2|v2|k\"3|v\\3|");
}

TEST(JsonReaderTest, ReadsTextAfterTextAndStopsAtTheEnd) {
    JsonReader reader(" [1] {\"a\":2}\n// end\n");
    std::string out;
    while (reader.Read()) out += Describe(reader) + (reader.EndOfJson() ? "." : " ");
    // The dot marks EndOfJson, which is set on the token closing the outermost container and
    // cleared by the next Read. Each of the two texts thus ends in its own dot.
    EXPECT_EQ(out, "[ int:1 ].{ name:a int:2 }.");
    EXPECT_TRUE(reader.EndOfInput());
    EXPECT_FALSE(reader.Read());
    EXPECT_FALSE(reader.Read());

    JsonReader last("[7]");
    ASSERT_TRUE(last.Read());
    ASSERT_TRUE(last.Read());
    ASSERT_TRUE(last.Read());
    EXPECT_TRUE(last.EndOfInput());  // known as soon as the last token is read
    EXPECT_FALSE(last.Read());

    // Input without a token is not an error: the first Read returns false, whereas a lone "["
    // throws.
    for (std::string_view empty : {"", "  \n", "/* nothing */"}) {
        JsonReader reader(empty);
        EXPECT_FALSE(reader.Read()) << empty;
        EXPECT_TRUE(reader.EndOfInput());
    }
}

TEST(JsonReaderTest, TellsWhetherTextFollowsTheFirstValue) {
    struct Case {
        std::string_view text;
        bool atEnd;
    };
    // The last text has an explicit length of 12, eleven characters plus a zero byte; without it
    // the view would stop before the zero. That byte counts as following text, as does a comment
    // that is never closed.
    const Case cases[] = {
        {R"({"state":1})", true},
        {"{\"state\":1} \r\n\t", true},
        {R"({"state":1} /* c */ // d)", true},
        {R"({"state":1} x)", false},
        {R"({"state":1}{"state":2})", false},
        {R"({"state":1} /* open)", false},
        {std::string_view("{\"state\":1}\0", 12), false},
    };
    for (const Case& c : cases) {
        JsonReader reader(c.text);
        // Stops on the closing brace. One more Read would start on the text behind it, and
        // AtEndOfText would then answer for a later place.
        while (reader.Read() && !reader.EndOfJson()) {}
        ASSERT_TRUE(reader.EndOfJson()) << c.text;
        EXPECT_EQ(reader.AtEndOfText(), c.atEnd) << c.text;
    }
}

TEST(JsonReaderTest, NeverRepeatsATokenAfterAnError) {
    JsonReader reader("[1 x 2]");
    // These two reads take "[" and 1, so the third one meets the x. The 2 behind it must never
    // come out.
    reader.Read();
    reader.Read();
    EXPECT_THROW(reader.Read(), JsonException);
    EXPECT_FALSE(reader.Read());
    EXPECT_TRUE(reader.EndOfInput());

    JsonReader closed("[1,2]");
    closed.Read();
    // Closing inside an open array ends reading quietly: Read returns false and does not complain
    // about the absent bracket.
    closed.Close();
    EXPECT_FALSE(closed.Read());
}

TEST(JsonReaderTest, ReadsAStreamWhole) {
    std::istringstream source("{\"a\":[true]}");
    JsonReader reader(&source);
    std::string out;
    while (reader.Read()) out += Describe(reader) + ' ';
    EXPECT_EQ(out, "{ name:a [ true ] } ");

    try {
        // The cast picks the stream constructor; a bare nullptr would fit the const char* one just
        // as well and not compile.
        JsonReader none(static_cast<std::istream*>(nullptr));
        FAIL() << "a null source was taken";
    } catch (const ArgumentError& e) {
        EXPECT_EQ(e.param(), "reader");
    }
}

TEST(JsonReaderTest, ValueAccessorsMatchTheToken) {
    JsonReader reader(R"(["s", 1.5, true, 7, null])");
    reader.Read();
    EXPECT_EQ(reader.ValueText(), "");
    EXPECT_THROW(reader.StringValue(), InvalidOperationError);
    reader.Read();
    EXPECT_EQ(reader.ValueText(), "s");
    EXPECT_THROW(reader.IntValue(), InvalidOperationError);
    reader.Read();
    EXPECT_EQ(reader.ValueText(), "1.5");
    EXPECT_FLOAT_EQ(reader.SingleValue(), 1.5f);
    // Accessors do not convert between number kinds: 1.5 was read as a Single, so asking for a
    // Double throws, just as LongValue does for the Int 7 below.
    EXPECT_THROW(reader.DoubleValue(), InvalidOperationError);
    reader.Read();
    EXPECT_EQ(reader.ValueText(), "True");
    reader.Read();
    EXPECT_EQ(reader.ValueText(), "7");
    EXPECT_THROW(reader.LongValue(), InvalidOperationError);
    EXPECT_FALSE(reader.LongIsUnsigned());
    reader.Read();
    EXPECT_EQ(reader.Token(), JsonToken::Null);
    // Null has no value text, so the token kind is what tells it apart from an empty string.
    EXPECT_EQ(reader.ValueText(), "");
}

// Errors of reading carry where they lie; the message stays the system's own text.
TEST(JsonReaderTest, ErrorsNameTheirPosition) {
    // Lines and columns count from 1, the offset from 0. The character is -1 when the error is not
    // about a single character: at the end of input, or for a whole symbol such as a number.
    struct Case {
        const char* text;
        const char* message;
        size_t line, column, offset;
        int32_t character;
    };
    const Case cases[] = {
        {"[1,\n 2 x]", "Invalid token '120' in input string", 2, 4, 7, 'x'},
        {"[1,\n  2", "Input doesn't evaluate to proper JSON text", 2, 4, 7, -1},
        {"\xEF\xBB\xBF[]", "Invalid token '65279' in input string", 1, 1, 0, 0xFEFF},
        {"{\"a\":1,}", "Invalid token '125' in input string", 1, 8, 7, '}'},
        {"[1]\n5", "Invalid token '65537' in input string", 2, 1, 4, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        JsonReader reader{std::string_view(c.text)};
        try {
            while (reader.Read()) {}
            // Reached only when the text reads through without throwing. It records the failure
            // and lets the remaining cases run.
            ADD_FAILURE() << "no error";
        } catch (const JsonException& e) {
            // Compares the characters, as both sides are C strings, and shows that the position is
            // kept out of the message.
            EXPECT_STREQ(e.what(), c.message);
            EXPECT_EQ(e.line(), c.line);
            EXPECT_EQ(e.column(), c.column);
            EXPECT_EQ(e.offset(), c.offset);
            EXPECT_EQ(e.character(), c.character);
        }
    }
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
