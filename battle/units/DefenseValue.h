/*
 * Extends a value with a dodge rate that starts at 0 and is stored as given, without clamping.
 */
#pragma once
#include "battle/units/ValueEx.h"

namespace Zentro::Glimmark {

class DefenseValue : public ValueEx {
public:
    DefenseValue() = default;
    explicit DefenseValue(float baseValue) : ValueEx(baseValue) {}

    float DodgeRate() const { return dodgeRate_; }
    void DodgeRate(float v) { dodgeRate_ = v; }

private:
    float dodgeRate_ = 0.0f;
};

}  // namespace Zentro::Glimmark
