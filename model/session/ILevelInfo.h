#pragma once
// A map level as the map, the battle and the data engine see it: a normal or nightmare level, or a
// weekday level.
#include <cstdint>

#include "model/core/TypeOf.h"

namespace Zentro::Glimmark::Model {

class BattleSubLevel;

class ILevelInfo {
public:
    virtual ~ILevelInfo() = default;
    virtual int32_t tid() const = 0;
    // A LevelType.
    virtual int32_t levelType() const = 0;
    // Above 0 while the level is locked.
    virtual int32_t isLock() const = 0;
    virtual bool isOpen() const = 0;
    virtual Ptr<List<Ptr<BattleSubLevel>>> userLevels() const = 0;
    // Whether a battle on the level is still possible today.
    virtual bool HasChance() const = 0;
};

}  // namespace Zentro::Glimmark::Model
