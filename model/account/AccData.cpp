/*
 * Keeps the account's lists and detail record current by changing the objects it already holds
 * instead of swapping them. The constructor creates these objects, ClearData empties the lists,
 * and UpdateAccInfo fans a snapshot out to the per-part updates, which the list updates carry out
 * through Reset. The story list is the exception, because a snapshot's pointer replaces the held
 * one.
 */
#include "model/account/AccData.h"

namespace Zentro::Glimmark::Model {

namespace {
template <class T>
Ptr<ObservableCollection<T>> NewList() {
    return std::make_shared<ObservableCollection<T>>();
}

template <class T>
void Empty(const Ptr<ObservableCollection<T>>& list) {
    if (list) list->Clear();
}

// The held list keeps its identity; one that went missing is recreated so the account has one.
template <class T, class Get, class Set>
void Reset(const ObservableCollection<T>* from, Get get, Set set) {
    // A null source means no data was given, which differs from an empty list: the empty one
    // clears the held content, the null one keeps it.
    if (!from) return;
    Ptr<ObservableCollection<T>> held = get();
    if (!held) {
        // The property and this local share one list from here on, so the refill below also
        // reaches the account.
        held = NewList<T>();
        set(held);
    }
    held->ResetCollection(from);
}
}  // namespace

AccData::AccData() {
    UserInfo(std::make_shared<UserDetail>());
    UserItems(NewList<Ptr<UserItem>>());
    UserCards(NewList<Ptr<UserCard>>());
    UserMails(NewList<Ptr<UserMail>>());
    GameActivitys(NewList<Ptr<GameActivity>>());
    BuyInfos(NewList<Ptr<BuyInfo>>());
    finishStorys(NewList<int32_t>());
    UserHeaders(NewList<Ptr<UserHeader>>());
    AccountConfigs(NewList<Ptr<AccountConfig>>());
}

void AccData::ClearData() {
    Empty(UserItems());
    Empty(UserCards());
    Empty(UserMails());
    Empty(GameActivitys());
    Empty(BuyInfos());
    Empty(UserHeaders());
    Empty(AccountConfigs());
    // Dropped as a whole rather than emptied, so readers must expect null after a clear.
    expeditionInfo(nullptr);
}

void AccData::UpdateAccInfo(const AccData* updateData) {
    if (!updateData) return;
    UpdateAccUser(updateData->UserInfo(), nullptr);
    // The raw pointer is only borrowed for the call; the snapshot keeps ownership of its list.
    UpdateAccItem(updateData->UserItems().get());
    UpdateAccCard(updateData->UserCards().get());
    UpdateBuyInfo(updateData->BuyInfos().get());
    UpdateHeader(updateData->UserHeaders().get());
    UpdateConfig(updateData->AccountConfigs().get());
    // Account and snapshot share this list afterwards, so a later change through either shows in
    // both. A null here replaces the held list as well.
    finishStorys(updateData->finishStorys());
}

void AccData::UpdateAccUser(const Ptr<UserDetail>& updateData, const DeepCopyHelper::Names* irgones) {
    if (!updateData) return;
    if (!UserInfo()) {
        // The caller's record becomes the account's own, so later updates write into that same
        // object.
        UserInfo(updateData);
        return;
    }
    DeepCopyHelper::Copy(UserInfo().get(), updateData.get(), irgones);
}

void AccData::UpdateAccItem(const ObservableCollection<Ptr<UserItem>>* list) {
    Reset(
        list, [this] { return UserItems(); }, [this](const auto& l) { UserItems(l); });
}

void AccData::UpdateAccCard(const ObservableCollection<Ptr<UserCard>>* list) {
    Reset(
        list, [this] { return UserCards(); }, [this](const auto& l) { UserCards(l); });
}

void AccData::UpdateBuyInfo(const ObservableCollection<Ptr<BuyInfo>>* list) {
    Reset(
        list, [this] { return BuyInfos(); }, [this](const auto& l) { BuyInfos(l); });
}

void AccData::UpdateHeader(const ObservableCollection<Ptr<UserHeader>>* list) {
    Reset(
        list, [this] { return UserHeaders(); }, [this](const auto& l) { UserHeaders(l); });
}

void AccData::UpdateConfig(const ObservableCollection<Ptr<AccountConfig>>* list) {
    Reset(
        list, [this] { return AccountConfigs(); }, [this](const auto& l) { AccountConfigs(l); });
}

}  // namespace Zentro::Glimmark::Model
