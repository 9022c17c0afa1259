#include "model/core/ObjectBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {
namespace {

class Hero : public ModelBase {
#define Hero_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, cardId)                    \
    PROP(int64_t, exp)                       \
    PROP(float, rate)                        \
    PROP(bool, locked)                       \
    PROP(std::string, name)                  \
    PROP(Ptr<Hero>, partner)                 \
    FIELD(bool, selected)                    \
    GETTER(std::string, title)
    GLIM_RECORD(Hero, ModelBase, Hero_PROPERTIES)
};
GLIM_DEFINE_RECORD(Hero)
std::string Hero::title() const { return "Sir " + name(); }

struct Recorder {
    std::vector<std::string> lines;
    void Attach(ObjectBase& o) {
        o.PropertyChanged().Subscribe([this](const ObjectBase&, const ModelPropertyChangedEventArgs& e) {
            lines.push_back(e.PropertyName() + ":" + (e.OldValue().IsNull() ? "null" : e.OldValue().ToString()) + "->" +
                            (e.NewValue().IsNull() ? "null" : e.NewValue().ToString()));
        });
    }
};

TEST(ObjectBaseTest, NewRecordReadsZerosAndNulls) {
    Hero h;
    EXPECT_EQ(h.cardId(), 0);
    EXPECT_EQ(h.exp(), 0);
    EXPECT_EQ(h.rate(), 0.0f);
    EXPECT_FALSE(h.locked());
    EXPECT_EQ(h.name(), "");
    EXPECT_TRUE(h.Intenal_GP("name", ValueKind::Text).IsNull());
    EXPECT_EQ(h.partner(), nullptr);
    EXPECT_EQ(h.tid(), 0);
    EXPECT_TRUE(h.GetExtDic().empty());
}

TEST(ObjectBaseTest, DeclarationOrderAndKinds) {
    std::vector<std::string> names;
    for (const PropertyInfo& p : Hero::StaticClass().properties()) names.emplace_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"cardId", "exp", "rate", "locked", "name", "partner", "selected",
                                               "title", "modifyTime", "isDelete", "modType", "isNewCard", "tid"}));
    EXPECT_EQ(Hero::StaticClass().Find("partner")->type->kind, TypeKind::Record);
    EXPECT_FALSE(Hero::StaticClass().Find("title")->CanWrite());
    EXPECT_EQ(Hero::StaticClass().Find("nothing"), nullptr);
    EXPECT_TRUE(Hero::StaticClass().IsA(ModelBase::StaticClass()));
    auto made = Hero::StaticClass().Create();
    EXPECT_EQ(&made->GetClass(), &Hero::StaticClass());
}

TEST(ObjectBaseTest, ChangeEventOnlyOnRealChange) {
    Hero h;
    Recorder r;
    r.Attach(h);
    h.cardId(5);
    h.cardId(5);
    h.name("a");
    h.name("a");
    h.locked(false);  // missing bool written false: old reads false, nothing raised
    EXPECT_EQ(r.lines, (std::vector<std::string>{"cardId:0->5", "name:null->a"}));
}

TEST(ObjectBaseTest, SubscribingLaterSeesStoredOldValue) {
    Hero h;
    h.cardId(3);
    Recorder r;
    r.Attach(h);
    h.cardId(4);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"cardId:3->4"}));
}

TEST(ObjectBaseTest, NanAlwaysCountsAsAChange) {
    Hero h;
    Recorder r;
    r.Attach(h);
    h.rate(std::numeric_limits<float>::quiet_NaN());
    h.rate(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(r.lines.size(), 2u);
}

TEST(ObjectBaseTest, TextNullAndEmptyAreDifferent) {
    Hero h;
    Recorder r;
    r.Attach(h);
    h.Intenal_SP("name", Value(""), Value::Null());
    h.Intenal_SP("name", Value::Null(), Value(""));
    EXPECT_EQ(r.lines, (std::vector<std::string>{"name:null->", "name:->null"}));
}

TEST(ObjectBaseTest, MissingNumberWrittenZeroRaisesNothingButCreatesTheEntry) {
    Hero h;
    Recorder r;
    r.Attach(h);
    EXPECT_TRUE(h.Intenal_GP("cardId", ValueKind::Int32) == Value(0));
    h._SP<int32_t>("score", 0);
    EXPECT_TRUE(r.lines.empty());
    // Keys that are no property live in the overflow part of the bag.
    h._SP<int32_t>("score", 7);
    EXPECT_EQ(h._GP<int32_t>("score"), 7);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"score:0->7"}));
}

TEST(ObjectBaseTest, ReadingAnotherKindIsAnInvalidTypeError) {
    Hero h;
    h._SP<int64_t>("x", 5);
    EXPECT_THROW(h._GP<int32_t>("x"), InvalidCastError);
    EXPECT_THROW(h.SetProperty("tid", TypeOf<int64_t>(), PropertyValue(Value(int64_t{1})), Value()), InvalidCastError);
}

