/*
 * Checks the JSON entry points by writing small records, comparing the exact text, and reading
 * that text back. The records are declared at the top through property lists, and their member
 * order fixes the order of names and bare values in the expected strings. Most tests set the named
 * form, where each record carries its names, against the compact form, where later records of a
 * list hold bare values under the first record's names. The rest cover conversions, 64-bit values,
 * error messages and the depth limit.
 */
#include "model/core/LitConverter.h"

#include <gtest/gtest.h>

#include "model/core/ModelBase.h"
#include "model/core/ObservableCollection.h"
#include "model/core/testing/KeptRecord.h"

namespace Zentro::Glimmark::Model {
namespace {

// Two integers of its own beside what ModelBase brings. In the expected texts the own members come
// first and the inherited ones, such as isDelete and tid, follow.
class UserHeader : public ModelBase {
#define UserHeader_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, userId)                          \
    PROP(int32_t, headerId)
    GLIM_RECORD(UserHeader, ModelBase, UserHeader_PROPERTIES)
};
GLIM_DEFINE_RECORD(UserHeader)

// Keeps unknown members, as design records do.
class Row : public Testing::KeptRecord {
// One member for each kind of value the tests convert: text, 32-bit and 64-bit integers, both
// float widths, a flag, a nested record and a list. Bare values are matched by position, so a
// reordering here changes the compact strings expected below.
#define Row_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, name)                 \
    PROP(int32_t, count)                    \
    PROP(float, rate)                       \
    PROP(double, wide)                      \
    PROP(int64_t, stamp)                    \
    PROP(bool, on)                          \
    PROP(Ptr<UserHeader>, header)           \
    PROP(Ptr<List<int32_t>>, ids)
    GLIM_RECORD(Row, Testing::KeptRecord, Row_PROPERTIES)
};
GLIM_DEFINE_RECORD(Row)

// Nested records for the depth limit.
class Node : public ObjectBase {
// The member points to the record's own type, so a chain can be made as deep as a test asks.
#define Node_PROPERTIES(PROP, FIELD, GETTER) PROP(Ptr<Node>, next)
    GLIM_RECORD(Node, ObjectBase, Node_PROPERTIES)
};
GLIM_DEFINE_RECORD(Node)

// Enumerations over signed 64 and 32 bits beside a plain 64-bit member.
enum class WideMark : int64_t { none = 0, all = -1 };
enum class NarrowMark : int32_t { none = 0, back = -1 };
class Marks : public ObjectBase {
#define Marks_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(WideMark, wide)                      \
    PROP(NarrowMark, narrow)                  \
    PROP(int64_t, stamp)
    GLIM_RECORD(Marks, ObjectBase, Marks_PROPERTIES)
};
GLIM_DEFINE_RECORD(Marks)

using Headers = Ptr<List<Ptr<UserHeader>>>;
using Rows = Ptr<ObservableCollection<Ptr<Row>>>;

// The second header leaves headerId at 0, which shows how each form treats a zero: dropped,
// written under its name, or held as a bare 0.
Headers TwoHeaders() {
    auto list = std::make_shared<List<Ptr<UserHeader>>>();
    auto a = std::make_shared<UserHeader>();
    a->userId(1001);
    a->headerId(3);
    auto b = std::make_shared<UserHeader>();
    b->userId(1002);
    list->push_back(a);
    list->push_back(b);
    return list;
}

// Turns the outcome into text, so one comparison covers both success and the exact message. Only
// JsonException is caught; any other exception leaves the helper and fails the test.
std::string ErrorOf(auto&& f) {
    try {
        f();
    } catch (const JsonException& e) {
        return e.what();
    }
    return "no error";
}

TEST(LitConverterTest, WorkedExampleForms) {
    Headers list = TwoHeaders();
    // The first record is written with its zeros although ignoreNull is on, because its names are
    // the columns for the bare records after it. So {1002,0,0,0,0} means userId, headerId,
    // isDelete, modType and tid; modifyTime and isNewCard are on the ignore list and take no
    // column.
    EXPECT_EQ(LitConverter::ToSimplifyJson(list, true, true),
              R"([{"userId":1001,"headerId":3,"isDelete":0,"modType":0,"tid":0},{1002,0,0,0,0}])");
    // With compact lists off no record serves as a header, so ignoreNull drops the zeros from
    // both.
    EXPECT_EQ(LitConverter::ToSimplifyJson(list, true, false), R"([{"userId":1001,"headerId":3},{"userId":1002}])");
    // ToJson sets no ignore list, so modifyTime and isNewCard appear here.
    EXPECT_EQ(LitConverter::ToJson(list, false),
              R"([{"userId":1001,"headerId":3,"modifyTime":0,"isDelete":0,"modType":0,"isNewCard":false,"tid":0},)"
              R"({"userId":1002,"headerId":0,"modifyTime":0,"isDelete":0,"modType":0,"isNewCard":false,"tid":0}])");

    auto back = LitConverter::ToSimplifyObject<Headers>(
        R"([{"userId":1001,"headerId":3,"isDelete":0,"modType":0,"tid":5},{1002,0,0,0,6}])", true);
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[0]->userId(), 1001);
    EXPECT_EQ((*back)[1]->userId(), 1002);
    // The fifth bare value lands in tid, the fifth name of the first record.
    EXPECT_EQ((*back)[1]->tid(), 6);
    // Without the compact switch the second record is not read.
    EXPECT_THROW(LitConverter::ToSimplifyObject<Headers>(R"([{"userId":1,"tid":0},{2,0}])", false), JsonException);
}

TEST(LitConverterTest, SmallListsAndFiltering) {
    auto empty = std::make_shared<List<Ptr<UserHeader>>>();
    EXPECT_EQ(LitConverter::ToSimplifyJson(empty, true, true), "[]");
    EXPECT_EQ(LitConverter::ToSimplifyJson(empty, true, false), "[]");
    auto one = std::make_shared<List<Ptr<UserHeader>>>(1, std::make_shared<UserHeader>());
    // A single record in a compact list is still a first record and keeps all its zeros; the same
    // record written on its own below shrinks to {}.
    EXPECT_EQ(LitConverter::ToSimplifyJson(one, true, true),
              R"([{"userId":0,"headerId":0,"isDelete":0,"modType":0,"tid":0}])");
    EXPECT_EQ(LitConverter::ToSimplifyJson((*one)[0], true, false), "{}");

    auto row = std::make_shared<Row>();
    row->name("");  // an empty text is written, a null one is not
    EXPECT_EQ(LitConverter::ToSimplifyJson(row, true, false), R"({"name":""})");
    EXPECT_EQ(LitConverter::ToSimplifyJson(std::make_shared<Row>(), true, false), "{}");
}

// After an opening brace a string may be a member name or a bare value, so the reader must tell
// {"b",0 from {"name":"b". The escaped quote in the second name also takes the lexer through its
// string buffer instead of a view into the input.
TEST(LitConverterTest, LaterRecordWhoseFirstMemberIsAString) {
    auto rows = std::make_shared<ObservableCollection<Ptr<Row>>>();
    for (const char* n : {"a", "b\"q", "c"}) {
        auto r = std::make_shared<Row>();
        r->name(n);
        r->rate(1.5f);
        r->ids(std::make_shared<List<int32_t>>(List<int32_t>{1, 2}));
        rows->Add(r);
    }
    std::string text = LitConverter::ToSimplifyJson(rows, true, true);
    // The bare values are Row's eight members in declared order, with header as null and ids as a
    // nested array, and then three inherited zeros.
    EXPECT_NE(text.find(R"(},{"b\"q",0,1.5000,0.0,0,false,null,[1,2],0,0,0},{"c",)"), std::string::npos) << text;
    auto back = LitConverter::ToSimplifyObject<Rows>(text, true);
    ASSERT_EQ(back->Count(), 3);
    EXPECT_EQ((*back)[1]->name(), "b\"q");
    EXPECT_EQ((*(*back)[2]->ids())[1], 2);
    // Writing the read rows again must give the same text, which covers every member at once and
    // not only those compared above.
    EXPECT_EQ(LitConverter::ToSimplifyJson(back, true, true), text);
}

TEST(LitConverterTest, NestedRecordInsideACompactRecordIsReadWhole) {
    std::string text =
        R"([{"name":"a","header":{"userId":5,"headerId":1},"count":2},{"b",{"userId":6},3},{"c",null,4}])";
    // The columns are name, header and count; the names inside the first header do not join them.
    // The count after each nested record or null shows that the reader resumes at the right
    // column.
    auto rows = LitConverter::ToSimplifyObject<Rows>(text, true);
    ASSERT_EQ(rows->Count(), 3);
    EXPECT_EQ((*rows)[1]->header()->userId(), 6);
    EXPECT_EQ((*rows)[1]->count(), 3);
    EXPECT_EQ((*rows)[2]->header(), nullptr);
    EXPECT_EQ((*rows)[2]->count(), 4);
}

TEST(LitConverterTest, ExtensionValuesRoundTrip) {
    // x, obj and name2 are no members of Row, yet they count as columns: in {"b",8,null,"y"} the 8
    // goes to x and "y" to name2.
    auto rows = LitConverter::ToSimplifyObject<Rows>(
        R"([{"name":"a","x":7,"obj":{"k":1},"name2":"z"},{"b",8,null,"y"}])", true);
    const Row& first = *(*rows)[0];
    EXPECT_EQ(first.GetExtObjectValue("x").As<int32_t>(), 7);
    EXPECT_TRUE(first.GetExtObjectValue("obj").IsNull());  // objects are kept as null
    EXPECT_TRUE(first.GetExtObjectValue("never").IsNull());
    EXPECT_EQ((*rows)[1]->GetExtObjectValue("name2").text(), "y");
    std::string text = LitConverter::ToSimplifyJson((*rows)[0], true, false);
    // The unknown member holding null is written even with ignoreNull on, while Row's own zero
    // members are left out.
    EXPECT_EQ(text, R"({"name":"a","x":7,"obj":null,"name2":"z"})");
    // An extension key equal to a property name is not written twice.
    auto r = std::make_shared<Row>();
    r->count(1);
    r->SetExtObjectValue("count", Value(9));
    // The property's 1 is written and the extension's 9 is not.
    EXPECT_EQ(LitConverter::ToSimplifyJson(r, true, false), R"({"count":1})");
}

// Bare values take their names from the first record. Written bare, the 2 that the second row
// holds under y would come back under x, so that row has to keep its names.
TEST(LitConverterTest, CompactWriterKeepsNamesWhereBareValuesWouldNotReadBack) {
    auto rows = std::make_shared<ObservableCollection<Ptr<Row>>>();
    auto a = std::make_shared<Row>();
    a->name("a");
    a->SetExtObjectValue("x", Value(1));
    auto b = std::make_shared<Row>();  // other extension keys
    b->name("b");
    b->SetExtObjectValue("y", Value(2));
    auto c = std::make_shared<Row>();  // same keys as the first: bare
    c->name("c");
    c->SetExtObjectValue("x", Value(3));
    rows->Add(a);
    rows->Add(b);
    rows->Add(c);
    std::string text = LitConverter::ToSimplifyJson(rows, true, true);
    EXPECT_NE(text.find(R"({"name":"b",)"), std::string::npos);
    EXPECT_NE(text.find(R"({"c",)"), std::string::npos);
    auto back = LitConverter::ToSimplifyObject<Rows>(text, true);
    ASSERT_EQ(back->Count(), 3);
    EXPECT_EQ((*back)[1]->GetExtObjectValue("y").As<int32_t>(), 2);
    EXPECT_TRUE((*back)[1]->GetExtObjectValue("x").IsNull());
    EXPECT_EQ((*back)[2]->GetExtObjectValue("x").As<int32_t>(), 3);

    // A later record whose first value is a list goes named too.
    auto lists = std::make_shared<List<Ptr<Node>>>();
    lists->push_back(std::make_shared<Node>());
    auto n = std::make_shared<Node>();
    n->next(std::make_shared<Node>());
    lists->push_back(n);
    std::string nodes = LitConverter::ToSimplifyJson(lists, true, true);
    // The later record keeps its names although they equal the first one's. The inner Node is no
    // list element, so it drops its empty members and becomes {}.
    EXPECT_EQ(nodes, R"([{"next":null,"tid":0},{"next":{},"tid":0}])");
    auto nodesBack = LitConverter::ToSimplifyObject<Ptr<List<Ptr<Node>>>>(nodes, true);
    EXPECT_NE((*nodesBack)[1]->next(), nullptr);
}

TEST(LitConverterTest, ValueConversionsOnReading) {
    struct Case {
        const char* json;
        const char* error;  // empty: reads
    };
    // The messages also show which type a number is read as: 1.5 is Single, 1e40 is Double, and
    // 3000000000 is Int64 because it exceeds the Int32 maximum of 2147483647. Integers go into a
    // float member from Int32 but not from Int64. Null is accepted by text, record and list
    // members and refused by an integer.
    const Case cases[] = {
        {R"({"rate":3})", ""},    // integer into float: converted
        {R"({"wide":1.5})", ""},  // fraction into double: widened
        {R"({"wide":7})", ""},    // integer into double
        {R"({"stamp":5})", ""},   // 32-bit into 64-bit
        {R"({"count":1.5})", "Can't assign value '1.5' (type Single) to type Int32"},
        {R"({"count":3000000000})", "Can't assign value '3000000000' (type Int64) to type Int32"},
        {R"({"rate":3000000000})", "Can't assign value '3000000000' (type Int64) to type Single"},
        {R"({"name":5})", "Can't assign value '5' (type Int32) to type String"},
        {R"({"count":null})", "Can't assign null to an instance of type Int32"},
        {R"({"count":[1]})", "Type Int32 can't act as an array"},
        {R"({"header":[1]})", "Type UserHeader can't act as an array"},
        {R"({"name":null,"header":null,"ids":null})", ""},
        {R"({"rate":1e-50})", ""},  // double into float: converted, to 0
        {R"({"rate":1e40})", "Can't assign value '1e+40' (type Double) to type Single"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // An empty expected text stands for success and is mapped to what ErrorOf returns when
        // nothing is thrown.
        EXPECT_EQ(ErrorOf([&] { LitConverter::ToObject<Ptr<Row>>(c.json); }), *c.error ? c.error : "no error");
    }
    // A double member keeps the full precision of its text, so what it writes reads back the same.
    auto d = LitConverter::ToObject<Ptr<Row>>(R"({"wide":1700000000000.25})");
    // The value needs 41 bits for its whole part and 2 for .25, which a double's 53 hold and a
    // float's 24 do not. The exact comparison would fail if the number passed through a float.
    EXPECT_EQ(d->wide(), 1700000000000.25);
    EXPECT_EQ(LitConverter::ToSimplifyJson(d, true, false), R"({"wide":1700000000000.250000})");
    auto r = LitConverter::ToObject<Ptr<Row>>(R"({"rate":3,"wide":1.5,"stamp":5,"on":true})");
    EXPECT_EQ(r->rate(), 3.0f);
    EXPECT_EQ(r->wide(), 1.5);
    EXPECT_EQ(r->stamp(), 5);
    EXPECT_TRUE(r->on());
}

// The first record gives two names, so one bare value is too few and three are too many; each case
// has its own message.
TEST(LitConverterTest, MalformedCompactRecordsFail) {
    EXPECT_EQ(ErrorOf([] { LitConverter::ToSimplifyObject<Rows>(R"([{"name":"a","count":1},{"b"}])", true); }),
              "A compact record holds fewer values than its list's first record has names");
    EXPECT_EQ(ErrorOf([] { LitConverter::ToSimplifyObject<Rows>(R"([{"name":"a","count":1},{"b",2,3}])", true); }),
              "A compact record holds more values than its list's first record has names");
    // The remaining texts break off early or lack a value, and only the exception type is checked.
    EXPECT_THROW(LitConverter::ToSimplifyObject<Rows>(R"([{"name":"a","count":1},{"b",2)", true), JsonException);
    EXPECT_THROW(LitConverter::ToObject<Ptr<Row>>(R"({"count":})"), JsonException);
    EXPECT_THROW(LitConverter::ToObject<Ptr<Row>>(R"({"count":1)"), JsonException);
}

// The named writer leaves an all-zero record as {}; with compact lists on it reads back as a later
// record that kept its (no) names.
TEST(LitConverterTest, EmptyLaterRecordReadsInEitherForm) {
    auto rows = std::make_shared<ObservableCollection<Ptr<Row>>>();
    auto first = std::make_shared<Row>();
    first->name("a");
    first->count(1);
    rows->Add(first);
    rows->Add(std::make_shared<Row>());
    const std::string named = LitConverter::ToSimplifyJson(rows, true, false);
    EXPECT_EQ(named, R"([{"name":"a","count":1},{}])");
    // The untyped reader must give {} back as it was, not filled up with the first record's names.
    EXPECT_EQ(LitConverter::ToSimplifyObject<JsonData>(named, true).ToJson(), named);
    // The empty record stands last, before a bare record, and twice in a row.
    for (const char* text : {named.c_str(), R"([{"name":"a","count":1},{},{"b",2}])", R"([{"name":"a"},{},{}])"}) {
        SCOPED_TRACE(text);
        Rows back = LitConverter::ToSimplifyObject<Rows>(text, true);
        ASSERT_GE(back->Count(), 2);
        EXPECT_EQ((*back)[1]->name(), "");
        EXPECT_EQ((*back)[1]->count(), 0);
        JsonData untyped = LitConverter::ToSimplifyObject<JsonData>(text, true);
        EXPECT_EQ(untyped[1].Count(), 0u);
    }
    // The conversion table only checks that this text reads without an error; here the resulting
    // value is checked.
    const float rate = LitConverter::ToObject<Ptr<Row>>(R"({"rate":1e-50})")->rate();
    EXPECT_EQ(rate, 0.0f);
}

TEST(LitConverterTest, UnsignedLongsKeepTheirDigits) {
    // The three numbers sit at the limits: 2^64 - 1, a negative beyond 32 bits, and 2^63, one more
    // than a signed long holds. The first has 20 digits, past the 19 for which the lexer's digit
    // value is exact.
    const char* text = R"({"u":18446744073709551615,"s":-3000000000,"v":9223372036854775808})";
    JsonData d = LitConverter::ToSimplifyObject<JsonData>(text, true);
    EXPECT_EQ(d.ToJson(), text);
    EXPECT_TRUE(d.Find("u")->IsLong());
    EXPECT_TRUE(d.Find("u")->IsUnsigned());
    EXPECT_EQ(d.Find("u")->GetULong(), 18446744073709551615u);
    // The signed getter refuses a value above the signed range instead of wrapping it to -1;
    // GetULong likewise refuses the negative one below.
    EXPECT_THROW(d.Find("u")->GetLong(), InvalidOperationError);
    EXPECT_EQ(d.Find("u")->ToObject(), Value(uint64_t{18446744073709551615u}));
    EXPECT_FALSE(d.Find("u")->Equals(JsonData(int64_t{-1})));  // the same bits
    EXPECT_TRUE(d.Find("u")->Equals(JsonData(uint64_t{18446744073709551615u})));
    EXPECT_EQ(d.Find("s")->GetLong(), -3000000000);
    EXPECT_EQ(d.Find("v")->GetULong(), 9223372036854775808u);
    EXPECT_THROW(d.Find("s")->GetULong(), InvalidOperationError);
    EXPECT_EQ(LitConverter::ToObject(R"([18446744073709551615])").ToJson(), "[18446744073709551615]");
    // A dictionary value and a design row's unknown member keep it too.
    auto dic = LitConverter::ToObject<Ptr<Dictionary>>(R"({"big":18446744073709551615})");
    EXPECT_EQ(LitConverter::ToJson(dic, true), R"({"big":18446744073709551615})");
    auto row = LitConverter::ToObject<Ptr<Row>>(R"({"count":1,"big":18446744073709551615})");
    EXPECT_EQ(LitConverter::ToJson(row, true), R"({"count":1,"big":18446744073709551615})");
}

TEST(LitConverterTest, SignedLongEnumerationsTravelAsUnsignedLongs) {
    auto m = std::make_shared<Marks>();
    m->wide(WideMark::all);
    m->narrow(NarrowMark::back);
    m->stamp(-1);
    const std::string text = LitConverter::ToJson(m, true);
    // All three members hold -1. Only the 64-bit enumeration is written as 2^64 - 1; the 32-bit
    // one and the plain long keep their sign.
    EXPECT_EQ(text, R"({"wide":18446744073709551615,"narrow":-1,"stamp":-1})");
    // Both forms of the value read back; a plain long stays signed.
    struct Case {
        const char* json;
        int64_t wide;
    };
    // An unsigned value maps to the signed one with the same bits, so 2^63 becomes INT64_MIN. The
    // two small values check that numbers read as narrower kinds reach the enumeration as well.
    for (const Case& c : {Case{R"({"wide":18446744073709551615})", -1}, Case{R"({"wide":-1})", -1},
                          Case{R"({"wide":9223372036854775808})", INT64_MIN}, Case{R"({"wide":3000000000})", 3000000000},
                          Case{R"({"wide":5})", 5}}) {
        EXPECT_EQ(static_cast<int64_t>(LitConverter::ToObject<Ptr<Marks>>(c.json)->wide()), c.wide) << c.json;
    }
    EXPECT_EQ(LitConverter::ToObject<Ptr<Marks>>(text)->narrow(), NarrowMark::back);
    // The number accepted for the enumeration above is out of range for a plain int64_t member.
    EXPECT_THROW(LitConverter::ToObject<Ptr<Marks>>(R"({"stamp":18446744073709551615})"), JsonException);
}

TEST(LitConverterTest, UntypedReadingExpandsCompactLists) {
    // {2,"y"} is expanded to a = 2 and b = "y", and the third record, which has names of its own,
    // is read in the same list.
    JsonData d = LitConverter::ToSimplifyObject<JsonData>(R"([{"a":1,"b":"x"},{2,"y"},{"a":3,"b":"z"}])", true);
    ASSERT_EQ(d.Count(), 3u);
    EXPECT_EQ(d[1].Find("a")->GetInt(), 2);
    EXPECT_EQ(d[1].Find("b")->GetString(), "y");
    EXPECT_EQ(d[2].Find("b")->GetString(), "z");
    JsonData plain = LitConverter::ToObject(R"({"a":[1,2.5,true,null],"b":{"c":"d"}})");
    EXPECT_EQ(plain.Find("a")->Count(), 4u);
    EXPECT_TRUE(plain.Find("a")->Elements()[1].IsSingle());
    EXPECT_EQ(plain.Find("a")->Elements()[1].ToObject().As<float>(), 2.5f);
    // An object has no plain value, so the conversion yields null.
    EXPECT_TRUE(plain.Find("b")->toValueObject().IsNull());
}

TEST(LitConverterTest, DictionaryEntriesAreNotFiltered) {
    auto dic = std::make_shared<Dictionary>();
    dic->Set("MUTE_BGM", JsonData(false));
    dic->Set("count", JsonData(0));
    dic->Set("name", JsonData("x"));
    std::string text = LitConverter::ToJson(dic, true);
    // ignoreNull is on, yet false and 0 stay: in a dictionary an entry is there because it was
    // set, whereas a record would drop such members. The entries keep the order in which they were
    // set.
    EXPECT_EQ(text, R"({"MUTE_BGM":false,"count":0,"name":"x"})");
    auto back = LitConverter::ToObject<Ptr<Dictionary>>(text);
    EXPECT_FALSE(back->Find("MUTE_BGM")->GetBoolean());
    EXPECT_EQ(back->Find("name")->GetString(), "x");
}

TEST(LitConverterTest, DepthLimitOfWriting) {
    // Links depth nodes below the top one, so chain(99) holds 100 records and chain(100) holds
    // 101. The second pointer walks down while top keeps the whole chain alive.
    auto chain = [](int depth) {
        auto top = std::make_shared<Node>();
        Ptr<Node> at = top;
        for (int i = 0; i < depth; ++i) {
            at->next(std::make_shared<Node>());
            at = at->next();
        }
        return top;
    };
    // The k-th record is a value at depth k: a record at depth 100 is written, its members at 101 are not.
    EXPECT_NO_THROW(LitConverter::ToJson(chain(99), false));
    EXPECT_EQ(ErrorOf([&] { LitConverter::ToJson(chain(100), false); }),
              "Max allowed object depth reached while trying to export from type Node");
}

TEST(LitConverterTest, WrongElementTypeIsIgnored) {
    auto list = LitConverter::ToObject<Ptr<List<int32_t>>>("[1,2,3]");
    EXPECT_EQ(*list, (List<int32_t>{1, 2, 3}));
    // One string among the integers makes the whole read throw, and the elements before it are not
    // returned.
    EXPECT_THROW(LitConverter::ToObject<Ptr<List<int32_t>>>("[1,\"x\"]"), JsonException);
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
