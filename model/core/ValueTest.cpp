/*
 * Exercises Value across its inline, heap and scalar forms, then Event subscriptions made from
 * several threads or dropped during a call. The first two tests reuse objects through several
 * kinds, so later checks depend on what earlier assignments left in the raw bytes. The Event tests
 * judge by the number of handler calls.
 */
#include "model/core/Value.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "model/core/Event.h"

namespace Zentro::Glimmark::Model {
namespace {

TEST(ValueTest, TextsInlineAndOnTheHeapCopyAndMove) {
    for (size_t n : {0u, 1u, 13u, 14u, 15u, 100u}) {
        // In UTF-8 the é adds two bytes, so the lengths are 2, 3, 15, 16, 17 and 102: the first
        // two stay inline (at most 14), the rest take a heap block.
        std::string s(n, 'x');
        s += "é";
        Value v(s);
        Value copy = v;
        Value moved = std::move(v);
        EXPECT_EQ(copy.text(), s);
        EXPECT_EQ(moved.text(), s);
        EXPECT_TRUE(v.IsAbsent());  // NOLINT: moved-from is empty
        copy = moved;
        // The copy frees its own block here; had it shared one with moved, the last check would
        // read freed memory.
        copy = Value(7);
        EXPECT_EQ(copy.As<int32_t>(), 7);
        EXPECT_EQ(moved.As<std::string>(), s);
    }
}

// In-place replacement releases a heap text it overwrites (the sanitizer run finds a leak) and
// leaves exactly the new kind.
TEST(ValueTest, AssignReplacesInPlace) {
    const std::string longText(40, 'y');
    Value v(longText);
    v.Assign(int64_t{-9});
    EXPECT_EQ(v.kind(), ValueKind::Int64);
    EXPECT_EQ(v.As<int64_t>(), -9);
    v.AssignText(longText);
    EXPECT_EQ(v.text(), longText);
    v.AssignText("short");
    EXPECT_EQ(v.text(), "short");
    v.AssignText(longText + "z");
    v.Assign(true);
    EXPECT_TRUE(v.As<bool>());
    EXPECT_TRUE(v == Value(true));
}

TEST(ValueTest, KindsAreExact) {
    EXPECT_EQ(Value(1).kind(), ValueKind::Int32);
    EXPECT_EQ(Value(int64_t{1}).kind(), ValueKind::Int64);
    EXPECT_EQ(Value(1.0f).kind(), ValueKind::Single);
    EXPECT_EQ(Value("a").kind(), ValueKind::Text);
    // As does not convert between number kinds: a stored Int64 asked for as Int32 throws although
    // 1 would fit.
    EXPECT_THROW(Value(int64_t{1}).As<int32_t>(), InvalidCastError);
    EXPECT_FALSE(Value(1) == Value(int64_t{1}));
    EXPECT_TRUE(Value(1.5) == Value(1.5));
    EXPECT_EQ(Value(3).ConvertedTo(ValueKind::Single).As<float>(), 3.0f);
    EXPECT_EQ(Value(true).ToString(), "True");
    EXPECT_EQ(Value(-2.5f).ToString(), "-2.5");
    EXPECT_TRUE(Value::Null().IsNull());
    EXPECT_TRUE(DefaultOf(ValueKind::Text).IsNull());
    EXPECT_EQ(DefaultOf(ValueKind::Int64).As<int64_t>(), 0);
}

TEST(EventTest, ConcurrentSubscriptionsAreAllKept) {
    Event<int> event;
    constexpr int kThreads = 8, kEach = 200;
    std::vector<std::thread> threads;
    std::atomic<int> calls{0};
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) event.Subscribe([&](int) { ++calls; });
        });
    // All subscribing ends before the one Raise, so the total must be exactly 8 * 200 = 1600.
    for (auto& t : threads) t.join();
    event.Raise(1);
    EXPECT_EQ(calls.load(), kThreads * kEach);
}

TEST(EventTest, SubscriberMayUnsubscribeWhileCalled) {
    Event<int> event;
    int calls = 0;
    // Declared before the handler, which captures it by reference: Subscribe returns the id only
    // after taking the handler, and the handler reads it at Raise.
    SubscriptionId id = 0;
    id = event.Subscribe([&](int) {
        ++calls;
        event.Unsubscribe(id);
    });
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(event.HasSubscribers());
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
