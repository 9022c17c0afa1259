#pragma once
// Defence points: a pool that soaks part of each hit before the hit points take the rest.
#include "battle/units/ValueEx.h"

namespace Zentro::Glimmark {

class DEF : public ValueEx {
public:
    // Healing may fill the pool up to this many times its maximum.
    static constexpr float OVERFLOW = 2.0f;

    using ValueEx::ValueEx;

    float DEFValue() const { return defValue_; }
    void DEFValue(float v) { Store(defValue_, v); }
    float MaxDEF() const { return Value(); }
    bool IsFull() const { return defValue_ >= MaxDEF(); }

    void ResetFull() { DEFValue(MaxDEF()); }
    // Soaks at most damage x factor and at most what is left, never below 0; returns the amount
    // soaked.
    float AbosorbDamage(float damage, float factor);
    // Capped at OVERFLOW x MaxDEF on every call, so a heal of 0 trims a pool above the cap.
    void Heal(float healing);

private:
    float defValue_ = 0.0f;
};

}  // namespace Zentro::Glimmark
