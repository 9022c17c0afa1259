#include "model/core/ObservableCollection.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace Zentro::Glimmark::Model {
namespace {

using Ints = ObservableCollection<int32_t>;
using Action = NotifyCollectionChangedAction;

// Records every notice as text: "Count", "Item[]", or the change with its items and indexes.
struct Log {
    std::vector<std::string> lines;
    explicit Log(Ints& c) {
        c.PropertyChanged.Subscribe(
            [this](const Ints&, const PropertyChangedEventArgs& e) { lines.push_back(e.PropertyName()); });
        c.CollectionChanged.Subscribe([this](const Ints&, const Ints::Args& e) {
            auto items = [](const std::vector<int32_t>* v) {
                if (!v) return std::string("null");
                std::string s;
                for (int32_t i : *v) s += std::to_string(i);
                return s;
            };
            lines.push_back(std::to_string(static_cast<int>(e.action())) + " new=" + items(e.NewItems()) + "@" +
                            std::to_string(e.NewStartingIndex()) + " old=" + items(e.OldItems()) + "@" +
                            std::to_string(e.OldStartingIndex()));
        });
    }
};

Ints Make(std::vector<int32_t> v) { return Ints(v); }
std::vector<int32_t> ItemsOf(const Ints& c) { return {c.Items().begin(), c.Items().end()}; }

TEST(ObservableCollectionTest, ChangesRaiseTheirNotices) {
    struct Case {
        const char* name;
        std::vector<int32_t> start;
        void (*change)(Ints&);
        std::vector<int32_t> after;
        std::vector<std::string> notices;
    };
    const Case cases[] = {
        {"add", {}, [](Ints& c) { c.Add(7); }, {7}, {"Count", "Item[]", "0 new=7@0 old=null@-1"}},
        {"insert", {1, 2}, [](Ints& c) { c.Insert(1, 9); }, {1, 9, 2}, {"Count", "Item[]", "0 new=9@1 old=null@-1"}},
        {"remove",
         {1, 2},
         [](Ints& c) { EXPECT_TRUE(c.Remove(2)); },
         {1},
         {"Count", "Item[]", "1 new=null@-1 old=2@1"}},
        {"remove missing", {1}, [](Ints& c) { EXPECT_FALSE(c.Remove(5)); }, {1}, {}},
        {"indexer write", {1, 2}, [](Ints& c) { c.Set(0, 5); }, {5, 2}, {"Item[]", "2 new=5@0 old=1@0"}},
        {"move", {1, 2, 3}, [](Ints& c) { c.Move(0, 2); }, {2, 3, 1}, {"Item[]", "3 new=1@2 old=1@0"}},
        {"clear empty", {}, [](Ints& c) { c.Clear(); }, {}, {"Count", "Item[]", "4 new=null@-1 old=null@-1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ints list = Make(c.start);
        Log log(list);
        c.change(list);
        EXPECT_EQ(ItemsOf(list), c.after);
        EXPECT_EQ(log.lines, c.notices);
    }
}

TEST(ObservableCollectionTest, ResetCollectionRaisesOneReset) {
    Ints list = Make({1, 2, 3, 4, 5});
    Ints other = Make({7, 8, 9});
    Log log(list);
    list.ResetCollection(&other);
    EXPECT_EQ(ItemsOf(list), (std::vector<int32_t>{7, 8, 9}));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Count", "Item[]", "4 new=null@-1 old=null@-1"}));
    list.ResetCollection(nullptr);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(log.lines.size(), 6u);
}

TEST(ObservableCollectionTest, ResetFromItselfKeepsItsItems) {
    Ints list = Make({1, 2});
    list.ResetCollection(&list);
    EXPECT_EQ(ItemsOf(list), (std::vector<int32_t>{1, 2}));
}

TEST(ObservableCollectionTest, BadIndexFailsAndLosesNothing) {
    Ints list = Make({1, 2, 3});
    Log log(list);
    EXPECT_THROW(list.Move(0, 3), ArgumentError);
    EXPECT_THROW(list.Move(-1, 0), ArgumentError);
    EXPECT_THROW(list.RemoveAt(3), ArgumentError);
    EXPECT_THROW(list.Set(-1, 0), ArgumentError);
    EXPECT_THROW(list.Insert(4, 0), ArgumentError);
    EXPECT_EQ(ItemsOf(list), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(log.lines.empty());
}

// An element of the list itself may be added or inserted: the insert shifts it, or frees it when
// the list grows, so the notice must name what was inserted, not what sits where it was.
TEST(ObservableCollectionTest, AddingAnOwnElementNoticesTheInsertedItem) {
    struct Case {
        const char* name;
        int32_t from;      // the index of the element passed
        int32_t at;        // where it goes; -1 appends
        int32_t reserved;  // elements appended first: 3 leave room in a capacity of 4, 4 fill it
    };
    for (const Case& c :
         {Case{"shifted in place", 1, 0, 3}, Case{"list grows", 0, -1, 4}, Case{"list grows on insert", 3, 0, 4}}) {
        SCOPED_TRACE(c.name);
        Ints list;
        for (int32_t i = 0; i < c.reserved; ++i) list.Add(i + 1);
        Log log(list);
        const int32_t value = list[c.from];
        const int32_t index = c.at < 0 ? list.Count() : c.at;
        if (c.at < 0)
            list.Add(list[c.from]);
        else
            list.Insert(c.at, list[c.from]);
        EXPECT_EQ(list[index], value);
        ASSERT_EQ(log.lines.size(), 3u);
        EXPECT_EQ(log.lines[2], "0 new=" + std::to_string(value) + "@" + std::to_string(index) + " old=null@-1");
    }
}

// Inserts and removals at the front, the back and in between, against a plain vector: the items,
// their order and each notice's index stay those of the vector, also while the front gap is
// opened, used up and freed.
TEST(ObservableCollectionTest, EveryPositionKeepsTheOrderOfAPlainList) {
    Ints list;
    std::vector<int32_t> expected;
    std::vector<std::pair<Action, int32_t>> seen;
    list.CollectionChanged.Subscribe([&](const Ints&, const Ints::Args& e) {
        seen.emplace_back(e.action(), e.action() == Action::Add ? e.NewStartingIndex() : e.OldStartingIndex());
    });
    uint32_t state = 12345;
    auto next = [&](uint32_t bound) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % bound;
    };
    for (int32_t step = 0; step < 3000; ++step) {
        const auto count = static_cast<uint32_t>(expected.size());
        // Mostly front inserts early on, mostly removals late, so the list fills and empties.
        const bool insert = count == 0 || next(100) < (step < 2000 ? 70u : 25u);
        const uint32_t where = next(4);  // front, back, or anywhere
        if (insert) {
            const auto at = static_cast<int32_t>(where == 0 ? 0 : where == 1 ? count : next(count + 1));
            list.Insert(at, step);
            expected.insert(expected.begin() + at, step);
            ASSERT_EQ(seen.back(), std::make_pair(Action::Add, at)) << step;
        } else {
            const auto at = static_cast<int32_t>(where == 0 ? 0 : where == 1 ? count - 1 : next(count));
            list.RemoveAt(at);
            expected.erase(expected.begin() + at);
            ASSERT_EQ(seen.back(), std::make_pair(Action::Remove, at)) << step;
        }
        ASSERT_EQ(ItemsOf(list), expected) << step;
    }
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(list.IndexOf(expected.back()), list.Count() - 1);
    EXPECT_EQ(list[0], expected.front());
    EXPECT_EQ(std::vector<int32_t>(list.begin(), list.end()), expected);
}

// A list of records: the slots that a front insert or removal frees hold no record.
TEST(ObservableCollectionTest, FreedSlotsReleaseTheirRecords) {
    ObservableCollection<std::shared_ptr<int32_t>> list;
    auto a = std::make_shared<int32_t>(1), b = std::make_shared<int32_t>(2);
    list.Add(a);
    list.Insert(0, b);
    list.Insert(0, list[1]);  // an element of the list itself, moved by the insert
    EXPECT_EQ(list[0], a);
    EXPECT_EQ(a.use_count(), 3);
    list.RemoveAt(0);
    list.RemoveAt(0);
    EXPECT_EQ(b.use_count(), 1);
    EXPECT_EQ(a.use_count(), 2);
    list.RemoveAt(0);
    EXPECT_EQ(a.use_count(), 1);
}

TEST(ObservableCollectionTest, SubscriberMayChangeTheCollection) {
    Ints list;
    std::vector<int32_t> seen;
    list.CollectionChanged.Subscribe([&](const Ints&, const Ints::Args& e) {
        seen.push_back((*e.NewItems())[0]);
        if (seen.size() == 1) list.Add(2);  // nested notification
    });
    list.Add(1);
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(list.Count(), 2);
}

TEST(ObservableCollectionTest, EventDataConstructorsCheckTheirArguments) {
    using Args = Ints::Args;
    EXPECT_THROW(Args::ForAction(Action::Add), ArgumentError);
    EXPECT_THROW(Args::ForItem(Action::Replace, 1, 0), ArgumentError);
    EXPECT_THROW(Args::ForItem(Action::Reset, 1, -1), ArgumentError);
    EXPECT_THROW(Args::ForItem(Action::Reset, 0, 3), ArgumentError);
    EXPECT_THROW(Args::ForMove(Action::Move, 1, -1, 0), ArgumentError);
    try {
        Args::ForReplace(Action::Add, 1, 2, 0);
        FAIL();
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "WrongActionForCtor");
        EXPECT_EQ(e.param(), "action");
    }
    Args reset = Args::ForItem(Action::Reset, 0, -1);
    EXPECT_EQ(reset.action(), Action::Reset);
    EXPECT_EQ(reset.NewItems(), nullptr);
}

TEST(ObservableCollectionTest, ThrowingSubscriberLeavesTheChangeMade) {
    Ints list;
    bool heldDuringNotification = false;
    SubscriptionId failing = list.CollectionChanged.Subscribe([&](const Ints& sender, const Ints::Args&) {
        heldDuringNotification = sender.IsNotifying();
        throw std::runtime_error("view failed");
    });
    EXPECT_THROW(list.Add(1), std::runtime_error);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_TRUE(heldDuringNotification);
    // The exception released the reentrancy block: later changes notify as usual.
    EXPECT_FALSE(list.IsNotifying());
    list.CollectionChanged.Unsubscribe(failing);
    std::vector<Action> seen;
    list.CollectionChanged.Subscribe([&](const Ints& sender, const Ints::Args& e) {
        EXPECT_TRUE(sender.IsNotifying());
        seen.push_back(e.action());
    });
    list.Add(2);
    EXPECT_EQ(seen, std::vector<Action>{Action::Add});
    EXPECT_FALSE(list.IsNotifying());
    EXPECT_EQ(list.Count(), 2);
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
