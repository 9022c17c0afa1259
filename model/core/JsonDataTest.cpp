/*
 * Checks JsonData, a tree value that is empty, a scalar, a string, a list or an object with
 * ordered members, from construction through change to output. Trees are mostly grown by indexing
 * and Add on empty values, which turn into the collection the call needs, and are then compared
 * through getters or their ToJson text. Misuse is checked by the exact exception message through
 * InvalidUse, or by the ArgumentError type for list positions out of range. The tests share no
 * state, so their order doesn't matter.
 */
#include "model/core/JsonData.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/core/Errors.h"
#include "model/core/JsonWriter.h"

namespace Zentro::Glimmark::Model {
namespace {

// The message of the InvalidOperationError that f throws, or "" when it throws none.
template <class F>
std::string InvalidUse(F&& f) {
    // An exception of another type passes through and fails the test, so a changed error type
    // can't go unnoticed.
    try {
        f();
    } catch (const InvalidOperationError& e) {
        return e.what();
    }
    return "";
}

std::string Key(int i) { return "member" + std::to_string(i); }

TEST(JsonDataTest, EachKindHoldsItsValueAndRefusesOtherGetters) {
    const JsonData none;
    const JsonData boolean(true);
    // 2.5 and 1.5f are exact in binary, so the comparisons with == below are reliable.
    const JsonData real(2.5);
    const JsonData single(1.5f);
    const JsonData integer(7);
    const JsonData wide(int64_t{1} << 40);
    const JsonData text("abc");
    EXPECT_EQ(none.GetJsonType(), JsonType::None);
    EXPECT_TRUE(boolean.IsBoolean() && boolean.GetBoolean());
    EXPECT_TRUE(real.IsDouble() && real.GetDouble() == 2.5);
    EXPECT_TRUE(single.IsSingle() && single.GetSingle() == 1.5f);
    EXPECT_TRUE(integer.IsInt() && integer.GetInt() == 7);
    EXPECT_TRUE(wide.IsLong() && wide.GetLong() == int64_t{1} << 40);
    EXPECT_TRUE(text.IsString() && text.GetString() == "abc");
    EXPECT_FALSE(integer.IsLong() || integer.IsDouble() || integer.IsArray() || integer.IsObject());

    // Getters never convert, not even where nothing would be lost: an int asked for as a long and
    // a single asked for as a double both throw.
    EXPECT_EQ(InvalidUse([&] { text.GetBoolean(); }), "JsonData instance doesn't hold a boolean");
    EXPECT_EQ(InvalidUse([&] { single.GetDouble(); }), "JsonData instance doesn't hold a double");
    EXPECT_EQ(InvalidUse([&] { real.GetSingle(); }), "JsonData instance doesn't hold a single");
    EXPECT_EQ(InvalidUse([&] { wide.GetInt(); }), "JsonData instance doesn't hold an int");
    EXPECT_EQ(InvalidUse([&] { integer.GetLong(); }), "JsonData instance doesn't hold a long");
    EXPECT_EQ(InvalidUse([&] { none.GetString(); }), "JsonData instance doesn't hold a string");
    // A null char pointer gives the empty value, not an empty string.
    EXPECT_TRUE(JsonData(static_cast<const char*>(nullptr)).Equals(JsonData()));
}

TEST(JsonDataTest, SettersAndSetJsonTypeChangeTheKind) {
    JsonData value("text");
    value.SetInt(3);
    EXPECT_EQ(value.GetInt(), 3);
    value.SetSingle(0.5f);
    EXPECT_EQ(value.GetSingle(), 0.5f);
    value.SetString(std::string(100, 'x'));
    EXPECT_EQ(value.GetString(), std::string(100, 'x'));
    value.SetString(value.GetString().substr(0, 5));  // from its own content
    EXPECT_EQ(value.GetString(), "xxxxx");

    // Changing the kind drops the old content and starts from that kind's zero value: 0, "", false
    // or an empty collection.
    value.SetJsonType(JsonType::Long);
    EXPECT_EQ(value.GetLong(), 0);
    value.SetJsonType(JsonType::String);
    EXPECT_EQ(value.GetString(), "");
    value.SetJsonType(JsonType::Boolean);
    EXPECT_FALSE(value.GetBoolean());
    value.SetJsonType(JsonType::Object);
    // Gives the next call something to discard: the count must go from 1 back to 0.
    value["a"] = 1;
    value.SetJsonType(JsonType::Object);  // even to the kind it has
    EXPECT_EQ(value.Count(), 0u);
    value.SetJsonType(JsonType::Array);
    EXPECT_EQ(value.Count(), 0u);
    value.SetJsonType(JsonType::None);
    EXPECT_EQ(value.GetJsonType(), JsonType::None);
}

TEST(JsonDataTest, StringsOfEveryLengthCopyAndMove) {
    for (size_t length : {0, 1, 22, 23, 1000}) {
        std::string content(length, 'a');
        // The embedded zero, at index 11 for length 23, shows that the length is stored and not
        // found by looking for a terminator.
        if (length > 0) content[length / 2] = '\0';
        JsonData original(content);
        JsonData copy = original;
        EXPECT_EQ(copy.GetString(), content) << length;
        copy.SetString("changed");
        EXPECT_EQ(original.GetString(), content) << length;
        JsonData moved = std::move(original);
        EXPECT_EQ(moved.GetString(), content) << length;
        // A moved-from value has a defined state here: it is empty, whatever it held before.
        EXPECT_EQ(original.GetJsonType(), JsonType::None);
    }
}

TEST(JsonDataTest, CopiesAreDeepAndAssignmentFromAPartIsSafe) {
    JsonData tree;
    tree["list"].Add(1);
    tree["list"].Add(std::string(40, 'x'));
    tree["child"]["leaf"] = true;
    JsonData copy = tree;
    // Changes below the top level of the copy must not show in the source, whose text is compared
    // next.
    copy["list"][0] = 2;
    copy["child"]["leaf"] = false;
    EXPECT_EQ(tree.ToJson(), R"({"list":[1,"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"],"child":{"leaf":true}})");

    JsonData a = tree;
    // The source lives inside the target, so assignment must secure the part before it releases
    // the old tree. The same holds for the move from a list element below.
    a = a["child"];
    EXPECT_EQ(a.ToJson(), R"({"leaf":true})");
    JsonData b = tree;
    b = std::move(b["list"][1]);
    EXPECT_EQ(b.GetString(), std::string(40, 'x'));
    JsonData& self = tree;
    // Self-assignment, by copy and by move, must leave the tree whole.
    tree = self;
    tree = std::move(self);
    EXPECT_EQ(tree["child"]["leaf"].GetBoolean(), true);
}

TEST(JsonDataTest, ObjectKeepsInsertionOrder) {
    JsonData object;
    object["b"] = 1;
    object["a"] = "two";
    object.Set("c", JsonData(3.0));
    object.Set("b", JsonData(false));  // replaces in place
    EXPECT_TRUE(object.IsObject());
    // Setting "b" again keeps its first position and changes only its value and kind.
    EXPECT_EQ(object.Keys(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(object.ToJson(), R"({"b":false,"a":"two","c":3.000000})");
    ASSERT_NE(object.Find("a"), nullptr);
    EXPECT_EQ(object.Find("a")->GetString(), "two");
    EXPECT_EQ(object.Find("x"), nullptr);

    EXPECT_TRUE(object.Remove("b"));
    EXPECT_FALSE(object.Remove("b"));
    EXPECT_EQ(object.Count(), 2u);
    // Removal closes the gap, so the later members move down by one and keep their order.
    EXPECT_EQ(object.Members()[0].key, "a");
    JsonData missing;
    EXPECT_EQ(missing["x"].GetJsonType(), JsonType::None);  // reading a name adds the member
    EXPECT_EQ(missing.Count(), 1u);
    object.Clear();
    EXPECT_EQ(object.Count(), 0u);
    EXPECT_EQ(object.Find("a"), nullptr);
}

TEST(JsonDataTest, LargeObjectsFindEveryMemberThroughChanges) {
    JsonData object;
    for (int i = 0; i < 1000; ++i) object[Key(i)] = i;
    for (int i = 0; i < 1000; i += 7) ASSERT_EQ(object[Key(i)].GetInt(), i);
    // Removing every even index shifts the members behind it, so lookups by name must keep up with
    // the new positions. 500 members stay, and the 100 added next make 600.
    for (int i = 0; i < 1000; i += 2) ASSERT_TRUE(object.Remove(Key(i)));
    for (int i = 1000; i < 1100; ++i) object.Set(Key(i), JsonData(i));
    EXPECT_EQ(object.Count(), 600u);
    for (int i = 0; i < 1100; ++i) {
        const JsonData* found = object.Find(Key(i));
        // Of the first 1000 only the odd ones are left; those from 1000 on were added after the
        // removals.
        const bool kept = i >= 1000 || i % 2 == 1;
        ASSERT_EQ(found != nullptr, kept) << i;
        if (kept) {
            EXPECT_EQ(found->GetInt(), i);
        }
    }
    // Order survives the changes: member1 leads because member0 is gone, and the last addition is
    // at index 599.
    EXPECT_EQ(object.Members()[0].key, Key(1));
    EXPECT_EQ(object.Members()[599].key, Key(1099));

    JsonData copy = object;
    // A lookup in the copy must reach the copy's own members, so this change can't appear in the
    // source.
    copy.Set(Key(1), JsonData("changed"));
    EXPECT_EQ(copy.Find(Key(1))->GetString(), "changed");
    EXPECT_EQ(object.Find(Key(1))->GetInt(), 1);
}

TEST(JsonDataTest, FromMembersFoldsDuplicateKeysIntoTheFirst) {
    for (int size : {3, 16, 17, 200}) {
        std::vector<JsonDataMember> members;
        for (int i = 0; i < size; ++i) members.push_back({Key(i), JsonData(i)});
        // Repeats the first and the last key. With size 3, five members go in and three come out:
        // member0 stays in front with "last", and member2 holds -1. The later value wins, but the
        // earlier position is kept.
        members.push_back({Key(0), JsonData("last")});
        members.push_back({Key(size - 1), JsonData(-1)});
        const JsonData object = JsonData::FromMembers(std::move(members));
        ASSERT_EQ(object.Count(), static_cast<size_t>(size)) << size;
        EXPECT_EQ(object.Members()[0].key, Key(0));
        EXPECT_EQ(object.Members()[0].value.GetString(), "last");
        EXPECT_EQ(object.Find(Key(size - 1))->GetInt(), -1);
        for (int i = 1; i < size - 1; ++i) ASSERT_EQ(object.Find(Key(i))->GetInt(), i) << size;
    }
}

TEST(JsonDataTest, ListAccess) {
    JsonData list;
    list.Add(1);
    list.Add("b");
    list.Insert(0, JsonData(true));
    // Position 3 equals the count at this point, so the insert appends.
    list.Insert(3, JsonData());
    EXPECT_TRUE(list.IsArray());
    EXPECT_EQ(list.ToJson(), R"([true,1,"b",null])");
    list.RemoveAt(1);
    EXPECT_EQ(list.ToJson(), R"([true,"b",null])");
    list[2] = 5;
    // as_const selects the const index operator, which is a separate overload with its own range
    // check.
    EXPECT_EQ(std::as_const(list)[2].GetInt(), 5);
    EXPECT_EQ(list.Elements().size(), 3u);
    // The list holds three elements, so index 3 is the first one refused. Insert also accepts the
    // count itself, which makes 4 its first bad position. Unlike a member name, an index never
    // adds an element.
    EXPECT_THROW(list[3], ArgumentError);
    EXPECT_THROW(std::as_const(list)[3], ArgumentError);
    EXPECT_THROW(list.Insert(4, JsonData()), ArgumentError);
    EXPECT_THROW(list.RemoveAt(3), ArgumentError);

    const JsonData built = JsonData::FromElements({JsonData(1), JsonData("x")});
    EXPECT_EQ(built.ToJson(), R"([1,"x"])");
    // Clear keeps the kind, so the result is an empty list and not null.
    list.Clear();
    EXPECT_EQ(list.ToJson(), "[]");
}

TEST(JsonDataTest, WrongKindForCollectionUseFails) {
    JsonData number(3);
    JsonData list;
    list.Add(1);
    JsonData object;
    object["a"] = 1;
    const std::string notDictionary = "Instance of JsonData is not a dictionary";
    const std::string notList = "Instance of JsonData is not a list";
    const std::string uninitialized = "The JsonData instance has to be initialized first";
    // Only an empty value turns into a collection on use; a scalar or a collection of the other
    // kind throws and isn't replaced.
    EXPECT_EQ(InvalidUse([&] { number["a"]; }), notDictionary);
    EXPECT_EQ(InvalidUse([&] { list.Set("a", JsonData()); }), notDictionary);
    EXPECT_EQ(InvalidUse([&] { list.Find("a"); }), notDictionary);
    EXPECT_EQ(InvalidUse([&] { number.Members(); }), notDictionary);
    EXPECT_EQ(InvalidUse([&] { object.Add(1); }), notList);
    EXPECT_EQ(InvalidUse([&] { object[size_t{0}]; }), notList);
    EXPECT_EQ(InvalidUse([&] { number.Elements(); }), notList);
    // Count and Clear need an existing collection, so they refuse scalars, and Count refuses the
    // empty value too, although Members and Elements accept that one.
    EXPECT_EQ(InvalidUse([&] { number.Count(); }), uninitialized);
    EXPECT_EQ(InvalidUse([&] { JsonData().Count(); }), uninitialized);
    EXPECT_EQ(InvalidUse([&] { number.Clear(); }), uninitialized);
    // An empty value reads as an empty collection of either kind.
    const JsonData none;
    EXPECT_TRUE(none.Members().empty() && none.Elements().empty() && none.Find("a") == nullptr);
}

TEST(JsonDataTest, WritesItsContentAsJson) {
    JsonData root;
    root["n"] = JsonData();
    root["i"] = 1;
    root["l"] = int64_t{5'000'000'000};
    // Singles are written with four decimals and doubles with six, so the same 0.25 gives 0.2500
    // here and 0.250000 for "d".
    root["f"] = JsonData(0.25f);
    root["d"] = 0.25;
    root["s"] = "q\"";
    root["b"] = false;
    root["a"].Add(JsonData());
    // Without a set kind the member would be written as null; this makes it an empty object.
    root["o"].SetJsonType(JsonType::Object);
    EXPECT_EQ(root.ToJson(),
              R"({"n":null,"i":1,"l":5000000000,"f":0.2500,"d":0.250000,"s":"q\"","b":false,"a":[null],"o":{}})");
    EXPECT_EQ(JsonData().ToJson(), "null");
    EXPECT_EQ(JsonData(7).ToJson(), "7");

    JsonWriter writer;
    writer.WriteArrayStart();
    // ToJson with a writer adds to what the writer already holds, so values can be placed inside
    // an array opened by the caller.
    root["a"].ToJson(writer);
    JsonData(1.5f).ToJson(writer);
    writer.WriteArrayEnd();
    EXPECT_EQ(writer.ToString(), "[[null],1.5000]");
}

TEST(JsonDataTest, ToStringNamesTheContent) {
    JsonData list;
    list.Add(1);
    JsonData object;
    object["a"] = 1;
    // ToString is meant for reading, not parsing: strings have no quotes, collections give only
    // their kind, and 0.1f gives "0.1" without the digits that widening to double would show.
    const std::pair<JsonData, std::string> cases[] = {
        {JsonData(), "Uninitialized JsonData"},
        {list, "JsonData array"},
        {object, "JsonData object"},
        {JsonData("text"), "text"},
        {JsonData(-3), "-3"},
        {JsonData(int64_t{1} << 40), "1099511627776"},
        {JsonData(1.5), "1.5"},
        {JsonData(0.1f), "0.1"},
        {JsonData(true), "True"},
        {JsonData(false), "False"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.ToString(), text);
}

TEST(JsonDataTest, EqualsComparesKindAndContent) {
    JsonData object;
    object["a"] = 1;
    object["b"].Add("x");
    JsonData same;
    same["a"] = 1;
    same["b"].Add("x");
    JsonData reordered;
    reordered["b"].Add("x");
    reordered["a"] = 1;
    EXPECT_TRUE(object.Equals(same));
    // Member order counts: the same members in another order are unequal.
    EXPECT_FALSE(object.Equals(reordered));
    same["b"][0] = "y";
    EXPECT_FALSE(object.Equals(same));

    EXPECT_TRUE(JsonData().Equals(JsonData()));
    EXPECT_TRUE(JsonData(std::string(30, 'z')).Equals(JsonData(std::string(30, 'z'))));
    // Kinds must match before content does, so an int 1 differs from a long 1 even though both are
    // written as 1.
    EXPECT_FALSE(JsonData(1).Equals(JsonData(int64_t{1})));
    EXPECT_FALSE(JsonData(1.0).Equals(JsonData(1.0f)));
    EXPECT_FALSE(JsonData("1").Equals(JsonData(1)));
    EXPECT_FALSE(JsonData(true).Equals(JsonData(false)));
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
