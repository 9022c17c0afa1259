#pragma once
#include "battle/units/ValueEx.h"

namespace Zentro::Glimmark {

// An attack with its rates (fractions 0..1) and the factor a critical hit multiplies the scale by.
class AttackValue : public ValueEx {
public:
    AttackValue() = default;
    explicit AttackValue(float baseValue) : ValueEx(baseValue) {}

    float HitRate() const { return hitRate_; }
    void HitRate(float v) { hitRate_ = v; }
    float CriticalRate() const { return criticalRate_; }
    void CriticalRate(float v) { criticalRate_ = v; }
    float CriticalDamage() const { return criticalDamage_; }
    void CriticalDamage(float v) { criticalDamage_ = v; }

private:
    float hitRate_ = 1.0f;
    float criticalRate_ = 0.0f;
    float criticalDamage_ = 0.0f;
};

}  // namespace Zentro::Glimmark
