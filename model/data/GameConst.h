#pragma once
// The gameplay numbers the designers tune on the server, filled by name from the system-settings
// table. A constant no row has set reads 0, or null for a text.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/core/ModelBase.h"
#include "model/data/GDSystemConfig.h"

namespace Zentro::Glimmark::Model {

class GameConst : public ObjectBase {
#define GameConst_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, EnchantCoin)                    \
    PROP(int32_t, EngrgyTime)                     \
    PROP(int32_t, SkillTime)                      \
    PROP(int32_t, ServerCD)                       \
    PROP(int32_t, MaxUserEngrgy)                  \
    PROP(int32_t, MaxItemCount)                   \
    PROP(int32_t, MaxLevelCount)                  \
    PROP(int32_t, MaxLevelStar)                   \
    PROP(int32_t, FriendOffsetLv)                 \
    PROP(int32_t, FriendCardCount)                \
    PROP(int32_t, FriendGiveTime)                 \
    PROP(int32_t, MinHeaderQuality)               \
    PROP(int32_t, BreadTime)                      \
    PROP(int32_t, MaxBread)                       \
    PROP(int32_t, MaxTotalBread)                  \
    PROP(int32_t, PvpTime)                        \
    PROP(int32_t, PvpTeamCount)                   \
    PROP(int32_t, PvpSystemId)                    \
    PROP(int32_t, PvpMaxBattle)                   \
    PROP(int32_t, PvpRankOffset)                  \
    PROP(int32_t, PvpLvOffset)                    \
    PROP(int32_t, PvpCheckRank)                   \
    PROP(int32_t, PvpMaxHonor)                    \
    PROP(int32_t, PvpStoryId)                     \
    PROP(int32_t, PvPPuzzleDuration)              \
    PROP(int32_t, PvPBattleDuration)              \
    PROP(int32_t, ExpeditionBattleCount)          \
    PROP(int32_t, TownFailCoin)                   \
    PROP(int32_t, BattleOffsetTime)               \
    PROP(int32_t, MaxNickNameLength)              \
    PROP(int32_t, HeartBeatInteval)               \
    PROP(int32_t, ShareCrytal)                    \
    PROP(int32_t, ShareHonor)                     \
    PROP(int32_t, ExpeditionCardLv)               \
    PROP(int64_t, PvpLockTime)                    \
    PROP(int64_t, PvpRecordKeepTime)              \
    PROP(float, AttackFactor)                     \
    PROP(float, GnomeShopRate)                    \
    PROP(float, AbilitySkillRate)                 \
    PROP(float, AbilityLvRate)                    \
    PROP(float, AbilityQualityRate)               \
    PROP(float, AbilityEquipmentRate)             \
    PROP(float, AbilityStrengRate)                \
    PROP(float, AbilityEnchantRate)               \
    PROP(float, ExpeditionReturnHp)               \
    PROP(float, ExpeditionReturnDef)              \
    PROP(float, ExpeditionGroupCount)             \
    PROP(float, SuperModeMax)                     \
    PROP(float, SuperModeCellPoint)               \
    PROP(float, SuperModeChainPoint)              \
    PROP(float, SuperModeMaxTimeScale)            \
    PROP(float, SuperModeMaxAttack)               \
    PROP(float, SuperModeDownSpeed)               \
    PROP(float, TownAbilityRate)                  \
    PROP(float, ComboAttackFactor)                \
    PROP(float, ChainAttackFactor)                \
    PROP(float, ChainAttackFactorPVP)             \
    PROP(float, HPEnergyFactor)                   \
    PROP(float, KillEnergy)                       \
    PROP(float, PVPEnergyScale)                   \
    PROP(float, ItemCoinRate)                     \
    PROP(float, ItemEnchantRate)                  \
    PROP(std::string, OfficialUrl)                \
    PROP(std::string, OfficialMail)               \
    PROP(std::string, OfficialQQ)                 \
    PROP(std::string, ShopRefresh)                \
    PROP(std::string, PvpTrainTeam)               \
    PROP(std::string, AppStoreFullUrl)            \
    PROP(std::string, AppStoreUrl)                \
    PROP(std::string, ReVersion)                  \
    PROP(std::string, ShareUrl)                   \
    PROP(std::string, ShareQr)
    GLIM_RECORD(GameConst, ObjectBase, GameConst_PROPERTIES)

public:
    // Sets each constant that a row names exactly (case counts); a later row wins, and constants
    // no row names keep their values. A null list changes nothing.
    void ResetConst(const Ptr<List<Ptr<GDSystemConfig>>>& rows);
    // The text parsed to the property's kind: whole numbers and decimals with "." whatever the
    // locale (0 when they do not parse), "true"/"false" in any case, texts as they are.
    static Value getSetObject(const PropertyInfo& property, const Value& text);
    // True unless ReVersion is set and equal to cv.
    bool IsRelease(std::string_view cv) const;
};

}  // namespace Zentro::Glimmark::Model
