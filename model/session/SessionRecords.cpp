// The record classes of this folder, listed once: their descriptors are compiled here, and the
// catalogue makes each by its class name.
#include "model/session/SessionRecords.h"

#include "model/session/AskFriendResult.h"
#include "model/session/BagResult.h"
#include "model/session/BattleCard.h"
#include "model/session/BattleInfo.h"
#include "model/session/BattleLevel.h"
#include "model/session/BattleRecord.h"
#include "model/session/BattleResult.h"
#include "model/session/BattleReward.h"
#include "model/session/BattleSubLevel.h"
#include "model/session/BattleSubLevelBase.h"
#include "model/session/FriendCard.h"
#include "model/session/LevelSession.h"
#include "model/session/PvpBattleInfo.h"
#include "model/session/PvpBattleResult.h"
#include "model/session/PvpRankResult.h"
#include "model/session/PvpReplayInfo.h"
#include "model/session/PvpReplayObject.h"
#include "model/session/PvpResult.h"
#include "model/session/PvpSession.h"
#include "model/session/ReadRecord.h"
#include "model/session/ShopCd.h"
#include "model/session/ShopList.h"
#include "model/session/SignInfo.h"
#include "model/session/SpecialLevel.h"
#include "model/session/StrengInfo.h"
#include "model/session/StrengResult.h"
#include "model/session/SweepResult.h"
#include "model/session/TaskObject.h"
#include "model/session/TownResult.h"
#include "model/session/TreasureObject.h"

namespace Zentro::Glimmark::Model {

// Each X line names a record class whose header is included above. StrengIndex has no header of
// its own: it is declared in StrengResult.h. A new record class needs its X line here as well as
// its include, and without that line RecordCatalogueTest does not see it either, since the test
// walks the registries. Each line but the last must end in a backslash, or the macro stops there.
// PayProductInfo and StoreInfo are plain structs without GLIM_RECORD and so have no entry.
#define GLIM_SESSION_RECORDS_(X) \
    X(AskFriendResult)           \
    X(BagResult)                 \
    X(BattleCard)                \
    X(BattleInfo)                \
    X(BattleLevel)               \
    X(BattleRecord)              \
    X(BattleResult)              \
    X(BattleReward)              \
    X(BattleSubLevel)            \
    X(BattleSubLevelBase)        \
    X(FriendCard)                \
    X(LevelSession)              \
    X(PvpBattleInfo)             \
    X(PvpBattleResult)           \
    X(PvpRankResult)             \
    X(PvpReplayInfo)             \
    X(PvpReplayObject)           \
    X(PvpResult)                 \
    X(PvpSession)                \
    X(ReadRecord)                \
    X(ShopCd)                    \
    X(ShopList)                  \
    X(SignInfo)                  \
    X(SpecialLevel)              \
    X(StrengInfo)                \
    X(StrengIndex)               \
    X(StrengResult)              \
    X(SweepResult)               \
    X(TaskObject)                \
    X(TownResult)                \
    X(TreasureObject)

// The list macro is passed by name, so that GLIM_DEFINE_RECORD_LIST can apply its own X to the
// entries. Listed classes must be constructible without arguments, because the catalogue creates
// them from the name alone. ReadRecord and TaskObject default that constructor explicitly, as
// their second constructor would otherwise suppress it.
GLIM_DEFINE_RECORD_LIST(SessionRecords, GLIM_SESSION_RECORDS_)

}  // namespace Zentro::Glimmark::Model
