#pragma once
// One normal or nightmare level as the player stands on it, with its star bar and star chests.
#include <cstdint>

#include "model/account/UserLevelTreasure.h"
#include "model/data/Enumerations.h"
#include "model/game/LevelRecords.h"
#include "model/session/BattleSubLevel.h"
#include "model/session/BattleSubLevelBase.h"
#include "model/session/ILevelInfo.h"

namespace Zentro::Glimmark::Model {

class BattleLevel : public ObjectBase, public ILevelInfo {
// The stateStar values are TreasureStates; starStep1 to 3 are the star counts at which the chests
// are reached, starStep3 also the end of the star bar. _serverLevels is the reply's form of the
// sub-levels, which the data engine turns into userLevels.
#define BattleLevel_PROPERTIES(PROP, FIELD, GETTER)         \
    PROP(int32_t, levelType)                                \
    PROP(int32_t, stateStar1)                               \
    PROP(int32_t, stateStar2)                               \
    PROP(int32_t, stateStar3)                               \
    PROP(int32_t, starStep1)                                \
    PROP(int32_t, starStep2)                                \
    PROP(int32_t, starStep3)                                \
    PROP(int32_t, starCurrent)                              \
    PROP(int32_t, isLock)                                   \
    GETTER(bool, isOpen)                                    \
    PROP(Ptr<UserLevelTreasure>, Treasure)                  \
    PROP(Ptr<List<Ptr<BattleSubLevelBase>>>, _serverLevels) \
    PROP(Ptr<List<Ptr<BattleSubLevel>>>, userLevels)
    GLIM_RECORD(BattleLevel, ObjectBase, BattleLevel_PROPERTIES)

public:
    using ObjectBase::tid;
    int32_t tid() const override { return ObjectBase::tid(); }
    // A normal level is never closed and never runs out of battles.
    bool HasChance() const override { return true; }

    // Marks chest 1, 2 or 3 as taken; any other value changes nothing.
    void SetPickStar(LevelStarType levelStar);
    // The chest steps for the design sub-levels of the level. A level without sub-levels (null or
    // empty) has no star chests: its steps stay 0.
    void regenStep(const Links<SubLevel>& ltSubs, int32_t star);
    // The highest chest reached (1 to 3), or 0; always 0 on a level without star chests.
    int32_t CheckStarState() const;
};

}  // namespace Zentro::Glimmark::Model
