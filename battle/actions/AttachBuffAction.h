#pragma once
#include <cstdint>

#include "battle/actions/BuffAction.h"

namespace Zentro::Glimmark {

// The stacking rule of a repeated attachment is the record's own; Overlay is carried only.
class AttachBuffAction : public BuffAction {
public:
    AttachBuffAction() : BuffAction(ActionType::AttachBuff) {}

    int32_t Overlay() const { return overlay_; }
    void Overlay(int32_t v) { overlay_ = v; }

private:
    int32_t overlay_ = 1;
};

}  // namespace Zentro::Glimmark