TEST(ObjectBaseTest, ByNameAccess) {
    Hero h;
    h.tid(9);
    h._SP<int32_t>("tid", 4);  // a bag entry named tid does not hide the field
    EXPECT_EQ(h.GetProperty("tid", TypeOf<int32_t>()).value.As<int32_t>(), 9);
    // A computed property of that name is not called: the bag has no entry.
    EXPECT_TRUE(h.GetProperty("title", TypeOf<std::string>()).value.IsNull());
    Recorder r;
    r.Attach(h);
    h.SetProperty("cardId", TypeOf<int32_t>(), PropertyValue(Value(0)), Value());  // old passed as null
    EXPECT_EQ(r.lines, (std::vector<std::string>{"cardId:null->0"}));
    h.SetProperty("tid", TypeOf<int32_t>(), PropertyValue(Value(12)), Value());
    EXPECT_EQ(h.tid(), 12);
}

TEST(ObjectBaseTest, CompareToIsNotAStrictOrdering) {
    Hero a, b;
    a.tid(1);
    b.tid(1);
    EXPECT_EQ(a.CompareTo(&b), 1);
    EXPECT_EQ(b.CompareTo(&a), 1);
    EXPECT_EQ(a.CompareTo(nullptr), 0);
    b.tid(2);
    EXPECT_EQ(a.CompareTo(&b), -1);
}

TEST(ObjectBaseTest, SubscriberSeesNewValueAndCanUnsubscribe) {
    Hero h;
    int calls = 0;
    SubscriptionId id =
        h.PropertyChanged().Subscribe([&](const ObjectBase& sender, const ModelPropertyChangedEventArgs&) {
            EXPECT_EQ(static_cast<const Hero&>(sender).cardId(), 8);
            ++calls;
        });
    h.cardId(8);
    h.PropertyChanged().Unsubscribe(id);
    h.cardId(9);
    EXPECT_EQ(calls, 1);
    {
        ObjectBase::PropertyChangedEvent::Scoped scoped(h.PropertyChanged(), [&](auto&, auto&) { ++calls; });
        h.cardId(10);
    }
    h.cardId(11);
    EXPECT_EQ(calls, 2);
}

TEST(ObjectBaseTest, ScopedSubscriptionOutlivingItsRecordIsHarmless) {
    auto calls = std::make_shared<int>(0);
    std::weak_ptr<Hero> gone;
    ObjectBase::PropertyChangedEvent::Scoped scoped;
    {
        auto h = std::make_shared<Hero>();
        gone = h;
        scoped = ObjectBase::PropertyChangedEvent::Scoped(h->PropertyChanged(), [calls](auto&, auto&) { ++*calls; });
        h->cardId(3);
        EXPECT_EQ(*calls, 1);
    }
    // The record is gone while the handle lives on, and its handler went with the record's event.
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(calls.use_count(), 1);
    // Releasing the handle then touches nothing (the sanitizer build checks), also twice; a record
    // made afterwards has no subscriber from it.
    scoped.Reset();
    scoped.Reset();
    Hero later;
    EXPECT_FALSE(later.PropertyChanged().HasSubscribers());
    later.cardId(4);
    EXPECT_EQ(*calls, 1);
}

TEST(ObjectBaseTest, ExtensionDictionaryIsShared) {
    Hero h;
    auto dic = std::make_shared<ExtDictionary>();
    h.SetExtDic(dic);
    dic->Set("x", Value(1));
    EXPECT_EQ(h.GetExtDic().Find("x")->As<int32_t>(), 1);
}

TEST(ObjectBaseTest, RecordsSortByTidWithStableSort) {
    std::vector<Ptr<Hero>> list;
    for (int32_t t : {3, 1, 3, 2}) {
        auto h = std::make_shared<Hero>();
        h->tid(t);
        h->cardId(static_cast<int32_t>(list.size()));
        list.push_back(h);
    }
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->tid() < b->tid(); });
    std::vector<int32_t> order;
    for (auto& h : list) order.push_back(h->cardId());
    EXPECT_EQ(order, (std::vector<int32_t>{1, 3, 0, 2}));
}

}  // namespace
}  // namespace Zentro::Glimmark::Model

#include "model/core/ClassRegistry.h"

namespace Zentro::Glimmark::Model {
namespace {

TEST(ClassRegistryTest, MakesClassesByName) {
    ClassRegistry registry;
    registry.AddAll<Hero, ModelBase>();
    registry.Add("Heroes", Hero::StaticClass());
    EXPECT_EQ(&registry.Create("Hero")->GetClass(), &Hero::StaticClass());
    EXPECT_EQ(&registry.Create("Heroes")->GetClass(), &Hero::StaticClass());
    EXPECT_EQ(registry.Find("Villain"), nullptr);
    EXPECT_EQ(registry.Create("Villain"), nullptr);
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
