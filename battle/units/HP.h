#pragma once
// Hit points: the value is the maximum, HPValue the current level.
#include "battle/units/ValueEx.h"

namespace Zentro::Glimmark {

class HP : public ValueEx {
public:
    using ValueEx::ValueEx;

    float HPValue() const { return hpValue_; }
    void HPValue(float v) { Store(hpValue_, v); }
    float MaxHP() const { return Value(); }
    bool IsFull() const { return hpValue_ >= MaxHP(); }
    // HPValue over MaxHP; 0 while the maximum is 0 or less, so no ratio is ever NaN or infinite.
    float Ratio() const;

    void ResetFull() { HPValue(MaxHP()); }
    // Lowers the hit points (never below 0, never above the maximum); a negative damage heals.
    // Returns the healing that did not fit.
    float TakeDamage(float damage);
    float Heal(float healing) { return TakeDamage(-healing); }

private:
    float hpValue_ = 0.0f;
};

}  // namespace Zentro::Glimmark
