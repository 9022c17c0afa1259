#include "model/core/JsonMapper.h"

#include <gtest/gtest.h>

#include <string>

#include "model/core/ModelBase.h"
#include "model/core/TypeOf.h"
#include "model/core/testing/KeptRecord.h"

namespace Zentro::Glimmark::Model {
namespace {

class BoundedItem : public ModelBase {
#define BoundedItem_PROPERTIES(PROP, FIELD, GETTER) PROP(int32_t, tid)
    GLIM_RECORD(BoundedItem, ModelBase, BoundedItem_PROPERTIES)
};
GLIM_DEFINE_RECORD(BoundedItem)

// Keeps the members it does not declare, as design records do.
class KeptItem : public Testing::KeptRecord {
#define KeptItem_PROPERTIES(PROP, FIELD, GETTER) PROP(int32_t, tid)
    GLIM_RECORD(KeptItem, Testing::KeptRecord, KeptItem_PROPERTIES)
};
GLIM_DEFINE_RECORD(KeptItem)

class BoundedBag : public ModelBase {
#define BoundedBag_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, state)                           \
    PROP(Ptr<List<Ptr<BoundedItem>>>, items)       \
    PROP(Ptr<List<Ptr<BoundedItem>>>, more)        \
    PROP(Ptr<KeptItem>, kept)
    GLIM_RECORD(BoundedBag, ModelBase, BoundedBag_PROPERTIES)
};
GLIM_DEFINE_RECORD(BoundedBag)

std::string Items(int n) {
    std::string out = "[";
    for (int i = 0; i < n; ++i) out += i ? ",{}" : "{}";
    return out + "]";
}

// The message of a typed read of a bag, or "" when it reads.
std::string ReadBag(JsonMapper& m, const std::string& text) {
    try {
        m.ReadValue(TypeOf<Ptr<BoundedBag>>(), text);
    } catch (const JsonException& e) {
        return e.what();
    }
    return "";
}

TEST(JsonMapperTest, WholeTextRefusesTextAfterTheValue) {
    struct Case {
        const char* text;
        bool whole;
    };
    const Case cases[] = {
        {R"({"state":1})", true},          {"{\"state\":1} \n\t", true},     {R"({"state":1} // done)", true},
        {R"({"state":1} x)", false},       {R"({"state":1}{"state":2})", false}, {R"({"state":1} [])", false},
        {R"({"state":1} /* open)", false},
    };
    for (const Case& c : cases) {
        JsonMapper lenient;
        EXPECT_EQ(ReadBag(lenient, c.text), "") << c.text;
        JsonMapper whole;
        whole.WholeText = true;
        EXPECT_EQ(ReadBag(whole, c.text).empty(), c.whole) << c.text;
        JsonMapper untyped;
        untyped.WholeText = true;
        EXPECT_EQ(c.whole, [&] {
            try {
                untyped.ToWrapper(c.text);
                return true;
            } catch (const JsonException&) {
                return false;
            }
        }()) << c.text;
    }
}

TEST(JsonMapperTest, ReadingBoundsCountRecordsPerListAndPerText) {
    JsonMapper m;
    m.MaxListRecords = 3;
    m.MaxRecords = 5;
    auto bag = [](int items, int more) {
        return R"({"state":1,"items":)" + Items(items) + R"(,"more":)" + Items(more) + "}";
    };
    EXPECT_EQ(ReadBag(m, bag(3, 2)), "");
    EXPECT_NE(ReadBag(m, bag(4, 0)).find("A list holds more than 3 records"), std::string::npos);
    EXPECT_NE(ReadBag(m, bag(3, 3)).find("The text holds more than 5 records"), std::string::npos);
    // Each read counts afresh.
    EXPECT_EQ(ReadBag(m, bag(3, 2)), "");
    // Compact later rows count like named ones.
    m.SimplifyList = true;
    EXPECT_NE(ReadBag(m, R"({"items":[{"tid":1},{2},{3},{4}]})").find("more than 3"), std::string::npos);
    // Members and lists the record does not know are read untyped, and count too.
    EXPECT_NE(ReadBag(m, R"({"junk":[1,2,3,4]})").find("more than 3"), std::string::npos);
    EXPECT_NE(ReadBag(m, R"({"junk":{"a":1,"b":2,"c":3,"d":4,"e":5,"f":6}})").find("more than 5"),
              std::string::npos);

    // What a record keeps undeclared, and the names a list holds from its first record, are
    // memory a text yields without an array element: a record of many members is no way around.
    const std::string six = R"("a":0,"b":0,"c":0,"d":0,"e":0,"f":0)";
    for (bool simple : {false, true}) {
        m.SimplifyList = simple;
        EXPECT_NE(ReadBag(m, R"({"kept":{)" + six + "}}").find("more than 5"), std::string::npos) << simple;
        EXPECT_NE(ReadBag(m, R"({"items":[{)" + six + "}]}").find("more than 5"), std::string::npos) << simple;
        EXPECT_EQ(ReadBag(m, R"({"kept":{"tid":1,"a":0},"items":[{"tid":1,"a":0},{"tid":2}]})"), "") << simple;
    }

    JsonMapper untyped;
    untyped.MaxListRecords = 2;
    EXPECT_NO_THROW(untyped.ToWrapper("[[1,2],[3,4]]"));
    EXPECT_THROW(untyped.ToWrapper("[[1,2,3]]"), JsonException);

    JsonMapper unbounded;
    EXPECT_EQ(ReadBag(unbounded, bag(1000, 1000)), "");
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
