/*
 * Merges account deltas into held accounts and pins the resulting values, the list order and the
 * change notices. The fixture tests parse an account and a reply afresh for each test and merge
 * one over the other; most of the others build a small account and delta in code. ListLog,
 * ChangeLog and NoticeLog have to be attached before the merge, since they record notices as they
 * are raised. Records are shared pointers, so a test can keep one from before the merge and read
 * the outcome from it, and an entry that is added becomes the account's own record.
 */
#include "model/account/ModData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/account/RespBase.h"
#include "model/core/LitConverter.h"
#include "model/core/Log.h"
#include "model/data/Enumerations.h"

namespace Zentro::Glimmark::Model {
namespace {

// Also the owner already set on the fixture's held items: the merge stamps new records only, yet
// the items test expects this id on the whole list.
constexpr int32_t kUserId = 7;

// GLIM_TESTDATA must be defined by the build as a text literal naming the test data directory. A
// file that cannot be opened gives an empty text here, without an error.
std::string Fixture(const char* name) {
    std::ifstream in(std::string(GLIM_TESTDATA) + "/account/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each call parses again, so a test may change its account without touching another test's.
Ptr<AccData> Account() { return LitConverter::ToSimplifyObject<Ptr<AccData>>(Fixture("account.json"), true); }
Ptr<RespBase> DeltaReply() { return LitConverter::ToSimplifyObject<Ptr<RespBase>>(Fixture("delta.json"), true); }

constexpr int32_t Code(ModDataType t) { return static_cast<int32_t>(t); }

using A = NotifyCollectionChangedAction;

// What a view bound to a list sees: (action, index) per notification.
template <class T>
class ListLog {
public:
    // The handler captures this, so the log has to stay where it was built. An Add is noted with
    // the index of the new record; other actions are noted with the index the old record had.
    explicit ListLog(ObservableCollection<T>& list)
        : sub_(list.CollectionChanged, [this](const ObservableCollection<T>&, const auto& e) {
              const int32_t index = e.action() == A::Add ? e.NewStartingIndex() : e.OldStartingIndex();
              seen.emplace_back(e.action(), index);
          }) {}
    std::vector<std::pair<A, int32_t>> seen;

private:
    // As the last member it is built after seen and destroyed before it, so the handler has its
    // vector for as long as the subscription exists.
    typename ObservableCollection<T>::CollectionChangedEvent::Scoped sub_;
};

// How often a record raised the change of each property.
class ChangeLog {
public:
    explicit ChangeLog(ObjectBase& record)
        : sub_(record.PropertyChanged(), [this](const ObjectBase&, const ModelPropertyChangedEventArgs& e) {
              names.push_back(e.PropertyName());
          }) {}
    // 0 means the property raised no change at all; 1 means that its final value was written in
    // one step, with nothing in between.
    long Count(const char* name) const { return std::count(names.begin(), names.end(), name); }
    std::vector<std::string> names;

private:
    ObjectBase::PropertyChangedEvent::Scoped sub_;
};

// Getter and setter share one name, so the exact type of `id` is what picks the getter out of
// &UserItem::itemId. Any int32_t getter fits, counts and levels included. The list must hold no
// null record.
template <class T>
std::vector<int32_t> Ids(const ObservableCollection<Ptr<T>>& list, int32_t (T::*id)() const) {
    std::vector<int32_t> out;
    for (const Ptr<T>& r : list) out.push_back(((*r).*id)());
    return out;
}

// Gives the first hero with that cardId, or null. The account must have a hero list.
Ptr<UserCard> Card(const AccData& acc, int32_t cardId) {
    for (const Ptr<UserCard>& c : *acc.UserCards())
        if (c->cardId() == cardId) return c;
    return nullptr;
}

// Sets modType and nothing else. A flag the test does not set therefore counts as not carried,
// which the merge treats differently from an explicit false.
template <class T>
Ptr<T> Entry(int32_t code) {
    auto e = std::make_shared<T>();
    e->modType(code);
    return e;
}

template <class T>
Ptr<List<Ptr<T>>> ListOf(std::initializer_list<Ptr<T>> entries) {
    return std::make_shared<List<Ptr<T>>>(entries);
}

// The log lines of the running test (the merge logs every entry it skips).
std::vector<std::string> gLogged;
// A plain function has no object to write to, hence the shared gLogged. The text is copied out of
// the view.
void KeepLine(std::string_view line) { gLogged.emplace_back(line); }

// The fixture delta over the fixture account: every code on every merged list, null and unknown
// entries, counts that reach and pass zero, a timer reset and a skill without unlock.
class ModDataFixtureTest : public ::testing::Test {
protected:
    // The sink is set before the parsing, so lines logged while the fixtures are read are kept
    // too. A failed ASSERT here keeps the test body from running, but TearDown still runs.
    void SetUp() override {
        gLogged.clear();
        SetLogSink(&KeepLine);
        acc = Account();
        reply = DeltaReply();
        ASSERT_TRUE(acc && reply && reply->modData());
        // Taken before the merge, so that the tests check the very record that was held and not
        // one put in its place.
        hero1 = Card(*acc, 1);
        ASSERT_TRUE(hero1);
    }
    // Detaches KeepLine, so that tests outside this fixture do not write to gLogged.
    void TearDown() override { SetLogSink(nullptr); }
    // Meant to be called once per test, after the logs are attached: a second call would add the
    // increments again.
    void Merge() { reply->modData()->MargeAccData(kUserId, acc.get()); }

    Ptr<AccData> acc;
    Ptr<RespBase> reply;
    Ptr<UserCard> hero1;
};

TEST_F(ModDataFixtureTest, DetailRecordTakesIncrementsAndKeepsItsIdentity) {
    ChangeLog changes(*acc->UserInfo());
    Merge();
    const UserDetail& u = *acc->UserInfo();
    EXPECT_EQ(u.coin(), 1250);
    EXPECT_EQ(u.crystal(), 30);
    EXPECT_EQ(u.userExp(), 340);
    EXPECT_EQ(u.nickName(), "Ash");            // not carried: kept
    EXPECT_EQ(u.tid(), 7);                     // the id is not added to itself
    EXPECT_EQ(u.modifyTime(), 1699990000000);  // nor the sync time
    EXPECT_EQ(u.isGnomeShop(), 1);             // 1 + 1, capped
    EXPECT_EQ(u.isVacantShop(), 0);            // 0 - 1, floored because the delta is negative
    EXPECT_EQ(u.isShared(), -1);               // no lower bound
    EXPECT_EQ(changes.Count("coin"), 1);
    // A property that the delta does not carry is not written back with its own value either, so a
    // bound view gets no notice for it.
    EXPECT_EQ(changes.Count("nickName"), 0);
}

TEST_F(ModDataFixtureTest, TimerResetsCountsAndTakesOnlyPositiveTimes) {
    // The timer step comes last and writes to the same detail record as the increments, so a value
    // it resets replaces whatever the increments made of it.
    Merge();
    const UserDetail& u = *acc->UserInfo();
    EXPECT_EQ(u.energy(), 0);  // reset, to zero
    EXPECT_EQ(u.skillPt(), 3);
    EXPECT_EQ(u.bread(), 8);
    EXPECT_EQ(u.energyTime(), 1700000000000);   // 0: unchanged
    EXPECT_EQ(u.skillPtTime(), 1700000000000);  // negative: unchanged
    EXPECT_EQ(u.breadTime(), 1700000600000);
    EXPECT_EQ(u.maxNormalId(), 20102);
    // The two ids follow the rule of the times: they are taken when above 0.
    EXPECT_EQ(u.maxNightId(), 0);
    EXPECT_EQ(u.maxEnergy(), 60);  // limits are not copied
}

TEST_F(ModDataFixtureTest, ItemsFollowEveryCode) {
    auto items = acc->UserItems();
    // The held order can be read off the indices: 10001, 12001, 13001, 14001, 13002. Removing
    // 10001 moves 12001 to index 0, which is why 0 is removed twice; 14001 is then at 1, and the
    // insert of 15001 at the front pushes it to 2.
    ListLog log(*items);
    Merge();
    // The list is changed in place. A new list object would cut off the views bound to the old
    // one.
    EXPECT_EQ(acc->UserItems(), items);
    // New items go to the front one at a time, so they end up in reverse order of arrival: 15001,
    // 16001, 17001 becomes 17001, 16001, 15001.
    EXPECT_EQ(Ids(*items, &UserItem::itemId), (std::vector<int32_t>{17001, 16001, 15001, 13001, 13002}));
    EXPECT_EQ(Ids(*items, &UserItem::itemCount), (std::vector<int32_t>{1, 2, 4, 8, 1}));
    EXPECT_EQ((*items)[3]->tid(), 103);
    for (const Ptr<UserItem>& item : *items) EXPECT_EQ(item->userId(), kUserId);
    // 10001 at zero, 12001 below zero, 15001 new, 14001 deleted, 16001 and 17001 new.
    EXPECT_EQ(log.seen, (std::vector<std::pair<A, int32_t>>{
                            {A::Remove, 0}, {A::Remove, 0}, {A::Add, 0}, {A::Remove, 2}, {A::Add, 0}, {A::Add, 0}}));
}

TEST_F(ModDataFixtureTest, HeroesMergeAroundANullEntry) {
    ChangeLog changes(*hero1);
    // Unlike items, new heroes are appended. Of the held heroes 1 and 2, the second is at index 1:
    // hero 3 is added at 2, the removal at 1 moves it down, and hero 4 is added at 2 again.
    ListLog log(*acc->UserCards());
    Merge();
    EXPECT_EQ(Ids(*acc->UserCards(), &UserCard::cardId), (std::vector<int32_t>{1, 3, 4}));
    EXPECT_EQ(hero1->cardLv(), 6);
    EXPECT_EQ(hero1->cardExp(), 300);
    EXPECT_EQ(hero1->star(), 3);
    EXPECT_EQ(hero1->tid(), 201);
    EXPECT_EQ(changes.Count("cardLv"), 1);
    auto hero3 = Card(*acc, 3);
    EXPECT_EQ(hero3, (*reply->modData()->UserCards())[2]);  // the entry itself became the account's
    EXPECT_EQ(hero3->qualityId(), 2);
    EXPECT_EQ(hero3->cardLv(), 2);
    EXPECT_EQ(hero3->userId(), kUserId);
    EXPECT_EQ(Card(*acc, 4)->userId(), kUserId);
    EXPECT_EQ(log.seen, (std::vector<std::pair<A, int32_t>>{{A::Add, 2}, {A::Remove, 1}, {A::Add, 2}}));
}

TEST_F(ModDataFixtureTest, EquipmentGoesToItsHero) {
    Merge();
    auto worn = hero1->cardItems();
    ASSERT_TRUE(worn);
    EXPECT_EQ(Ids(*worn, &CardItem::itemId), (std::vector<int32_t>{10001, 10002}));
    EXPECT_EQ((*worn)[0]->strengLv(), 3);
    // The rate is a float, so it is compared with a small tolerance instead of exactly.
    EXPECT_FLOAT_EQ((*worn)[0]->strengRate(), 0.15f);
    EXPECT_EQ((*worn)[0]->enchantStar(), 2);
    EXPECT_EQ((*worn)[1]->strengLv(), 4);
    EXPECT_EQ((*worn)[1]->userId(), kUserId);
    // Heroes 3 and 4 joined the account in this same merge. Their equipment finds them because the
    // hero step runs before the equipment step.
    auto hero3 = Card(*acc, 3)->cardItems();
    ASSERT_TRUE(hero3);  // created for its first piece
    EXPECT_EQ(Ids(*hero3, &CardItem::itemId), (std::vector<int32_t>{10004, 10003}));
    auto hero4 = Card(*acc, 4)->cardItems();
    // The hero's list is fetched, and created if missing, before the entry's code is looked at, so
    // even a delete that matches nothing leaves an empty list behind.
    ASSERT_TRUE(hero4);  // created by a delete as well
    EXPECT_EQ(hero4->Count(), 0);
}

TEST_F(ModDataFixtureTest, SkillsKeepUnlockUnlessTheEntryCarriesIt) {
    Merge();
    auto skills = hero1->cardSkills();
    ASSERT_EQ(skills->Count(), 2);
    EXPECT_EQ((*skills)[0]->skillLv(), 2);
    EXPECT_TRUE((*skills)[0]->unlock());  // the entry had no unlock
    // Being an adding code or not makes no difference to the flag: what counts is whether the
    // entry carries it.
    EXPECT_EQ((*skills)[1]->skillLv(), 3);
    EXPECT_FALSE((*skills)[1]->unlock());  // an explicit false is taken
    auto hero3 = Card(*acc, 3)->cardSkills();
    ASSERT_TRUE(hero3);
    EXPECT_EQ(Ids(*hero3, &UserSkill::skillId), std::vector<int32_t>{5003});
    EXPECT_TRUE((*hero3)[0]->unlock());
    EXPECT_EQ((*hero3)[0]->userId(), kUserId);
    EXPECT_EQ(Card(*acc, 4)->cardSkills()->Count(), 1);
}

TEST_F(ModDataFixtureTest, PurchaseCountersFollowEveryCode) {
    Merge();
    auto buys = acc->BuyInfos();
    // Counters have no owner to stamp, so no userId is checked here as it is for the other lists.
    EXPECT_EQ(Ids(*buys, &BuyInfo::actionId), (std::vector<int32_t>{13, 2, 4}));
    EXPECT_EQ(Ids(*buys, &BuyInfo::sourceValue), (std::vector<int32_t>{1, 1, 5}));
    EXPECT_EQ((*buys)[1]->sourceType(), 3);
    EXPECT_EQ((*buys)[2]->tid(), 302);
}

TEST_F(ModDataFixtureTest, CarriedOnlyListsLeaveTheAccountAlone) {
    ListLog headers(*acc->UserHeaders());
    Merge();
    EXPECT_EQ(Ids(*acc->UserHeaders(), &UserHeader::headerId), std::vector<int32_t>{70001});
    // The empty log rules out an add and a remove that cancel out, which the ids alone would not
    // show.
    EXPECT_TRUE(headers.seen.empty());
    ASSERT_EQ(reply->modData()->GotCards()->size(), 2u);
    EXPECT_TRUE((*reply->modData()->GotCards())[0]->isNew());
}

TEST_F(ModDataFixtureTest, SkippedEntriesAreLogged) {
#if !defined(GLIM_DEBUG_LOG)
    // Returns from the test, since gLogged would stay empty and every check below would fail.
    GTEST_SKIP() << "the debug log is compiled out";
#endif
    Merge();
    // The whole line has to match, so these checks also pin the wording of the log.
    auto logged = [](const std::string& line) {
        return std::find(gLogged.begin(), gLogged.end(), line) != gLogged.end();
    };
    for (const char* step :
         {"MargeUserItem", "MargeUserCard", "MargeUserCardItem", "MargeUserCardSkill", "MargeBuyInfo"})
        EXPECT_TRUE(logged(std::string("ModData: ") + step + " skipped a null entry")) << step;
    // 7 and 8 lie outside the range from mdtNone to mdtInsert. The merge drops such entries before
    // it looks for a held record.
    EXPECT_TRUE(logged("ModData: MargeUserItem skipped an entry with unknown modType 7"));
    EXPECT_TRUE(logged("ModData: MargeUserCard skipped an entry with unknown modType 8"));
}

TEST(ModDataTest, IgnoreListNamesTheKeysGiven) {
    using Names = DeepCopyHelper::Names;
    EXPECT_EQ(ModData::getUpdateIrgoneList(nullptr), (Names{"modType", "isNewCard"}));
    EXPECT_EQ(ModData::getUpdateIrgoneList("userId", "itemId"), (Names{"modType", "isNewCard", "userId", "itemId"}));
    // A null key is passed over wherever it stands; it does not end the list.
    EXPECT_EQ(ModData::getUpdateIrgoneList(nullptr, "b", "c"), (Names{"modType", "isNewCard", "b", "c"}));
}

TEST(ModDataTest, CountedEntriesAtAndBelowZero) {
    // `after` is checked for kept records only; in the other rows it is a filler.
    struct Case {
        int32_t code, held, change;
        bool kept;
        int32_t after;
    };
    // Adding codes look at the sum first: 5 - 5 = 0 and 5 - 7 = -2 remove the record before
    // anything is written, while a change of 0 leaves it alone. Replacing codes write first and
    // remove only what has become negative, so 0 stays and -1 goes. Under mdtNotnullReplace a zero
    // is not written, so the held 5 remains.
    const Case cases[] = {
        {Code(ModDataType::mdtUpdate), 5, -5, false, 0},  {Code(ModDataType::mdtUpdate), 5, -3, true, 2},
        {Code(ModDataType::mdtUpdate), 5, -7, false, 0},  {Code(ModDataType::mdtUpdate), 5, 0, true, 5},
        {Code(ModDataType::mdtUpdate), 5, 4, true, 9},    {Code(ModDataType::mdtInsert), 2, -2, false, 0},
        {Code(ModDataType::mdtReplace), 5, 0, true, 0},  // a count replaced by zero stays
        {Code(ModDataType::mdtReplace), 5, -1, false, 0}, {Code(ModDataType::mdtNotnullReplace), 5, 0, true, 5},
    };
    for (const Case& c : cases) {
        const std::string what = "code " + std::to_string(c.code) + ", held " + std::to_string(c.held) + ", change " +
                                 std::to_string(c.change);
        // A new AccData already has its lists, so they can be filled at once. Items and counters
        // go through the same cases because both rules carry a count, each under a property of its
        // own.
        AccData acc;
        acc.UserItems()->Add(std::make_shared<UserItem>(kUserId, 10001, c.held));
        // sourceId is left at its default here and in the entry below. It is half of the match
        // key, so setting it on one side alone would make the entry a new counter.
        auto held = std::make_shared<BuyInfo>();
        held->actionId(1);
        held->sourceValue(c.held);
        acc.BuyInfos()->Add(held);

        ModData delta;
        auto item = Entry<UserItem>(c.code);
        item->itemId(10001);
        item->itemCount(c.change);
        delta.UserItems(ListOf({item}));
        auto buy = Entry<BuyInfo>(c.code);
        buy->actionId(1);
        buy->sourceValue(c.change);
        delta.BuyInfos(ListOf({buy}));
        delta.MargeAccData(kUserId, &acc);

        // ASSERT instead of EXPECT, because the lines below index into the list and would read
        // past its end if the record were gone.
        ASSERT_EQ(acc.UserItems()->Count(), c.kept ? 1 : 0) << what;
        ASSERT_EQ(acc.BuyInfos()->Count(), c.kept ? 1 : 0) << what;
        if (!c.kept) continue;
        EXPECT_EQ((*acc.UserItems())[0]->itemCount(), c.after) << what;
        EXPECT_EQ((*acc.BuyInfos())[0]->sourceValue(), c.after) << what;
    }
}

TEST(ModDataTest, AGainPastTheIntRangeKeepsTheRecordAtTheTop) {
    constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
    // These are the two codes that add to a matched count; the replacing codes form no sum.
    for (int32_t code : {Code(ModDataType::mdtUpdate), Code(ModDataType::mdtInsert)}) {
        AccData acc;
        // 2147483646 + 5 is 2147483651, four above the int32 range. The merge forms the sum in 64
        // bits, keeps itemCount out of the general update and then writes the top value itself.
        auto item = std::make_shared<UserItem>(kUserId, 10001, kTop - 1);
        acc.UserItems()->Add(item);
        auto buy = std::make_shared<BuyInfo>();
        buy->actionId(1);
        // Already at the top, so a gain of 1 has to leave the counter as it is.
        buy->sourceValue(kTop);
        acc.BuyInfos()->Add(buy);
        ChangeLog changes(*item);

        ModData delta;
        auto gain = Entry<UserItem>(code);
        gain->itemId(10001);
        gain->itemCount(5);
        delta.UserItems(ListOf({gain}));
        auto bought = Entry<BuyInfo>(code);
        bought->actionId(1);
        bought->sourceValue(1);
        delta.BuyInfos(ListOf({bought}));
        delta.MargeAccData(kUserId, &acc);

        ASSERT_EQ(acc.UserItems()->Count(), 1) << code;
        EXPECT_EQ(item->itemCount(), kTop) << code;
        EXPECT_EQ(changes.Count("itemCount"), 1) << code;  // no passing wrapped value
        ASSERT_EQ(acc.BuyInfos()->Count(), 1) << code;
        EXPECT_EQ(buy->sourceValue(), kTop) << code;
    }
}

TEST(ModDataTest, ANewEntryWithANegativeCountIsNotAdded) {
    AccData acc;
    ModData delta;
    auto owed = Entry<UserItem>(Code(ModDataType::mdtUpdate));
    owed->itemId(10001);
    // Item 10001 is not held, so there is nothing to take 2 from. The entry is skipped and the
    // next one is still merged.
    owed->itemCount(-2);
    auto fresh = Entry<UserItem>(Code(ModDataType::mdtUpdate));
    fresh->itemId(12001);
    fresh->itemCount(4);
    delta.UserItems(ListOf({owed, fresh}));
    delta.MargeAccData(kUserId, &acc);
    ASSERT_EQ(acc.UserItems()->Count(), 1);
    // The entry object itself is put into the list, so the userId stamped on it can be read
    // through `fresh`.
    EXPECT_EQ((*acc.UserItems())[0], fresh);
    EXPECT_EQ(fresh->userId(), kUserId);
}

TEST(ModDataTest, DetailRecordUnderReplaceZeroesMissingNumbersButKeepsTexts) {
    AccData acc;
    acc.UserInfo()->nickName("Ash");
    acc.UserInfo()->coin(500);
    acc.UserInfo()->honor(9);
    ModData delta;
    auto info = Entry<UserDetail>(Code(ModDataType::mdtReplace));
    // honor and nickName stay unset. Under mdtReplace the number's default 0 overwrites the held
    // 9, while the unset text leaves "Ash" in place.
    info->coin(20);
    delta.UserInfo(info);
    delta.MargeAccData(kUserId, &acc);
    EXPECT_EQ(acc.UserInfo()->coin(), 20);
    EXPECT_EQ(acc.UserInfo()->honor(), 0);
    EXPECT_EQ(acc.UserInfo()->nickName(), "Ash");

    // The delta holds the same record as `info`, so changing it here is enough to merge a second,
    // different delta. The sum is then 20 + 0.
    info->modType(Code(ModDataType::mdtUpdate));
    info->coin(0);
    delta.MargeAccData(kUserId, &acc);
    EXPECT_EQ(acc.UserInfo()->coin(), 20);  // a zero increment changes nothing
}

TEST(ModDataTest, ShopFlagsStayMarks) {
    struct Case {
        int32_t held, change, shop, shared;
    };
    // Both shop flags are cut to 1 from above (1 + 1 and 0 + 3 give 1) and set to 0 when the
    // change is negative. isShared has just the upper cut, so 0 - 1 stays at -1 and needs an
    // expected value of its own.
    for (Case c : {Case{1, 1, 1, 1}, Case{0, -1, 0, -1}, Case{1, -1, 0, 0}, Case{0, 1, 1, 1}, Case{0, 3, 1, 1}}) {
        AccData acc;
        acc.UserInfo()->isGnomeShop(c.held);
        acc.UserInfo()->isVacantShop(c.held);
        acc.UserInfo()->isShared(c.held);
        ModData delta;
        auto info = Entry<UserDetail>(Code(ModDataType::mdtUpdate));
        info->isGnomeShop(c.change);
        info->isVacantShop(c.change);
        info->isShared(c.change);
        delta.UserInfo(info);
        delta.MargeAccData(kUserId, &acc);
        EXPECT_EQ(acc.UserInfo()->isGnomeShop(), c.shop) << c.held << " " << c.change;
        EXPECT_EQ(acc.UserInfo()->isVacantShop(), c.shop) << c.held << " " << c.change;
        EXPECT_EQ(acc.UserInfo()->isShared(), c.shared) << c.held << " " << c.change;
    }
}

TEST(ModDataTest, AnAbsentFlagIsKeptUnderEveryCode) {
    // These four codes update a matched record. mdtNone is dropped before the search and mdtDelete
    // removes the match, so neither can touch a flag.
    for (int32_t code : {Code(ModDataType::mdtUpdate), Code(ModDataType::mdtReplace),
                         Code(ModDataType::mdtNotnullReplace), Code(ModDataType::mdtInsert)}) {
        AccData acc;
        auto hero = std::make_shared<UserCard>(kUserId, 1);
        auto skill = std::make_shared<UserSkill>();
        skill->cardId(1);
        skill->skillId(5001);
        skill->skillLv(1);
        skill->unlock(true);
        hero->cardSkills(std::make_shared<ObservableCollection<Ptr<UserSkill>>>(std::vector<Ptr<UserSkill>>{skill}));
        acc.UserCards()->Add(hero);

        ModData delta;
        // unlock is left unset on purpose: setting it, even to false, would make it carried and
        // overwrite the held true.
        auto entry = Entry<UserSkill>(code);
        entry->cardId(1);
        entry->skillId(5001);
        entry->skillLv(1);
        delta.CardSkills(ListOf({entry}));
        delta.MargeAccData(kUserId, &acc);
        EXPECT_TRUE(skill->unlock()) << code;
    }
}

TEST(ModDataTest, EveryStepRunsWithoutAHeldDetailRecord) {
    AccData acc;
    // Both the detail step and the timer step write to this record. Without it each logs and
    // returns, and the list steps still run.
    acc.UserInfo(nullptr);
    ModData delta;
    auto info = Entry<UserDetail>(Code(ModDataType::mdtUpdate));
    info->coin(5);
    delta.UserInfo(info);
    delta.UserTimer(std::make_shared<UserTimer>());
    delta.UserTimer()->resetEnergy(1);
    auto item = Entry<UserItem>(Code(ModDataType::mdtUpdate));
    item->itemId(10001);
    item->itemCount(1);
    // T has to be named, since it cannot be deduced from a list that contains nullptr. The null
    // entry must not stop the item after it.
    delta.UserItems(ListOf<UserItem>({nullptr, item}));
    auto buy = Entry<BuyInfo>(Code(ModDataType::mdtUpdate));
    buy->actionId(1);
    buy->sourceValue(1);
    delta.BuyInfos(ListOf({buy}));
    delta.MargeAccData(kUserId, &acc);
    EXPECT_FALSE(acc.UserInfo());  // not made up from an increments-only record
    EXPECT_EQ(acc.UserItems()->Count(), 1);
    EXPECT_EQ(acc.BuyInfos()->Count(), 1);
}

TEST(ModDataTest, MissingListsAreCreatedAndAMissingAccountIsIgnored) {
    AccData acc;
    // A new AccData has these lists, so their absence has to be set up by hand.
    acc.UserItems(nullptr);
    acc.BuyInfos(nullptr);
    acc.UserCards(nullptr);
    ModData delta;
    auto item = Entry<UserItem>(Code(ModDataType::mdtUpdate));
    item->itemId(10001);
    item->itemCount(1);
    delta.UserItems(ListOf({item}));
    auto gear = Entry<CardItem>(Code(ModDataType::mdtUpdate));
    gear->cardId(1);
    delta.CardItems(ListOf({gear}));
    // With a null account the call returns before any step. The delta is left unchanged, so the
    // next call can use it.
    delta.MargeAccData(kUserId, nullptr);
    delta.MargeAccData(kUserId, &acc);
    ASSERT_TRUE(acc.UserItems());
    // The item step creates the list it needs. The equipment step creates no hero list, as an
    // empty one would hold no hero to take the piece.
    EXPECT_EQ(acc.UserItems()->Count(), 1);
    EXPECT_FALSE(acc.BuyInfos());   // no counters in the delta: nothing to create
    EXPECT_FALSE(acc.UserCards());  // equipment without a hero list: the step is skipped
}

// Every list notice of a merge, in order, with the records named by a label given before the merge.
class NoticeLog {
public:
    // Records are known by address, so each one has to stay alive as long as the log is used: a
    // freed address could come back under an old label. A later label replaces an earlier one.
    void Label(const void* record, std::string name) { labels_[record] = std::move(name); }
    // Call it after Label: emplace keeps a name that is already there, so "?" marks just the held
    // records without a label. `list` is kept as a pointer, which suits a literal.
    template <class T>
    void Watch(const char* list, ObservableCollection<Ptr<T>>& held) {
        for (const Ptr<T>& r : held) labels_.emplace(r.get(), "?");
        // The subscription type differs per record type. A shared_ptr<void> lets one vector hold
        // them all and still destroys each as its real type.
        subs_.push_back(std::make_shared<typename ObservableCollection<Ptr<T>>::CollectionChangedEvent::Scoped>(
            held.CollectionChanged, [this, list](const ObservableCollection<Ptr<T>>& l, const auto& e) {
                // A line reads "items Add +ei0@0 n6": list, action, new record and its index, then
                // the count the list gives during the notice. Removed records show as "-h1@2". The
                // first record of a notice is the one named.
                std::string line = std::string(list) + " " + ActionName(e.action());
                if (e.NewItems())
                    line += " +" + Name((*e.NewItems())[0].get()) + "@" + std::to_string(e.NewStartingIndex());
                if (e.OldItems())
                    line += " -" + Name((*e.OldItems())[0].get()) + "@" + std::to_string(e.OldStartingIndex());
                seen.push_back(line + " n" + std::to_string(l.Count()));
            }));
    }
    std::vector<std::string> seen;

private:
    static const char* ActionName(A a) {
        switch (a) {
            case A::Add: return "Add";
            case A::Remove: return "Remove";
            case A::Replace: return "Replace";
            case A::Move: return "Move";
            case A::Reset: return "Reset";
        }
        return "";
    }
    // "unlabelled" means a record that was neither given a label nor in the list when Watch was
    // called.
    std::string Name(const void* r) const {
        auto it = labels_.find(r);
        return it == labels_.end() ? "unlabelled" : it->second;
    }
    std::map<const void*, std::string> labels_;
    std::vector<std::shared_ptr<void>> subs_;
};

Ptr<UserItem> HeldItem(int32_t itemId, int32_t count) { return std::make_shared<UserItem>(kUserId, itemId, count); }
Ptr<UserItem> ItemEntry(int32_t code, int32_t itemId, int32_t count) {
    auto e = Entry<UserItem>(code);
    e->itemId(itemId);
    e->itemCount(count);
    return e;
}
// Makes held counters as well as entries. The code on a held one has no effect: the merge reads
// the entry's modType, and an update leaves the held modType alone. Gear is used both ways too.
Ptr<BuyInfo> Buy(int32_t code, int32_t actionId, int32_t sourceId, int32_t value) {
    auto e = Entry<BuyInfo>(code);
    e->actionId(actionId);
    e->sourceId(sourceId);
    e->sourceValue(value);
    return e;
}
Ptr<UserCard> CardEntry(int32_t code, int32_t cardId, int32_t cardLv) {
    auto e = Entry<UserCard>(code);
    e->cardId(cardId);
    e->cardLv(cardLv);
    return e;
}
Ptr<CardItem> Gear(int32_t code, int32_t cardId, int32_t itemId, int32_t strengLv) {
    auto e = Entry<CardItem>(code);
    e->cardId(cardId);
    e->itemId(itemId);
    e->strengLv(strengLv);
    return e;
}
Ptr<UserSkill> Skill(int32_t code, int32_t cardId, int32_t skillId, int32_t skillLv) {
    auto e = Entry<UserSkill>(code);
    e->cardId(cardId);
    e->skillId(skillId);
    e->skillLv(skillLv);
    return e;
}

// A delta that adds, updates, deletes and counts down to zero on every merged list, with keys that
// two held records share and keys that come back within the delta. What a bound view sees (each
// notice's action, record, index and the count it reads) is pinned as the merge by linear search
// gave it.
TEST(ModDataTest, NoticesOfAMixedDelta) {
    constexpr int32_t U = Code(ModDataType::mdtUpdate), R = Code(ModDataType::mdtReplace),
                      D = Code(ModDataType::mdtDelete), N = Code(ModDataType::mdtNone),
                      I = Code(ModDataType::mdtInsert);
    NoticeLog log;
    AccData acc;
    auto& items = *acc.UserItems();
    // Item 2 is held twice. Entries have to meet h1, the first, until it is gone, and then h2.
    const std::vector<Ptr<UserItem>> heldItems{HeldItem(1, 5), HeldItem(2, 3), HeldItem(2, 9), HeldItem(3, 1),
                                               HeldItem(4, 2)};
    for (size_t i = 0; i < heldItems.size(); ++i) {
        items.Add(heldItems[i]);
        log.Label(heldItems[i].get(), "h" + std::to_string(i));
    }
    auto& cards = *acc.UserCards();
    const std::vector<Ptr<UserCard>> heldCards{std::make_shared<UserCard>(kUserId, 1),
                                               std::make_shared<UserCard>(kUserId, 2),
                                               std::make_shared<UserCard>(kUserId, 2)};
    for (size_t i = 0; i < heldCards.size(); ++i) {
        cards.Add(heldCards[i]);
        log.Label(heldCards[i].get(), "c" + std::to_string(i));
    }
    // The gear sits on the second hero with cardId 2. The hero step removes the first one, so the
    // equipment entries for hero 2 must arrive here.
    heldCards[2]->cardItems(std::make_shared<ObservableCollection<Ptr<CardItem>>>(
        std::vector<Ptr<CardItem>>{Gear(U, 2, 100, 1), Gear(U, 2, 101, 1)}));
    log.Label((*heldCards[2]->cardItems())[0].get(), "g0");
    log.Label((*heldCards[2]->cardItems())[1].get(), "g1");
    heldCards[0]->cardSkills(std::make_shared<ObservableCollection<Ptr<UserSkill>>>());
    auto& buys = *acc.BuyInfos();
    buys.Add(Buy(U, 1, 0, 2));
    buys.Add(Buy(U, 2, 1, 1));
    log.Label(buys[0].get(), "b0");
    log.Label(buys[1].get(), "b1");

    ModData delta;
    // ei2 takes h1 from 3 to 0 and removes it, so ei3 reaches h2 and makes it 10. ei8 takes h4
    // from 2 to 0, and ei9 brings item 4 back as a new record. ei5 raises ei0, itself new, to 5,
    // and ei10 deletes it. ei6 finds nothing, ei7 is mdtNone, ei11 is new with a negative count,
    // and ei12 writes 0 to h0; none of these four gives a list notice.
    const std::vector<Ptr<UserItem>> itemEntries{
        ItemEntry(U, 5, 4), ItemEntry(U, 1, 2),  ItemEntry(U, 2, -3), ItemEntry(U, 2, 1),  ItemEntry(D, 3, 0),
        ItemEntry(U, 5, 1), ItemEntry(D, 6, 0),  ItemEntry(N, 4, 9),  ItemEntry(I, 4, -2), ItemEntry(U, 4, 7),
        ItemEntry(D, 5, 0), ItemEntry(U, 7, -1), ItemEntry(R, 1, 0),  ItemEntry(U, 8, 1)};
    // ec1 raises c1 to level 3, ec2 removes it, and ec3 then raises c2 to 4. Hero 9 is added by
    // ec0, deleted by ec4 and added again by ec5, which makes ec5 the record that later steps
    // find.
    const std::vector<Ptr<UserCard>> cardEntries{CardEntry(U, 9, 1), CardEntry(U, 2, 3), CardEntry(D, 2, 0),
                                                 CardEntry(U, 2, 4), CardEntry(D, 9, 0), CardEntry(U, 9, 2)};
    // eg3 goes to hero 9, added one step earlier, and eg4 is skipped because no hero 77 is held.
    // eg5 meets eg0, added in this step, and takes it from 1 to 6.
    const std::vector<Ptr<CardItem>> gearEntries{Gear(U, 2, 102, 1), Gear(D, 2, 100, 0),  Gear(U, 2, 101, 2),
                                                 Gear(U, 9, 103, 1), Gear(U, 77, 104, 1), Gear(U, 2, 102, 5)};
    // es1 repeats the key of es0 and raises it to level 2 instead of adding a second record. es3
    // then removes es0, which leaves es2.
    const std::vector<Ptr<UserSkill>> skillEntries{Skill(U, 1, 5001, 1), Skill(U, 1, 5001, 1), Skill(U, 1, 5002, 1),
                                                   Skill(D, 1, 5001, 0)};
    // eb0 takes b0 from 2 to 0, and eb3 brings the pair (1, 0) back as a new record. eb2 shares
    // its actionId with b1 but not its sourceId, so it is a counter of its own.
    const std::vector<Ptr<BuyInfo>> buyEntries{Buy(U, 1, 0, -2), Buy(U, 2, 1, 1), Buy(U, 2, 2, 1), Buy(U, 1, 0, 1)};
    auto label = [&](const auto& entries, const char* prefix) {
        for (size_t i = 0; i < entries.size(); ++i) log.Label(entries[i].get(), prefix + std::to_string(i));
    };
    label(itemEntries, "ei");
    label(cardEntries, "ec");
    label(gearEntries, "eg");
    label(skillEntries, "es");
    label(buyEntries, "eb");
    delta.UserItems(std::make_shared<List<Ptr<UserItem>>>(itemEntries));
    delta.UserCards(std::make_shared<List<Ptr<UserCard>>>(cardEntries));
    delta.CardItems(std::make_shared<List<Ptr<CardItem>>>(gearEntries));
    delta.CardSkills(std::make_shared<List<Ptr<UserSkill>>>(skillEntries));
    delta.BuyInfos(std::make_shared<List<Ptr<BuyInfo>>>(buyEntries));

    // Watching starts once the account is filled and every record has its label, so the setup's
    // own adds are not logged.
    log.Watch("items", items);
    log.Watch("cards", cards);
    log.Watch("gear2", *heldCards[2]->cardItems());
    log.Watch("skills1", *heldCards[0]->cardSkills());
    log.Watch("buys", buys);
    delta.MargeAccData(kUserId, &acc);

    // Updates in place raise no list notice, so the lines are adds and removes only. They come
    // list by list, in the order of the merge steps.
    EXPECT_EQ(
        log.seen,
        (std::vector<std::string>{
            "items Add +ei0@0 n6",   "items Remove -h1@2 n5",  "items Remove -h3@3 n4", "items Remove -h4@3 n3",
            "items Add +ei9@0 n4",   "items Remove -ei0@1 n3", "items Add +ei13@0 n4",  "cards Add +ec0@3 n4",
            "cards Remove -c1@1 n3", "cards Remove -ec0@2 n2", "cards Add +ec5@2 n3",   "gear2 Add +eg0@2 n3",
            "gear2 Remove -g0@0 n2", "skills1 Add +es0@0 n1",  "skills1 Add +es2@1 n2", "skills1 Remove -es0@0 n1",
            "buys Remove -b0@0 n1",  "buys Add +eb2@0 n2",     "buys Add +eb3@0 n3",
        }));
    using V = std::vector<int32_t>;
    // Front to back these are ei13, ei9, h0 and h2. h0 stays at 0 because a replacing code wrote
    // that zero.
    EXPECT_EQ(Ids(items, &UserItem::itemId), (V{8, 4, 1, 2}));
    EXPECT_EQ(Ids(items, &UserItem::itemCount), (V{1, 7, 0, 10}));
    EXPECT_EQ(Ids(cards, &UserCard::cardId), (V{1, 2, 9}));
    EXPECT_EQ(Ids(cards, &UserCard::cardLv), (V{0, 4, 2}));
    EXPECT_EQ(Ids(*heldCards[2]->cardItems(), &CardItem::itemId), (V{101, 102}));
    EXPECT_EQ(Ids(*heldCards[2]->cardItems(), &CardItem::strengLv), (V{3, 6}));
    // The list was created on ec5, the second record for hero 9, and not on the deleted ec0.
    EXPECT_EQ(Ids(*cardEntries[5]->cardItems(), &CardItem::itemId), V{103});
    EXPECT_EQ(Ids(*heldCards[0]->cardSkills(), &UserSkill::skillId), V{5002});
    EXPECT_EQ(Ids(buys, &BuyInfo::actionId), (V{1, 2, 2}));
    EXPECT_EQ(Ids(buys, &BuyInfo::sourceId), (V{0, 2, 1}));
    EXPECT_EQ(Ids(buys, &BuyInfo::sourceValue), (V{1, 1, 2}));
}

// A view that changes the list while it is told of a change: the entries after it match what the
// list then holds, first record first, as a search of the list would find them.
TEST(ModDataTest, AViewThatChangesTheListDuringTheMergeIsFollowed) {
    constexpr int32_t U = Code(ModDataType::mdtUpdate);
    AccData acc;
    auto& items = *acc.UserItems();
    // b and x share item 2. x is kept out of the list until the view inserts it.
    const auto a = HeldItem(1, 5), b = HeldItem(2, 5), x = HeldItem(2, 1);
    items.Add(a);
    items.Add(b);
    bool changed = false;
    items.CollectionChanged.Subscribe([&](const ObservableCollection<Ptr<UserItem>>&, const auto& e) {
        // `changed` is set before the list is touched, because the Insert below raises an Add that
        // comes back into this handler.
        if (changed || e.action() != A::Add) return;
        changed = true;
        items.Insert(0, x);  // now the first record with item 2
        items.Remove(a);
    });
    ModData delta;
    const auto fresh = ItemEntry(U, 3, 1), again = ItemEntry(U, 1, 4);
    // The first entry sets off the view, which turns fresh, a, b into x, fresh, b. The second must
    // then find x, now the first record with item 2, and take it from 1 to 2. The third finds no
    // item 1 any more and is added at the front.
    delta.UserItems(std::make_shared<List<Ptr<UserItem>>>(List<Ptr<UserItem>>{fresh, ItemEntry(U, 2, 1), again}));
    delta.MargeAccData(kUserId, &acc);
    EXPECT_EQ(x->itemCount(), 2);
    EXPECT_EQ(b->itemCount(), 5);
    EXPECT_EQ(a->itemCount(), 5);  // no longer held: item 1 came again as a new record
    EXPECT_EQ(std::vector<Ptr<UserItem>>(items.begin(), items.end()), (std::vector<Ptr<UserItem>>{again, x, fresh, b}));
}

TEST(ModDataTest, TheEnvelopesEmptyDeltaChangesNothing) {
    auto acc = Account();
    ListLog items(*acc->UserItems());
    ChangeLog info(*acc->UserInfo());
    // A default envelope already has a modData to call, with nothing in it to merge.
    RespBase reply;
    reply.modData()->MargeAccData(kUserId, acc.get());
    EXPECT_TRUE(items.seen.empty());
    EXPECT_TRUE(info.names.empty());
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
