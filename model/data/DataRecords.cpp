// The record classes of the table store, envelopes and reports, listed once: their descriptors are compiled here, and the
// catalogue makes each by its class name.
#include "model/data/DataRecords.h"

#include "model/data/CardCollection.h"
#include "model/data/CollectionBase.h"
#include "model/data/DailyCollection.h"
#include "model/data/DeviceModel.h"
#include "model/data/ErrorReport.h"
#include "model/data/GameCollection.h"
#include "model/data/GameConst.h"
#include "model/data/GameDataBase.h"
#include "model/data/GameDictionary.h"
#include "model/data/GameVersion.h"
#include "model/data/ItemCollection.h"
#include "model/data/LevelCollection.h"
#include "model/data/PvpCollection.h"
#include "model/data/ReqBase.h"
#include "model/data/ReqShopItem.h"
#include "model/data/SkillCollection.h"
#include "model/data/SystemCollection.h"
#include "model/data/TaskBase.h"

namespace Zentro::Glimmark::Model {

#define GLIM_DATA_RECORDS_(X) \
    X(CardCollection)         \
    X(CollectionBase)         \
    X(DailyCollection)        \
    X(DeviceModel)            \
    X(ErrorReport)            \
    X(GameCollection)         \
    X(GameConst)              \
    X(GameDataBase)           \
    X(GameDictionary)         \
    X(GameVersion)            \
    X(ReqGameVersion)         \
    X(RespGameVersion)        \
    X(ItemCollection)         \
    X(LevelCollection)        \
    X(PvpCollection)          \
    X(ReqBase)                \
    X(ReqShopItem)            \
    X(SkillCollection)        \
    X(SystemCollection)       \
    X(TaskBase)

GLIM_DEFINE_RECORD_LIST(DataRecords, GLIM_DATA_RECORDS_)

// The row lists of these collections, which their includers do not compile.
GLIM_DEFINE_PROPERTY_TYPES(ItemCollection_PROPERTIES)
GLIM_DEFINE_PROPERTY_TYPES(DailyCollection_PROPERTIES)
GLIM_DEFINE_PROPERTY_TYPES(PvpCollection_PROPERTIES)

}  // namespace Zentro::Glimmark::Model
