// The record classes of this folder, listed once: their descriptors are compiled here, and the
// catalogue makes each by its class name.
#include "model/game/GameRecords.h"

#include "model/game/CardInfo.h"
#include "model/game/CardRecords.h"
#include "model/game/DailyRecords.h"
#include "model/game/GameDictionary1.h"
#include "model/game/ItemRecords.h"
#include "model/game/LevelRecords.h"
#include "model/game/RuntimeRecord.h"
#include "model/game/SkillRecords.h"
#include "model/game/SystemRecords.h"

namespace Zentro::Glimmark::Model {

// The list takes a macro X and applies it to each class name in turn, so passing F would expand to
// F(CardInfo) F(CardData) and so on. Every line except the last must end in a backslash: a blank
// line inside would cut the list short, and a // comment would swallow the entries after it, since
// lines are joined before comments are removed. A new record class needs its name here and its
// header among the includes above.
#define GLIM_GAME_RECORDS_(X) \
    X(CardInfo)               \
    X(CardData)               \
    X(CardFeature)            \
    X(CardQuality)            \
    X(CardResource)           \
    X(CardStar)               \
    X(CardUpgrade)            \
    X(CardVocation)           \
    X(Achievement)            \
    X(BuyConfig)              \
    X(DailySign)              \
    X(DailyTask)              \
    X(DailyTaskItem)          \
    X(PayInfo)                \
    X(PayItem)                \
    X(PayProduct)             \
    X(ProductItem)            \
    X(ShopItem)               \
    X(TaskAction)             \
    X(TaskInfo)               \
    X(TaskItem)               \
    X(TaskStory)              \
    X(TownAbility)            \
    X(TownItem)               \
    X(TownQuality)            \
    X(TownTask)               \
    X(TreasureInfo)           \
    X(TreasureItem)           \
    X(VipPrivilege)           \
    X(GameDictionary1)        \
    X(EnchantConfig)          \
    X(EnchantEngrgy)          \
    X(ItemGift)               \
    X(ItemInfo)               \
    X(ItemMix)                \
    X(ItemType)               \
    X(ItemUpgrade)            \
    X(ItemValue)              \
    X(QualityEvolution)       \
    X(LevelCard)              \
    X(LevelData)              \
    X(LevelInfo)              \
    X(LevelReward)            \
    X(LevelStar)              \
    X(LevelTreasure)          \
    X(SubLevel)               \
    X(CardSkill)              \
    X(SkillBuf)               \
    X(SkillConfig)            \
    X(SkillMap)               \
    X(SkillUpgrade)           \
    X(SkillValue)             \
    X(ErrorPath)              \
    X(ExpeditionReward)       \
    X(FunctionPath)           \
    X(GameActivity)           \
    X(HeaderInfo)             \
    X(NotifyInfo)             \
    X(PvpBattleItem)          \
    X(PvpHonor)               \
    X(RedeemCode)             \
    X(ShopConfig)             \
    X(SystemConfig)           \
    X(SystemMail)             \
    X(UpgradeExp)

// Supplies the GameRecords() function that the header declares. The list is passed by name,
// without arguments, so that the defining macro can choose what to apply to each class. It has to
// stand after the list and inside this namespace, where the bare class names resolve and the
// function matches its declaration.
GLIM_DEFINE_RECORD_LIST(GameRecords, GLIM_GAME_RECORDS_)

}  // namespace Zentro::Glimmark::Model
