#pragma once
// The point and clock update that a reply's delta carries.
#include <cstdint>

#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {

class UserTimer : public ModelBase {
// A time of 0 or below means unchanged; a reset flag of 1 sets the count it names.
#define UserTimer_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, energy)                         \
    PROP(int32_t, maxEnergy)                      \
    PROP(int64_t, energyTime)                     \
    PROP(int32_t, skillPt)                        \
    PROP(int32_t, maxSkillPt)                     \
    PROP(int64_t, skillPtTime)                    \
    PROP(int32_t, bread)                          \
    PROP(int32_t, maxBread)                       \
    PROP(int64_t, breadTime)                      \
    PROP(int32_t, resetEnergy)                    \
    PROP(int32_t, resetSkill)                     \
    PROP(int32_t, resetBread)                     \
    PROP(int32_t, maxNormalId)                    \
    PROP(int32_t, maxNightId)
    GLIM_RECORD(UserTimer, ModelBase, UserTimer_PROPERTIES)

public:
    // True when at least one of the three regeneration times is above 0: the regeneration clocks
    // must be restarted.
    bool checkResetTime() const;
};

}  // namespace Zentro::Glimmark::Model
