#pragma once
// The client's copy of the logged-in player's account. The data engine holds the one instance,
// fills it from snapshots and keeps it current with each reply's delta; screens bind to its lists
// and to UserInfo, so those objects keep their identity for the whole run.
#include <cstdint>
#include <memory>

#include "model/account/AccountConfig.h"
#include "model/account/BuyInfo.h"
#include "model/account/ExpeditionInfo.h"
#include "model/account/UserCard.h"
#include "model/account/UserDetail.h"
#include "model/account/UserHeader.h"
#include "model/account/UserItem.h"
#include "model/account/UserMail.h"
#include "model/core/DeepCopyHelper.h"
#include "model/core/ObservableCollection.h"
#include "model/game/SystemRecords.h"

namespace Zentro::Glimmark::Model {

class AccData : public ObjectBase {
// finishStorys is the one list that snapshots replace as an object (null: no story finished).
// expeditionInfo is null until the expedition data is loaded; it is placed by its own requests,
// never by a snapshot.
#define AccData_PROPERTIES(PROP, FIELD, GETTER)                       \
    PROP(Ptr<UserDetail>, UserInfo)                                   \
    PROP(Ptr<ExpeditionInfo>, expeditionInfo)                         \
    PROP(Ptr<ObservableCollection<Ptr<UserItem>>>, UserItems)         \
    PROP(Ptr<ObservableCollection<Ptr<UserCard>>>, UserCards)         \
    PROP(Ptr<ObservableCollection<Ptr<UserMail>>>, UserMails)         \
    PROP(Ptr<ObservableCollection<Ptr<GameActivity>>>, GameActivitys) \
    PROP(Ptr<ObservableCollection<Ptr<BuyInfo>>>, BuyInfos)           \
    PROP(Ptr<ObservableCollection<int32_t>>, finishStorys)            \
    PROP(Ptr<ObservableCollection<Ptr<UserHeader>>>, UserHeaders)     \
    PROP(Ptr<ObservableCollection<Ptr<AccountConfig>>>, AccountConfigs)
    GLIM_RECORD(AccData, ObjectBase, AccData_PROPERTIES)

public:
    // A new empty UserInfo and new empty lists; no expedition state.
    AccData();

    // Empties the lists (one Reset each) and drops the expedition state; UserInfo and
    // finishStorys stay.
    void ClearData();
    // Applies a full snapshot: the detail record, items, heroes, purchase counters, avatars and
    // settings, then takes its finishStorys object. Mails, events and the expedition state stay.
    void UpdateAccInfo(const AccData* updateData);
    // Copies every property of updateData not named in irgones onto UserInfo, zeros and nulls
    // included; adopts updateData when the account has no UserInfo.
    void UpdateAccUser(const Ptr<UserDetail>& updateData, const DeepCopyHelper::Names* irgones);
    // Each makes the held list's content exactly the given list's records, with one Reset; a null
    // list changes nothing.
    void UpdateAccItem(const ObservableCollection<Ptr<UserItem>>* list);
    void UpdateAccCard(const ObservableCollection<Ptr<UserCard>>* list);
    void UpdateBuyInfo(const ObservableCollection<Ptr<BuyInfo>>* list);
    void UpdateHeader(const ObservableCollection<Ptr<UserHeader>>* list);
    void UpdateConfig(const ObservableCollection<Ptr<AccountConfig>>* list);
};

}  // namespace Zentro::Glimmark::Model
