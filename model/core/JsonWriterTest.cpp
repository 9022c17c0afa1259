/*
 * Drives the writer through its public calls and compares the complete text it produced, so a
 * stray comma, space or sign fails a case as surely as a wrong digit. Number and string cases each
 * write one bare top-level value on a fresh writer with default settings. The structural cases
 * keep one writer over several calls, because commas, refusals and completion depend on the
 * contexts it has open. The last cases cover state that outlives one text: an outside sink, Reset,
 * and the buffer writers pass on within a thread.
 */
#include "model/core/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "model/core/Errors.h"

namespace Zentro::Glimmark::Model {
namespace {

// T is deduced from the argument and picks the Write overload: a float gets four decimals, a
// double six, and a string literal arrives as const char*, which ends at its first zero byte.
template <class T>
std::string Written(T value) {
    JsonWriter writer;
    writer.Write(value);
    return writer.ToString();
}

TEST(JsonWriterTest, SingleHasFourDecimalsOfSevenDigits) {
    const struct {
        float value;
        std::string expected;
    } cases[] = {
        {0.0f, "0.0"},
        {-0.0f, "0.0"},
        {1.5f, "1.5000"},
        {100.0f, "100.0000"},
        {-0.25f, "-0.2500"},
        {1.23455f, "1.2346"},   // 7 digits 1.234550, then half away from zero
        {0.99995f, "1.0000"},   // 0.9999500 carries into the integer digit
        {9.99995f, "10.0000"},  // the carry adds a digit
        {0.00005f, "0.0001"},
        {0.00004f, "0.0000"},
        {-0.00004f, "-0.0000"},
        {128.03125f, "128.0312"},  // an exact tie at the seventh digit goes to the even one
        {128.09375f, "128.0938"},
        {123456789.0f, "123456800.0000"},
        {1e20f, "100000000000000000000.0000"},
        {std::numeric_limits<float>::max(), "3402823" + std::string(32, '0') + ".0000"},
    };
    // Rounding happens twice. For 1.23455f the seven digits are 1234550; four decimals keep 12345,
    // and the dropped 5 rounds that up to 12346, giving 1.2346. Zero of either sign takes a
    // separate path to "0.0", while -0.00004f is not zero and keeps its sign even though its
    // decimals vanish.
    for (const auto& c : cases) EXPECT_EQ(Written(c.value), c.expected) << c.value;
}

TEST(JsonWriterTest, DoubleHasSixDecimalsOfFifteenDigits) {
    const struct {
        double value;
        std::string expected;
    } cases[] = {
        {0.0, "0.0"},
        {1.5, "1.500000"},
        {0.1, "0.100000"},
        {-2.5, "-2.500000"},
        {0.1234565, "0.123457"},
        {5e-7, "0.000001"},
        {1e-7, "0.000000"},
        {123456789.123456789, "123456789.123457"},
        {1e300, "1" + std::string(300, '0') + ".000000"},
        {std::numeric_limits<double>::denorm_min(), "0.000000"},
    };
    // 5e-7 and 1e-7 both keep none of their digits; only the first dropped digit decides, so 5
    // carries into 0.000001 and 1 leaves 0.000000. The smallest subnormal lies so far below six
    // decimals that no digit is looked at.
    for (const auto& c : cases) EXPECT_EQ(Written(c.value), c.expected) << c.value;
}

TEST(JsonWriterTest, NanAndInfinityAreRefusedWithoutWriting) {
    for (double bad :
         {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        JsonWriter writer;
        writer.WriteArrayStart();
        try {
            writer.Write(bad);
            FAIL() << "wrote " << bad;
        } catch (const JsonException& e) {
            EXPECT_STREQ(e.what(), "NaN or infinity can't be written as JSON");
        }
        // The cast keeps NaN and both infinities as they are, so the float overload has to refuse
        // them as well.
        EXPECT_THROW(writer.Write(static_cast<float>(bad)), JsonException);
        writer.Write(1);
        writer.WriteArrayEnd();
        // The finite check comes before the item is counted; otherwise the two refused values
        // would leave a comma in front of the 1.
        EXPECT_EQ(writer.ToString(), "[1]");
    }
}

TEST(JsonWriterTest, IntegersAndLiterals) {
    EXPECT_EQ(Written(std::numeric_limits<int32_t>::min()), "-2147483648");
    EXPECT_EQ(Written(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(Written(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(Written(true), "true");
    EXPECT_EQ(Written(false), "false");
    // A null pointer becomes the literal null, unlike "", which is written as an empty quoted
    // string.
    EXPECT_EQ(Written(static_cast<const char*>(nullptr)), "null");
}

TEST(JsonWriterTest, EscapesOnlyQuoteBackslashAndFiveControls) {
    EXPECT_EQ(Written("\xC3\xA9\t\x01/"), "\"\xC3\xA9\\t\x01/\"");
    EXPECT_EQ(Written("\"\\\b\f\n\r\t"), R"("\"\\\b\f\n\r\t")");
    // The explicit length of 4 carries the zero byte into the writer; it and the vertical tab come
    // out unescaped.
    EXPECT_EQ(Written(std::string_view("a\0\vb", 4)), std::string("\"a\0\vb\"", 6));
    EXPECT_EQ(Written(std::string("plain text")), "\"plain text\"");
    EXPECT_EQ(Written(""), "\"\"");
    // Plain runs are skipped eight bytes at a time; put each kind of byte at every position.
    for (size_t length = 0; length < 20; ++length) {
        // Even lengths use a byte with the high bit set, which must not be mistaken for a control
        // character by the word-wide check.
        const std::string run(length, length % 2 ? 'a' : '\xE9');
        // The text has 3 * length + 3 bytes, so lengths 0 and 1 stay under eight and go byte by
        // byte, and longer ones go by words. The byte 0x1F sends its word to the slow path but is
        // still copied unchanged.
        EXPECT_EQ(Written(run + '"' + run + '\x1F' + run + '\n'), '"' + run + "\\\"" + run + '\x1F' + run + "\\n\"")
            << length;
    }
}

TEST(JsonWriterTest, SeparatesValuesMembersAndBareValues) {
    JsonWriter writer;
    writer.WriteArrayStart();
    writer.Write(1);
    writer.Write("a");
    writer.WriteObjectStart();
    writer.WritePropertyName("k");
    writer.Write(true);
    writer.WritePropertyName("n");
    writer.WriteNull();
    writer.WritePropertyName("e");
    writer.WriteArrayStart();
    // Closing the array is what completes the value of "e"; until then the object still waits for
    // one and would refuse to close.
    writer.WriteArrayEnd();
    writer.WriteObjectEnd();
    writer.WriteObjectStart(true);
    // With no name before it, a value in an object is written bare, and commas separate such
    // values as in an array.
    writer.Write(2);
    writer.Write(3.5f);
    writer.WriteObjectEnd();
    writer.WriteArrayEnd();
    EXPECT_EQ(writer.ToString(), R"([1,"a",{"k":true,"n":null,"e":[]},{2,3.5000}])");
}

TEST(JsonWriterTest, RefusesMisplacedSymbolsAndKeepsItsText) {
    using Steps = std::function<void(JsonWriter&)>;
    // Only the last call of each step list is refused. The place is checked before anything is
    // written, so textAfter is exactly what the earlier calls produced.
    const struct {
        Steps steps;
        std::string message;
        std::string textAfter;
    } cases[] = {
        {[](JsonWriter& w) {
             w.WriteArrayStart();
             w.WriteArrayEnd();
             w.Write(1);
         },
         "A complete JSON symbol has already been written", "[]"},
        {[](JsonWriter& w) {
             w.WriteObjectStart();
             w.WriteObjectEnd();
             w.WriteObjectStart();
         },
         "A complete JSON symbol has already been written", "{}"},
        {[](JsonWriter& w) { w.WriteArrayEnd(); }, "Can't close an array here", ""},
        {[](JsonWriter& w) {
             w.WriteObjectStart();
             w.WriteArrayEnd();
         },
         "Can't close an array here", "{"},
        {[](JsonWriter& w) {
             w.WriteArrayStart();
             w.WriteObjectEnd();
         },
         "Can't close an object here", "["},
        {[](JsonWriter& w) {
             w.WriteObjectStart();
             w.WritePropertyName("a");
             w.WriteObjectEnd();
         },
         "Can't close an object here", R"({"a":)"},
        {[](JsonWriter& w) { w.WritePropertyName("a"); }, "Can't add a property here", ""},
        {[](JsonWriter& w) {
             w.WriteArrayStart();
             w.WritePropertyName("a");
         },
         "Can't add a property here", "["},
        {[](JsonWriter& w) {
             w.WriteObjectStart();
             w.WritePropertyName("a");
             w.WritePropertyName("b");
         },
         "Can't add a property here", R"({"a":)"},
    };
    for (const auto& c : cases) {
        JsonWriter writer;
        try {
            c.steps(writer);
            // ADD_FAILURE goes on to the text comparison and the remaining cases, where FAIL would
            // leave the test.
            ADD_FAILURE() << "no error, wrote " << writer.ToString();
        } catch (const JsonException& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        EXPECT_EQ(writer.ToString(), c.textAfter) << c.message;
    }

    // A refused step leaves the writer usable.
    JsonWriter writer;
    writer.WriteArrayStart();
    writer.Write(1);
    EXPECT_THROW(writer.WritePropertyName("a"), JsonException);
    writer.Write(2);
    writer.WriteArrayEnd();
    EXPECT_EQ(writer.ToString(), "[1,2]");
}

TEST(JsonWriterTest, WithoutValidationWritesWhatItIsGiven) {
    JsonWriter writer;
    writer.Validate(false);
    // Nothing is open, so the top level stays in place, but the bracket counts as its first item.
    // That is why a comma precedes "a".
    writer.WriteArrayEnd();
    writer.WritePropertyName("a");
    writer.Write(1);
    writer.WriteObjectEnd();
    EXPECT_EQ(writer.ToString(), R"(],"a":1})");
}

TEST(JsonWriterTest, ResetStartsOverAndSinkCollectsText) {
    JsonWriter own;
    own.Write(5);  // a bare top-level value is allowed and does not complete the text
    EXPECT_EQ(own.ToString(), "5");
    own.WriteArrayStart();
    own.WriteArrayEnd();
    own.Reset();
    EXPECT_EQ(own.ToString(), "");
    own.WriteArrayStart();
    own.WriteArrayEnd();
    EXPECT_EQ(own.ToString(), "[]");

    std::string sink = "log:";
    JsonWriter outside(&sink);
    outside.WriteArrayStart();
    outside.WriteArrayEnd();
    // The array was already flushed when it closed, so Reset adds nothing to the sink. It clears
    // the completed state and the item count, which lets the object follow without a comma.
    outside.Reset();
    outside.WriteObjectStart();
    outside.WriteObjectEnd();
    // Checked while the writer is still alive: each closed top-level value has to reach the sink
    // without waiting for the destructor.
    EXPECT_EQ(sink, "log:[]{}");
    EXPECT_EQ(outside.ToString(), "");

    try {
        JsonWriter none(nullptr);
        FAIL() << "a null sink was taken";
    } catch (const ArgumentError& e) {
        EXPECT_EQ(e.param(), "writer");
    }
}

TEST(JsonWriterTest, PrettyPrintIndentsAndPadsNames) {
    JsonWriter writer;
    EXPECT_EQ(writer.IndentValue(), 4);
    EXPECT_FALSE(writer.PrettyPrint());
    EXPECT_TRUE(writer.Validate());
    writer.PrettyPrint(true);
    writer.WriteObjectStart();
    writer.WritePropertyName("abc");
    writer.Write(1);
    writer.WritePropertyName("b");
    writer.WriteArrayStart();
    writer.Write(2);
    writer.Write(3);
    writer.WriteArrayEnd();
    writer.WriteObjectEnd();
    // The line feed precedes even the first bracket. "abc" sets the name width to 3, so "b" gets
    // two spaces before its colon. The array opens on its name's line, and its items sit two
    // levels deep at 8 spaces.
    EXPECT_EQ(writer.ToString(), "\n{\n    \"abc\": 1,\n    \"b\"  : [\n        2,\n        3\n    ]\n}");
}

// Writers hand their buffer on within a thread; one started while another runs, or after it ended,
// never shares or sees the other's text.
TEST(JsonWriterTest, WritersOnOneThreadKeepTheirOwnText) {
    JsonWriter outer;
    outer.WriteArrayStart();
    outer.Write(1);
    {
        JsonWriter inner;
        inner.WriteObjectStart();
        inner.WritePropertyName("a");
        inner.Write(std::string(5000, 'x'));  // grows past the first room
        inner.WriteObjectEnd();
        EXPECT_EQ(inner.ToString(), "{\"a\":\"" + std::string(5000, 'x') + "\"}");
    }
    {
        JsonWriter next;  // takes the room the inner writer left
        next.Write(7);
        // The inherited room may still hold the inner writer's bytes; only the used length, which
        // starts at 0, keeps them out of the text.
        EXPECT_EQ(next.ToString(), "7");
    }
    std::string sink = "s:";
    {
        JsonWriter outside(&sink);
        outside.WriteArrayStart();
        // Inside an open array a value is not flushed, so only the destructor brings this text to
        // the sink.
        outside.Write(true);
    }  // ended mid-text: the sink still gets what was written
    EXPECT_EQ(sink, "s:[true");
    outer.Write(2);
    outer.WriteArrayEnd();
    EXPECT_EQ(outer.ToString(), "[1,2]");
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
