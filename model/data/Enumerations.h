/*
 * Gives names to the numeric codes that records carry as int32. The enumerations are scoped, so
 * names such as otNone, ptNone, etNone and tsNone recur without clashing, and moving between a
 * name and a record's int32 field takes a static_cast. Such a cast checks nothing, and similar
 * names in two enumerations often have different numbers, so a code must be cast to the
 * enumeration it was written with. Because the numbers themselves are sent and stored, a new name
 * needs an unused number, and renumbering an existing one changes the meaning of data already
 * written.
 */
#pragma once
// The named codes of the game model. Records keep them as plain int32 on the wire and in the
// store; scoped enums over int32_t keep any code, named or not (an unnamed code stays its number).
#include <cstdint>

namespace Zentro::Glimmark::Model {

// Client, account and messages.

enum class ClientOsType : int32_t { cotNone = 0, cotAndroid = 1, cotiOS = 2, cotWindowPhone = 3 };

// The order is the reverse of ClientOsType: Android is 1 there but its store is 2 here, and iOS is
// 2 there but its store is 1. One cannot be cast to the other; DeviceInfo::PayType chooses by
// platform name instead.
enum class PayType : int32_t { ptNone = 0, ptAppleStore = 1, ptGoogleStore = 2 };

enum class AccountType : int32_t {
    actNone = 0,
    actPhone = 1,
    actQQ = 2,
    actWechat = 3,
    actSina = 4,
    actFacebook = 5,
    actGameCenter = 6,
    actUserName = 7,
    actGcid = 8,
};

// A ugTest player sees the transport's own error texts.
enum class UserGroupType : int32_t { ugNone = 0, ugTest = 1, ugGm = 2 };

// Zero is a real choice here, not a "none" value, so a field left at 0 reads as mbtSure.
enum class MessageBoxType : int32_t { mbtSure = 0, mbtOkCancel = 1, mbtRetry = 2 };

enum class MailReadType : int32_t { otNone = 0, otReadDel = 1, otGotDel = 2 };

enum class ReadRecordType : int32_t { rrtNone = 0, rrtSystemMail = 1, rrtGameActivity = 2 };

enum class ObjectType : int32_t { otNone = 0, otCard = 1, otSkill = 2, otItem = 3, otLevel = 4, otSubLevel = 5 };

// Keys of the function table that gives each function's opening level.
enum class FunctionType : int32_t {
    ftNone = 0,
    ftVip = 1,
    ftBuyCoin = 2,
    ftBuyCrystal = 3,
    ftBuyEnergy = 4,
    ftNormalShop = 5,
    ftCheckIn = 6,
    ftDailyTask = 7,
    ftTask = 8,
    ftAchievement = 9,
    ftEmail = 10,
    ftBag = 11,
    ftAltar = 12,
    ftAlchemist = 13,
    ftEnhanceAlchemist = 14,
    ftEnchantAlchemist = 15,
    ftMap = 16,
    ftNightMap = 17,
    ftSpecialMap = 18,
    ftTreasure = 19,
    ftPvp = 20,
    ftPvpShop = 21,
    ftExpedition = 22,
    ftExpeditionShop = 23,
    ftGnomeShop = 24,
    ftTownTask = 25,
    ftGameActivity = 26,
    ftVacantShop = 27,
};

// The code 3 has no name, so a loop from 1 to 4 meets a number that matches no enumerator.
enum class ResetTimeType : int32_t { rttNone = 0, rttEnergy = 1, rttSkill = 2, rttBread = 4 };

// Zero means opCustom, so an unset code cannot be told from a custom operation.
enum class OperationType : int32_t {
    opCustom = 0,
    opInsert = 1,
    opPseudoDelete = 2,
    opPRealDelete = 3,
    opUpdate = 4,
    opFullUpdate = 5,
};

// Shops, prices and purchases.

enum class ShopType : int32_t { stNone = 0, stNormal = 1, stGnome = 2, stPvp = 3, stExpedition = 4, stVacant = 5 };

// These codes do not run parallel to ShopType: both have 4 for expedition, but vacant is 6 here
// and 5 there. A shop's currency cannot be had by casting its type.
enum class PriceType : int32_t {
    ptNone = 0,
    ptCoin = 1,
    ptCrystal = 2,
    ptHonor = 3,
    ptExpedition = 4,
    ptBread = 5,
    ptVacant = 6,
};

enum class GiveType : int32_t { gtNone = 0, gtFixFree = 1, gtFirstFree = 2, gtNotFirstFree = 3, gtMonthGive = 4 };

enum class ExtractType : int32_t { etNone = 0, etFirstExtract = 1, etExtra = 2 };

enum class ValidTimeType : int32_t {
    vttNone = 0,
    vttCDDay = 1,  // a daily cycle
    vttMonth = 2,  // a monthly cycle
    vttDays = 3,
    vttHours = 4,
    vttSecond = 5,
};

// The order matches the treasure purchases at the end of ActionType, where the action is 30000
// plus the code here: ttNormal10 is 3 and atBuyNormalTreasure10 is 30003. Keep the two lists in
// step.
enum class TreasureType : int32_t { ttNone = 0, ttNormal1 = 1, ttCrytsal1 = 2, ttNormal10 = 3, ttCrytsal10 = 4 };

// The codes fall into number ranges by group: purchases and resets from 1, operations from 101,
// events from 1001, progress from 10001, quests from 20001 and treasure purchases from 30001.
// GDBuyConfig rows use these codes as their tid, so changing a purchase's number would detach it
// from its price row.
enum class ActionType : int32_t {
    atNone = 0,
    // purchases and resets
    atBuyEnergy = 1,
    atBuySkill = 2,
    atBuyResetLvl = 3,
    atBuyCoin = 4,
    atBuyShop = 5,
    atBuyGnomeShop = 6,
    atBuyPvpShop = 7,
    atBuyExpeditionShop = 8,
    atResetNickName = 9,
    atBuyPvpBattle = 10,
    atBuyBread = 11,
    atResetPvpTime = 12,
    atBuyVacantShop = 13,
    // operations
    atPromoteCardSkill = 101,
    atNormalLevel = 102,
    atNightLevel = 103,
    atBattleLevel = 104,
    atFreeTreasure = 105,
    atUnUserd2 = 106,
    atStrengItem = 107,
    atEnchantItem = 108,
    atBuyShopItem = 109,
    atBeginPvp = 110,
    atPayProduct = 111,
    atUnUserd3 = 112,
    atBuyTreasure = 113,
    atFinishExpedition = 114,
    atFinishTown = 115,
    atSharedFriend = 116,
    // events
    atBattleSp = 1001,
    atDailySign = 1002,
    atGotTaskItem = 1003,
    atGotNormalTreasure = 1004,
    atGotCrystalTreasure = 1005,
    atPvp = 1006,
    atOpenGnomeShop = 1007,
    // 1008 is skipped, so the number does not follow on from the line above.
    atOpenVacantShop = 1009,
    atSharedBattle = 1010,
    // progress
    atSummonCard = 10001,
    atPromoteCardQuality = 10002,
    atPromoteCardStar = 10003,
    atClearEnemy = 10004,
    atCollectItem = 10005,
    atWinSubLevel = 10006,
    atWinLevel = 10007,
    atLevelUp = 10008,
    // quests
    atTaskReward = 20001,
    atFinishStory = 20002,
    atAcceptTask = 20006,
    atFinishTask = 20007,
    // treasure purchases
    atBuyNormalTreasure1 = 30001,
    atBuyCrystalTreasure1 = 30002,
    atBuyNormalTreasure10 = 30003,
    atBuyCrystalTreasure10 = 30004,
};

// Quests, daily tasks, town hall and events.

enum class TaskType : int32_t { ttNone = 0, ttTask = 1, ttAchievement = 2 };

enum class TaskState : int32_t { tsNone = 0, tsCanAccept = 1, tsUnCompleted = 2, tsCompleted = 3 };

enum class TaskTriggerType : int32_t { tttNon = 0, tttGameStart = 1, tttUnlockLevel = 2, tttBattleStart = 3 };

enum class TaskCompleteType : int32_t { tctNone = 0, tctAutomatic = 1, tctManual = 2 };

// The moments shared with TaskTriggerType have other numbers here: game start is 2 against 1,
// battle start 1 against 3, and level unlock 6 against 2. Translate between the two by name, not
// by cast.
enum class TaskStoryType : int32_t {
    tstNone = 0,
    tstStartBattle = 1,
    tstGameStart = 2,
    tstVS = 3,
    tstTask = 4,
    tstFinishTask = 5,
    tstUnlockLevel = 6,
};

enum class ReachType : int32_t {
    rtNone = 0,
    rtTime = 1,
    rtMonthCard = 2,
    rtFinshTask = 3,
    rtLv = 4,
    rtVip = 5,
    rtSign = 6,
};

// Overlaps ReachType in name but not in number: VIP is 2 here and 5 there.
enum class HeaderReachType : int32_t { hrtNone = 0, hrtAchievement = 1, hrtVip = 2, hrtDays = 3 };

enum class TownTaskType : int32_t { tttNone = 0, tttTreasure = 1, tttBattle = 2, tttPatrol = 3, tttExplore = 4 };

enum class ActivityType : int32_t {
    gatNone = 0,
    gatSpcialLevelCount = 1,
    gatLevelReward = 2,
    gatExpeditionCoin = 3,
    gatPvpHonor = 4,
    gatTreasurePrice = 5,
};

// Levels, arena and expeditions.

enum class LevelType : int32_t { lltNone = 0, lltNormal = 1, lltNightmare = 2, lltSpecial = 3 };

// The code equals the number in the name, so lstStar2 is 2.
enum class LevelStarType : int32_t { lstNone = 0, lstStar1 = 1, lstStar2 = 2, lstStar3 = 3 };

enum class TreasureState : int32_t { tsNone = 0, tsGot = 1, tsPickup = 2 };

// The numbers run from high to low, so a smaller code is the higher battle; pbtNone, at 0, must be
// excluded before comparing.
enum class PvpBattleType : int32_t { pbtNone = 0, pbtHigh = 1, pbtNormal = 2, pbtLow = 3 };

enum class ExpeditionType : int32_t { etNone = 0, etNormal = 1, etHard = 2 };

enum class ExpeditionState : int32_t { esNone = 0, esBatting = 1, esCompleted = 2 };

// Items.

enum class GameItemType : int32_t {
    gitNone = 0,
    // equipment parts
    gitEquipClothes = 1,
    gitEquipHelmet = 2,
    gitEquipShoes = 3,
    gitEquipOrnament = 4,
    gitEquipWeapons = 5,
    // pieces
    gitDebrisSoul = 6,
    // The piece of an equipment part is the part's code plus 6, from clothes (1 and 7) to weapons
    // (5 and 11). gitDebrisSoul and gitDebrisReel, on either side of this run, have no equipment
    // counterpart.
    gitDebrisClothes = 7,
    gitDebrisHelmet = 8,
    gitDebrisShoes = 9,
    gitDebrisOrnament = 10,
    gitDebrisWeapons = 11,
    gitDebrisReel = 12,
    // consumables
    gitConsumableEvolution = 13,
    gitConsumableEnergy = 14,
    gitConsumableExp = 15,
    gitConsumableEnchant = 16,
    gitConsumableOther = 17,
    // goods
    gitItemSoul = 18,
    gitItemReel = 19,
    gitItemExp = 20,
    gitItemCoin = 21,
    gitItemCrystal = 22,
    gitItemEngrgy = 23,
    gitItemCard = 24,
    gitItemHonor = 25,
    gitItemtExpedition = 26,
    gitItemBread = 27,
    gitItemMoney = 28,
    gitItemGift = 29,
};

// Lowest grade first.
enum class QualityItemType : int32_t {
    qitNone = 0,
    qitWhile = 1,
    qitGreen = 2,
    qitBlue = 3,
    qitPurple = 4,
    qitOrange = 5,
};

enum class QualityItemRare : int32_t { qirNone = 0, qirRefine = 1, qirExcellent = 2, qirWarfare = 3, qirImmortal = 4 };

enum class ItemUseType : int32_t { iutNone = 0, iutItems = 1, iutCardExp = 2, iutItemGift = 3 };

enum class ValueType : int32_t { vtNone = 0, vtNumber = 1, vtPercent = 2 };

// Account deltas and errors.

// Only 2 and 4 change the value rule of an update; every other code updates.
enum class ModDataType : int32_t {
    mdtNone = 0,
    mdtUpdate = 1,
    mdtReplace = 2,
    mdtDelete = 3,
    mdtNotnullReplace = 4,
    mdtInsert = 5,
};

// Reply states, also the keys of the error-path table.
enum class ErrorPathType : int32_t {
    // Success is 1, so a value-initialised ErrorPathType is 0, which is neither success nor a
    // named error.
    eptNone = 1,  // no error: equal to the success state
    eptSystemMaintain = 100,
    eptServerDataError = 101,
    eptDbError = 200,
    eptNetError = 201,  // no usable reply; set by the client itself
    eptNetTimeOut = 202,
    eptServerApiError = 203,
    // The HTTP status 404 has the code 204 here; the number 404 itself is eptShortEnergy. An HTTP
    // status must therefore not be cast to this type.
    eptHttp404 = 204,
    eptParamError = 300,
    eptDataNoExist = 301,
    eptVersionError = 302,
    eptTokenError = 303,
    eptReloginError = 400,
    eptAccountExcepttion = 401,
    eptShortCoin = 402,
    eptShortCrystal = 403,
    eptShortEnergy = 404,
    eptShortVip = 405,
    eptDataError = 406,  // also set by the client when a reply cannot be read
    eptShortHonor = 407,
    eptShortExpedition = 408,
    eptShortBread = 409,
    eptShortTime = 410,
    eptVersionUpdate = 411,
    eptShortVacant = 412,
};

}  // namespace Zentro::Glimmark::Model
