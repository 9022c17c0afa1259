/*
 * Checks how the account behaves when it is created, cleared, refilled from a snapshot and updated
 * part by part. The tests hold on to list and record pointers before an operation and compare them
 * afterwards, which shows whether the objects were kept or replaced. Notices counts the events a
 * bound view would get, so a refill done record by record would fail even if the final content
 * were right.
 */
#include "model/account/AccData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "model/core/LitConverter.h"

namespace Zentro::Glimmark::Model {
namespace {

// Reads the whole fixture; the exact counts and values asserted below depend on its content, so an
// edit to that file has to be matched here.
std::string AccountText() {
    std::ifstream in(std::string(GLIM_TESTDATA) + "/account/account.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Goes through the JSON converter rather than building the account by hand, so null and omitted
// properties arrive as they do from real text.
Ptr<AccData> Snapshot(std::string_view json) { return LitConverter::ToSimplifyObject<Ptr<AccData>>(json, true); }

// Counts the Reset notifications (and any other) a bound view receives.
template <class T>
struct Notices {
    // The handler captures this object's address, so a Notices has to stay where it was
    // constructed while subscribed.
    explicit Notices(ObservableCollection<T>& list)
        : sub(list.CollectionChanged, [this](const ObservableCollection<T>&, const auto& e) {
              (e.action() == NotifyCollectionChangedAction::Reset ? resets : others)++;
          }) {}
    int resets = 0;
    int others = 0;
    // Declared after the counters, so it is constructed once they are zero and destroyed before
    // them; the handler never touches a counter outside its lifetime.
    typename ObservableCollection<T>::CollectionChangedEvent::Scoped sub;
};

TEST(AccDataTest, NewAccountHasEmptyListsAndNoExpedition) {
    AccData acc;
    ASSERT_TRUE(acc.UserInfo());
    for (int32_t n : {acc.UserItems()->Count(), acc.UserCards()->Count(), acc.UserMails()->Count(),
                      acc.GameActivitys()->Count(), acc.BuyInfos()->Count(), acc.finishStorys()->Count(),
                      acc.UserHeaders()->Count(), acc.AccountConfigs()->Count()})
        EXPECT_EQ(n, 0);
    EXPECT_FALSE(acc.expeditionInfo());
}

TEST(AccDataTest, ClearDataEmptiesEachListOnceAndKeepsTheObjects) {
    auto acc = Snapshot(AccountText());
    // Adding a mail and an activity guarantees that both lists have something to lose in the
    // clear.
    acc->UserMails()->Add(std::make_shared<UserMail>());
    acc->GameActivitys()->Add(std::make_shared<GameActivity>());
    const auto cards = acc->UserCards();
    const auto info = acc->UserInfo();
    const auto stories = acc->finishStorys();
    // The views subscribe after the two additions, so those are not counted and any notice seen
    // comes from ClearData.
    Notices<Ptr<UserCard>> cardView(*cards);
    Notices<Ptr<UserItem>> itemView(*acc->UserItems());
    Notices<Ptr<UserMail>> mailView(*acc->UserMails());
    Notices<Ptr<AccountConfig>> configView(*acc->AccountConfigs());
    Notices<int32_t> storyView(*stories);

    acc->ClearData();
    EXPECT_EQ(acc->UserCards(), cards);
    EXPECT_EQ(cards->Count(), 0);
    EXPECT_EQ(acc->UserItems()->Count(), 0);
    EXPECT_EQ(acc->UserMails()->Count(), 0);
    EXPECT_EQ(acc->GameActivitys()->Count(), 0);
    EXPECT_EQ(acc->BuyInfos()->Count(), 0);
    EXPECT_EQ(acc->UserHeaders()->Count(), 0);
    EXPECT_EQ(acc->AccountConfigs()->Count(), 0);
    // One Reset and nothing else per list: a removal for each record would show up in the second
    // number.
    for (auto [resets, others] : {std::pair{cardView.resets, cardView.others},
                                  {itemView.resets, itemView.others},
                                  {mailView.resets, mailView.others},
                                  {configView.resets, configView.others}}) {
        EXPECT_EQ(resets, 1);
        EXPECT_EQ(others, 0);
    }
    EXPECT_EQ(acc->UserInfo(), info);  // kept, with its values
    EXPECT_EQ(info->coin(), 1000);
    EXPECT_EQ(acc->finishStorys(), stories);
    EXPECT_EQ(stories->Count(), 1);
    // The story list must not even be notified, since a Reset would make its views reload for
    // nothing.
    EXPECT_EQ(storyView.resets, 0);
    EXPECT_FALSE(acc->expeditionInfo());
}

TEST(AccDataTest, SnapshotRefillsTheHeldListsInPlace) {
    AccData held;
    const auto items = held.UserItems();
    const auto info = held.UserInfo();
    auto mail = std::make_shared<UserMail>();
    held.UserMails()->Add(mail);
    Notices<Ptr<UserItem>> itemView(*items);
    Notices<Ptr<UserMail>> mailView(*held.UserMails());

    auto snap = Snapshot(AccountText());
    // Clearing first and then applying the snapshot gives two Resets on the items, while the mails
    // see only the first because UpdateAccInfo does not touch them.
    held.ClearData();
    held.UpdateAccInfo(snap.get());
    EXPECT_EQ(held.UserItems(), items);
    EXPECT_EQ(itemView.resets, 2);  // the clear and the snapshot
    EXPECT_EQ(itemView.others, 0);
    ASSERT_EQ(items->Count(), 5);
    // Pointer equality shows that the records are shared with the snapshot, not cloned.
    EXPECT_EQ((*items)[0], (*snap->UserItems())[0]);  // the snapshot's records themselves
    EXPECT_EQ((*items)[4]->itemId(), 13002);
    EXPECT_EQ(held.UserInfo(), info);
    EXPECT_EQ(info->nickName(), "Ash");
    EXPECT_EQ(info->coin(), 1000);
    EXPECT_EQ(held.UserCards()->Count(), 2);
    EXPECT_EQ(held.BuyInfos()->Count(), 3);
    EXPECT_EQ(held.UserHeaders()->Count(), 1);
    ASSERT_EQ(held.AccountConfigs()->Count(), 2);
    EXPECT_EQ((*held.AccountConfigs())[1]->ckey(), "IS_FIRST_PVE");
    EXPECT_EQ((*held.AccountConfigs())[1]->cvalue(), "false");
    EXPECT_EQ(held.finishStorys(), snap->finishStorys());  // taken as the object
    EXPECT_EQ(held.UserMails()->Count(), 0);               // emptied by the clear, not refilled
    EXPECT_EQ(mailView.resets, 1);
}

TEST(AccDataTest, NullAndOmittedListsOfASnapshot) {
    AccData held;
    held.UpdateAccInfo(Snapshot(AccountText()).get());
    held.ClearData();
    Notices<Ptr<UserItem>> itemView(*held.UserItems());

    // An explicit null reaches the two lists differently: Reset returns early for the items,
    // whereas finishStorys takes over the null pointer itself.
    held.UpdateAccInfo(Snapshot(R"({"UserItems":null,"finishStorys":null})").get());
    EXPECT_EQ(itemView.resets, 0);  // null: left as the clear left it
    EXPECT_FALSE(held.finishStorys());

    // With the property omitted, the snapshot still has the empty list its constructor made. That
    // list is not null, so Reset runs and the count goes from 0 to 1.
    held.UpdateAccInfo(Snapshot(R"({})").get());
    EXPECT_EQ(itemView.resets, 1);  // omitted: the snapshot's new empty list
    ASSERT_TRUE(held.finishStorys());
    EXPECT_EQ(held.finishStorys()->Count(), 0);

    // A null snapshot returns before any part is updated, so the count stays at 1.
    held.UpdateAccInfo(nullptr);
    EXPECT_EQ(itemView.resets, 1);
}

TEST(AccDataTest, UpdateAccUserCopiesEverythingButTheIgnoredNames) {
    AccData acc;
    auto info = acc.UserInfo();
    info->nickName("Ash");
    info->coin(100);
    info->maxNormalId(20101);
    info->maxNightId(30101);
    int changes = 0;
    // Subscribed after the starting values are set, so only changes made by the update are
    // counted.
    ObjectBase::PropertyChangedEvent::Scoped sub(
        info->PropertyChanged(), [&](const ObjectBase&, const ModelPropertyChangedEventArgs&) { ++changes; });

    auto detail = std::make_shared<UserDetail>();
    detail->coin(100);  // unchanged: no notice
    detail->crystal(7);
    const DeepCopyHelper::Names ignores{"maxNormalId", "maxNightId"};
    // Of the properties that differ, nickName goes from "Ash" to null and crystal from 0 to 7,
    // while the two ignored ids keep their values; that makes two notices.
    acc.UpdateAccUser(detail, &ignores);
    EXPECT_EQ(acc.UserInfo(), info);
    EXPECT_EQ(info->nickName(), "");  // null copied too
    EXPECT_EQ(info->crystal(), 7);
    EXPECT_EQ(info->maxNormalId(), 20101);
    EXPECT_EQ(info->maxNightId(), 30101);
    EXPECT_EQ(changes, 2);  // nickName, crystal

    // Without ignored names the default 0 of the detail record overwrites 20101.
    acc.UpdateAccUser(detail, nullptr);
    EXPECT_EQ(info->maxNormalId(), 0);

    acc.UpdateAccUser(nullptr, nullptr);
    EXPECT_EQ(acc.UserInfo(), info);
    // Removing the record forces the branch that adopts the given pointer instead of copying into
    // an existing object.
    acc.UserInfo(nullptr);
    acc.UpdateAccUser(detail, nullptr);
    EXPECT_EQ(acc.UserInfo(), detail);  // adopted
}

TEST(AccDataTest, ListUpdatesKeepTheHeldObject) {
    AccData acc;
    const auto configs = acc.AccountConfigs();
    Notices<Ptr<AccountConfig>> view(*configs);
    ObservableCollection<Ptr<AccountConfig>> given;
    auto guide = std::make_shared<AccountConfig>();
    guide->ckey("NEWER_GUIDE_PROGRESS");
    guide->cvalue("4");
    given.Add(guide);
    acc.UpdateConfig(&given);
    EXPECT_EQ(acc.AccountConfigs(), configs);
    ASSERT_EQ(configs->Count(), 1);
    // The list is a separate object but holds the same setting record as the given one.
    EXPECT_EQ((*configs)[0], guide);
    EXPECT_EQ(view.resets, 1);
    EXPECT_EQ(view.others, 0);
    acc.UpdateConfig(nullptr);
    EXPECT_EQ(configs->Count(), 1);
    EXPECT_EQ(view.resets, 1);
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
