#pragma once
// The reply to an expedition battle's end report: both sides' heroes' states afterwards.
#include <cstdint>
#include <string>

#include "model/core/Record.h"

namespace Zentro::Glimmark::Model {

class ExpeditionBattleResult : public ObjectBase {
// userCardStr and battleCardStr are card-state text (see ExpeditionBattleInfo).
#define ExpeditionBattleResult_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, battleIndex)                                 \
    PROP(std::string, userCardStr)                             \
    PROP(std::string, battleCardStr)
    GLIM_RECORD(ExpeditionBattleResult, ObjectBase, ExpeditionBattleResult_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
