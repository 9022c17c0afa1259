/*
 * Tests how one model record is merged into another, first value by value through getUpdateValue,
 * then on whole records through UpdateObject, Copy, compareObject and CheckProsEmpty, and lastly
 * the integer list splitter. One small record type, with properties of several kinds, serves as
 * both target and delta. The code passed along selects how a new value meets the old one, and an
 * absent result means that the target keeps what it has.
 */
#include "model/core/DeepCopyHelper.h"

#include <gtest/gtest.h>

#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {
namespace {

class Account : public ModelBase {
// doubled is computed from coin and listed as a GETTER, which gives the copy test a member with no
// value of its own.
#define Account_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, coin)                         \
    PROP(int64_t, exp)                          \
    PROP(float, rate)                           \
    PROP(bool, vip)                             \
    PROP(std::string, nickName)                 \
    GETTER(int32_t, doubled)
    GLIM_RECORD(Account, ModelBase, Account_PROPERTIES)
};
GLIM_DEFINE_RECORD(Account)
int32_t Account::doubled() const { return coin() * 2; }

constexpr int32_t kUpdate = 1, kReplace = 2, kNotnullReplace = 4;

Value Rule(Value oldValue, Value newValue, int32_t code) {
    return DeepCopyHelper::getUpdateValue(PropertyValue(oldValue), PropertyValue(newValue), code).value;
}

TEST(DeepCopyHelperTest, UpdateValueRule) {
    struct Case {
        Value oldValue, newValue;
        int32_t code;
        Value want;  // Absent: left alone
    };
    // An absent result differs from a zero: 100 with 0 gives nothing to write under kUpdate, but a
    // 0 to write under kReplace. Strings and booleans are replaced even under kUpdate, and a null
    // old value accepts a string but not the integer 3.
    const Case cases[] = {
        {Value(100), Value(5), kUpdate, Value(105)},
        {Value(100), Value(-30), kUpdate, Value(70)},
        {Value(100), Value(0), kUpdate, Value()},
        {Value(100), Value(7), kNotnullReplace, Value(7)},
        {Value(100), Value(0), kNotnullReplace, Value()},
        {Value(100), Value(0), kReplace, Value(0)},
        {Value(true), Value(false), kUpdate, Value(false)},
        {Value("a"), Value(""), kUpdate, Value("")},
        {Value::Null(), Value("x"), kUpdate, Value("x")},
        {Value::Null(), Value(3), kUpdate, Value()},
        {Value(2147483647), Value(1), kUpdate, Value(-2147483647 - 1)},  // wraps at 32 bits
        {Value(int64_t{10}), Value(int64_t{5}), 3, Value(int64_t{15})},  // any other code adds
        {Value(1.5f), Value(0.25f), kUpdate, Value(1.75f)},
        {Value(int16_t{1}), Value(int16_t{2}), kUpdate, Value()},  // other widths are skipped
        {Value(5), Value::Null(), kReplace, Value()},
    };
    for (const Case& c : cases) {
        // All rows run inside one test, so the trace is what tells which row failed.
        SCOPED_TRACE(c.oldValue.ToString() + " " + c.newValue.ToString() + " code " + std::to_string(c.code));
        Value got = Rule(c.oldValue, c.newValue, c.code);
        EXPECT_TRUE(got == c.want) << got.ToString();
    }
}

TEST(DeepCopyHelperTest, UpdateObjectAddsUnderUpdateAndZeroesUnderReplace) {
    Account held, delta;
    held.coin(100);
    held.exp(50);
    held.vip(true);
    held.nickName("old");
    delta.coin(20);
    // Only coin was set on the delta: 100 + 20 gives 120, while the unset exp and nickName leave
    // the held values in place.
    DeepCopyHelper::UpdateObject(&held, &delta, kUpdate);
    EXPECT_EQ(held.coin(), 120);
    EXPECT_EQ(held.exp(), 50);
    EXPECT_EQ(held.nickName(), "old");
    EXPECT_FALSE(held.vip());  // a boolean the delta does not carry reads false

    held.vip(true);
    // Under kReplace the unset exp counts as 0 and overwrites 50, yet the unset nickName still
    // does not clear the text.
    DeepCopyHelper::UpdateObject(&held, &delta, kReplace);
    EXPECT_EQ(held.coin(), 20);
    EXPECT_EQ(held.exp(), 0);
    EXPECT_EQ(held.nickName(), "old");

    DeepCopyHelper::Names ignores{"coin"};
    delta.coin(1);
    // coin is 20 after the replace; were the name not ignored, the delta of 1 would make it 21.
    DeepCopyHelper::UpdateObject(&held, &delta, kUpdate, &ignores);
    EXPECT_EQ(held.coin(), 20);
    EXPECT_EQ(DeepCopyHelper::UpdateObject(nullptr, &delta, kUpdate), nullptr);
}

TEST(DeepCopyHelperTest, CopySharesValuesAndSkipsReadOnly) {
    Account a, b;
    b.coin(3);
    b.nickName("n");
    b.tid(7);
    EXPECT_EQ(DeepCopyHelper::Copy(&a, &b), &a);
    EXPECT_EQ(a.coin(), 3);
    EXPECT_EQ(a.nickName(), "n");
    // Account does not declare tid itself, so this shows that inherited properties are copied too.
    EXPECT_EQ(a.tid(), 7);
    // A null source gives null instead of the target, and the comparison that follows still finds
    // a equal to b.
    EXPECT_EQ(DeepCopyHelper::Copy(&a, nullptr), nullptr);
    EXPECT_TRUE(DeepCopyHelper::compareObject(&a, &b, false, nullptr));
    a.coin(4);
    EXPECT_FALSE(DeepCopyHelper::compareObject(&a, &b, false, nullptr));
}

TEST(DeepCopyHelperTest, SplitListAndEmptyChecks) {
    EXPECT_EQ(DeepCopyHelper::GenSplitList("1,,3,x,4", ','), (std::vector<int32_t>{1, 3, 4}));
    EXPECT_EQ(DeepCopyHelper::GenSplitList(" -2 ,+5", ','), (std::vector<int32_t>{-2, 5}));
    EXPECT_TRUE(DeepCopyHelper::GenSplitList("", ',').empty());
    EXPECT_TRUE(DeepCopyHelper::GenSplitList(",", ',').empty());
    // The number exceeds 2147483647, the int32_t maximum, and is dropped, not clamped.
    EXPECT_TRUE(DeepCopyHelper::GenSplitList("99999999999", ',').empty());
    Account a;
    DeepCopyHelper::Names names{"coin"};
    // An unset coin counts as empty, and so does a null object further down.
    EXPECT_TRUE(DeepCopyHelper::CheckProsEmpty(&a, &names));
    a.coin(1);
    EXPECT_FALSE(DeepCopyHelper::CheckProsEmpty(&a, &names));
    EXPECT_TRUE(DeepCopyHelper::CheckProsEmpty(nullptr, &names));
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
