#include "model/core/SlotRef.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "model/core/LitConverter.h"
#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {
namespace {

class Slotted : public ModelBase {
#define Slotted_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, cardId)                       \
    PROP(int64_t, exp)                          \
    PROP(bool, locked)                          \
    PROP(std::string, name)                     \
    PROP(float, rate)                           \
    FIELD(double, weight)
    GLIM_RECORD(Slotted, ModelBase, Slotted_PROPERTIES)
};
GLIM_DEFINE_RECORD(Slotted)

const int64_t kWide = int64_t{1} << 40;

Value Stored(const ObjectBase& o, std::string_view name) {
    return Slotted::StaticClass().Find(name)->slot(const_cast<ObjectBase&>(o)).Get();
}

// A scalar property keeps its declared kind in a few bytes; the bag may still store any kind under
// its name, and the accessor's rules stay those of the stored value.
TEST(SlotRefTest, ScalarPropertyHoldsAValueOfAnotherKind) {
    const auto held = std::make_shared<Slotted>();
    Slotted& r = *held;
    r._SP<int64_t>("cardId", kWide);
    EXPECT_TRUE(r.Intenal_GP("cardId", ValueKind::Int32) == Value(kWide));
    EXPECT_THROW(r.cardId(), InvalidCastError);
    EXPECT_NE(LitConverter::ToJson(held, false).find("\"cardId\":1099511627776"), std::string::npos);

    r._SP<std::string>("cardId", "seven");
    EXPECT_TRUE(Stored(r, "cardId") == Value("seven"));

    r.cardId(7);  // the declared kind again: the other value is gone
    EXPECT_EQ(r.cardId(), 7);
    EXPECT_TRUE(Stored(r, "cardId") == Value(7));
    r.exp(kWide);
    EXPECT_EQ(r.exp(), kWide);
}

TEST(SlotRefTest, NullAndAbsentStayApart) {
    Slotted r;
    const PropertyInfo& exp = *Slotted::StaticClass().Find("exp");
    EXPECT_TRUE(exp.slot(r).IsAbsent());
    EXPECT_EQ(r.exp(), 0);

    r.Intenal_SP("exp", Value::Null(), Value());
    EXPECT_FALSE(exp.slot(r).IsAbsent());
    EXPECT_EQ(Stored(r, "exp").kind(), ValueKind::Null);
    EXPECT_THROW(r.exp(), InvalidCastError);

    exp.slot(r) = Value();
    EXPECT_TRUE(exp.slot(r).IsAbsent());
    EXPECT_EQ(r.exp(), 0);
}

// Every value a slot can hold: the declared kind in place, another kind, null, none, a text.
void FillMixed(Slotted& r) {
    r._SP<std::string>("cardId", "a text in a number's place");
    r.exp(kWide);
    r.Intenal_SP("locked", Value::Null(), Value());
    r.name("a name longer than the inline texts");
}

void ExpectMixed(const Slotted& r) {
    EXPECT_TRUE(Stored(r, "cardId") == Value("a text in a number's place"));
    EXPECT_EQ(r.exp(), kWide);
    EXPECT_EQ(Stored(r, "locked").kind(), ValueKind::Null);
    EXPECT_EQ(r.name(), "a name longer than the inline texts");
    EXPECT_TRUE(Stored(r, "modType").IsAbsent());
}

TEST(SlotRefTest, SlotToSlotCopyTakesEveryKindOfValue) {
    Slotted from, to;
    FillMixed(from);
    to._SP<int32_t>("exp", 3);  // held elsewhere until the copy replaces it
    for (const PropertyInfo& p : Slotted::StaticClass().properties())
        if (p.IsBag()) p.slot(to) = p.slot(from);
    ExpectMixed(to);
    EXPECT_EQ(to.exp(), kWide);
}

// The whole-storage copy of the design-data rebuild: the values of another kind travel with the
// declared storage, while the target's own extras (overflow keys, extension values) stay.
TEST(SlotRefTest, StorageCopyCarriesValuesOfAnotherKind) {
    Slotted from, to;
    FillMixed(from);
    from.tid(12);
    to._SP<int32_t>("exp", 3);
    to._SP<int32_t>("HP", 40);
    ClassBuilder<Slotted>::CopyStorage(to, from);
    ExpectMixed(to);
    EXPECT_EQ(to.tid(), 12);
    EXPECT_EQ(to._GP<int32_t>("HP"), 40);

    Slotted plain;
    plain.cardId(5);
    ClassBuilder<Slotted>::CopyStorage(to, plain);
    EXPECT_EQ(to.cardId(), 5);
    EXPECT_TRUE(Stored(to, "exp").IsAbsent());
    EXPECT_EQ(to.name(), "");
}

// One level at a time, as the rebuild asks it whether a record still equals its source row.
TEST(SlotRefTest, SameOwnStorageComparesOneLevel) {
    using Own = ClassBuilder<Slotted>;
    using Model = ClassBuilder<ModelBase>;
    using Root = ClassBuilder<ObjectBase>;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::function<void(Slotted&)> change;  // applied to the second record only
        bool own, model, root;
        uint32_t ownSkip = 0, modelSkip = 0;
        float rate = 0.0f;  // both records' rate before the change
    };
    const Case cases[] = {
        {"nothing changed", [](Slotted&) {}, true, true, true},
        {"a scalar's value", [](Slotted& r) { r.cardId(8); }, false, true, true},
        {"a scalar left out", [](Slotted& r) { r.cardId(8); }, true, true, true, 1u << 0},
        {"a zero written where none was", [](Slotted& r) { r.exp(0); }, false, true, true},
        {"null where none was", [](Slotted& r) { r.Intenal_SP("locked", Value::Null(), Value()); }, false, true, true},
        {"a text", [](Slotted& r) { r.name("a name longer than the inline texts!"); }, false, true, true},
        {"the same text again", [](Slotted& r) { r.name("a name longer than the inline texts"); }, true, true, true},
        {"NaN again", [&](Slotted& r) { r.rate(nan); }, true, true, true, 0, 0, nan},
        {"-0 for +0", [](Slotted& r) { r.rate(-0.0f); }, false, true, true},
        {"a plain field's sign of zero", [](Slotted& r) { r.weight(-0.0); }, false, true, true},
        {"a base's scalar", [](Slotted& r) { r.modType(2); }, true, false, true},
        {"a base's scalar left out", [](Slotted& r) { r.modType(2); }, true, true, true, 0, 1u << 2},
        {"the tid", [](Slotted& r) { r.tid(5); }, true, true, false},
        {"another kind", [](Slotted& r) { r._SP<int64_t>("cardId", kWide); }, false, true, false},
        {"an overflow key", [](Slotted& r) { r._SP<int32_t>("HP", 1); }, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Slotted a, b;
        for (Slotted* r : {&a, &b}) {
            r->cardId(7);
            r->name("a name longer than the inline texts");
            r->rate(c.rate);
        }
        c.change(b);
        EXPECT_EQ(Own::SameOwnStorage(a, b, c.ownSkip), c.own);
        EXPECT_EQ(Model::SameOwnStorage(a, b, c.modelSkip), c.model);
        EXPECT_EQ(Root::SameOwnStorage(a, b), c.root);
    }

    Slotted a, b;  // the same value of another kind on both sides
    a._SP<int64_t>("cardId", kWide);
    b._SP<int64_t>("cardId", kWide);
    EXPECT_TRUE(Own::SameOwnStorage(a, b));
    EXPECT_TRUE(Root::SameOwnStorage(a, b));
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
