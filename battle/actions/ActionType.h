#pragma once
// What a member action does. Not the model's enumeration of purchasable actions.
#include <cstdint>
#include <string_view>

namespace Zentro::Glimmark {

enum class ActionType : int32_t {
    Spell = 0,
    Attack = 1,
    AttachBuff = 2,
    DetachBuff = 3,
    TriggerBuff = 4,
    Wait = 5,
};

// The enumerator's name ("Attack"); the number as text for any other value.
std::string_view ActionTypeName(ActionType type);

}  // namespace Zentro::Glimmark
