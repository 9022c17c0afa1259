#pragma once
// Runtime records of the system and arena groups, and of the four design records that live in no
// dictionary.
#include "model/data/GDErrorPath.h"
#include "model/data/GDExpeditionReward.h"
#include "model/data/GDFunctionPath.h"
#include "model/data/GDGameActivity.h"
#include "model/data/GDHeaderInfo.h"
#include "model/data/GDNotifyInfo.h"
#include "model/data/GDPvpBattleItem.h"
#include "model/data/GDPvpHonor.h"
#include "model/data/GDRedeemCode.h"
#include "model/data/GDShopConfig.h"
#include "model/data/GDSystemConfig.h"
#include "model/data/GDSystemMail.h"
#include "model/data/GDUpgradeExp.h"
#include "model/game/DailyRecords.h"

namespace Zentro::Glimmark::Model {

GLIM_RUNTIME_RECORD(SystemConfig, GDSystemConfig);
GLIM_RUNTIME_RECORD(UpgradeExp, GDUpgradeExp);
GLIM_RUNTIME_RECORD(ErrorPath, GDErrorPath);
GLIM_RUNTIME_RECORD(HeaderInfo, GDHeaderInfo);
GLIM_RUNTIME_RECORD(FunctionPath, GDFunctionPath);
GLIM_RUNTIME_RECORD(PvpHonor, GDPvpHonor);
GLIM_RUNTIME_RECORD(PvpBattleItem, GDPvpBattleItem);
GLIM_RUNTIME_RECORD(ExpeditionReward, GDExpeditionReward);
GLIM_RUNTIME_RECORD(GameActivity, GDGameActivity);
GLIM_RUNTIME_RECORD(NotifyInfo, GDNotifyInfo);
GLIM_RUNTIME_RECORD(RedeemCode, GDRedeemCode);
GLIM_RUNTIME_RECORD(SystemMail, GDSystemMail);

// A shop; its items are linked only in a server's build.
class ShopConfig : public GDShopConfig {
    GLIM_RECORD(ShopConfig, GDShopConfig, GLIM_RUNTIME_PROPERTIES_)

public:
    Links<ShopItem> ShopItems = NewLinks<ShopItem>();
};

}  // namespace Zentro::Glimmark::Model
