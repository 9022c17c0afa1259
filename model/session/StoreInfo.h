/*
 * Groups the player's records as public list pointers, with no methods and no change notification
 * of its own. A fresh StoreInfo has null lists, not empty ones, so code that reads a list must
 * check it first. Copying the struct copies only the pointers, so both copies then share the same
 * lists and records.
 */
#pragma once
// Every kind of player record in one holder, one list per kind. Nothing fills or reads it yet.
#include "model/account/AccountConfig.h"
#include "model/account/CardItem.h"
#include "model/account/ExpeditionSession.h"
#include "model/account/UserAction.h"
#include "model/account/UserCard.h"
#include "model/account/UserExpedition.h"
#include "model/account/UserFriendExt.h"
#include "model/account/UserHeader.h"
#include "model/account/UserItem.h"
#include "model/account/UserLevel.h"
#include "model/account/UserLevelTreasure.h"
#include "model/account/UserMail.h"
#include "model/account/UserPayInfo.h"
#include "model/account/UserReward.h"
#include "model/account/UserSkill.h"
#include "model/account/UserTown.h"
#include "model/core/TypeOf.h"

namespace Zentro::Glimmark::Model {

// A plain holder, not a property-bag record.
struct StoreInfo {
    Ptr<List<Ptr<UserItem>>> UserItems;
    Ptr<List<Ptr<UserCard>>> UserCards;
    Ptr<List<Ptr<UserSkill>>> UserSkills;
    Ptr<List<Ptr<UserAction>>> UserActions;
    Ptr<List<Ptr<CardItem>>> CardItems;
    Ptr<List<Ptr<UserMail>>> UserMails;
    Ptr<List<Ptr<UserHeader>>> UserHeaders;
    Ptr<List<Ptr<AccountConfig>>> AccountConfigs;
    Ptr<List<Ptr<UserLevel>>> UserLevels;
    Ptr<List<Ptr<UserLevelTreasure>>> UserLevelTreasures;
    // UserTask has no include of its own name above; its declaration arrives through one of the
    // other headers.
    Ptr<List<Ptr<UserTask>>> UserTasks;
    Ptr<List<Ptr<UserTown>>> UserTowns;
    Ptr<List<Ptr<UserReward>>> UserRewards;
    // The elements are UserFriendExt records, although the field is named UserFriends.
    Ptr<List<Ptr<UserFriendExt>>> UserFriends;
    Ptr<List<Ptr<UserPayInfo>>> UserPayInfos;
    Ptr<List<Ptr<UserExpedition>>> UserExpeditions;
    Ptr<List<Ptr<ExpeditionSession>>> ExpeditionSessions;
};

}  // namespace Zentro::Glimmark::Model
