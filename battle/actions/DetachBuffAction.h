/*
 * Sets only the kind; the maker fills in buff and target, as Buff::Clear does.
 */
#pragma once
#include "battle/actions/BuffAction.h"

namespace Zentro::Glimmark {

class DetachBuffAction : public BuffAction {
public:
    DetachBuffAction() : BuffAction(ActionType::DetachBuff) {}
};

}  // namespace Zentro::Glimmark
