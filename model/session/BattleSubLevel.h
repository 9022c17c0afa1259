#pragma once
// A sub-level as the client plays it: the server's state with its design records and the level
// that owns it.
#include <cstdint>
#include <memory>

#include "model/game/LevelRecords.h"
#include "model/session/BattleSubLevelBase.h"
#include "model/session/ILevelInfo.h"

namespace Zentro::Glimmark::Model {

class BattleSubLevel : public BattleSubLevelBase {
// IsTimeLimited: the design sub-level's levelType is not 1, so the map keeps it shut while no
// battle is left and none can be bought.
#define BattleSubLevel_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, lastMaxCount)                        \
    PROP(bool, canSweep)                               \
    PROP(bool, levelPass)                              \
    PROP(bool, canAutoBattle)                          \
    PROP(bool, canBuyCount)                            \
    FIELD(bool, IsTimeLimited)                         \
    PROP(Ptr<SubLevel>, subLevel)                      \
    PROP(Ptr<LevelInfo>, levelInfo)
    GLIM_RECORD(BattleSubLevel, BattleSubLevelBase, BattleSubLevel_PROPERTIES)

public:
    // The level that owns this sub-level; null once that level is gone.
    Ptr<ILevelInfo> battleLevel() const { return battleLevel_.lock(); }
    void battleLevel(const Ptr<ILevelInfo>& level) { battleLevel_ = level; }

private:
    // Held weakly and kept out of the property list: the level holds its sub-levels, so a strong
    // link would keep the pair alive for ever and writing or copying a level would never end.
    std::weak_ptr<ILevelInfo> battleLevel_;
};

}  // namespace Zentro::Glimmark::Model
