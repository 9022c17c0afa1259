#pragma once
// The state of one sub-level as the server lists it; tid is the design sub-level id.
#include <cstdint>

#include "model/core/Record.h"

namespace Zentro::Glimmark::Model {

class BattleSubLevelBase : public ObjectBase {
// star is the best result so far (0 to 3), lastCount the battles left today.
#define BattleSubLevelBase_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, star)                                    \
    PROP(int32_t, lastCount)                               \
    PROP(int32_t, isLock)
    GLIM_RECORD(BattleSubLevelBase, ObjectBase, BattleSubLevelBase_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
