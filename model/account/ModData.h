#pragma once
// The account delta that every game-server reply carries: the changes the operation made to the
// player's account, merged into the held AccData so that bound views follow through the records'
// and lists' change events. Each record carries its operation code (ModDataType) in modType.
#include <cstdint>

#include "model/account/AccData.h"
#include "model/account/BuyInfo.h"
#include "model/account/CardItem.h"
#include "model/account/GotCardItem.h"
#include "model/account/UserCard.h"
#include "model/account/UserDetail.h"
#include "model/account/UserHeader.h"
#include "model/account/UserItem.h"
#include "model/account/UserSkill.h"
#include "model/account/UserTimer.h"
#include "model/core/DeepCopyHelper.h"
#include "model/core/TypeOf.h"

namespace Zentro::Glimmark::Model {

class ModData : public ObjectBase {
// Every list may be null. GotCards is read by the data engine and UserHeaders is carried only;
// neither is merged.
#define ModData_PROPERTIES(PROP, FIELD, GETTER)                \
    PROP(Ptr<UserDetail>, UserInfo)                            \
    PROP(Ptr<::Zentro::Glimmark::Model::UserTimer>, UserTimer) \
    PROP(Ptr<List<Ptr<UserItem>>>, UserItems)                  \
    PROP(Ptr<List<Ptr<UserCard>>>, UserCards)                  \
    PROP(Ptr<List<Ptr<UserSkill>>>, CardSkills)                \
    PROP(Ptr<List<Ptr<CardItem>>>, CardItems)                  \
    PROP(Ptr<List<Ptr<BuyInfo>>>, BuyInfos)                    \
    PROP(Ptr<List<Ptr<GotCardItem>>>, GotCards)                \
    PROP(Ptr<List<Ptr<UserHeader>>>, UserHeaders)
    GLIM_RECORD(ModData, ObjectBase, ModData_PROPERTIES)

public:
    // Applies the delta to `data` (null: nothing). userId is stamped on new heroes, items,
    // equipment and skills. Every step runs: a null or unusable entry is logged and skipped.
    void MargeAccData(int32_t userId, AccData* data) noexcept;

    // "modType", "isNewCard", then each key that is not null.
    static DeepCopyHelper::Names getUpdateIrgoneList(const char* key, const char* key1 = nullptr,
                                                     const char* key2 = nullptr);

    // The steps of the merge, in calling order.
    void MargeUserItem(int32_t userId, AccData& data) const;
    void MargeUserCard(int32_t userId, AccData& data) const;
    void MargeUserCardItem(int32_t userId, AccData& data) const;
    void MargeUserCardSkill(int32_t userId, AccData& data) const;
    void MargeBuyInfo(int32_t userId, AccData& data) const;
    void MargeUserTimer(AccData& data) const;

private:
    void MargeUserInfo(AccData& data) const;
};

}  // namespace Zentro::Glimmark::Model
