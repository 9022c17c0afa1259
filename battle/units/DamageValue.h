#pragma once
// The physical or the magic part of one hit on one target.
namespace Zentro::Glimmark {

class DamageValue {
public:
    float Attack() const { return attack_; }
    void Attack(float v) { attack_ = v; }
    float Defense() const { return defense_; }
    void Defense(float v) { defense_ = v; }
    // What shields took before the damage reached the member.
    float Abosorb() const { return abosorb_; }
    void Abosorb(float v) { abosorb_ = v; }
    float Scale() const { return scale_; }
    void Scale(float v) { scale_ = v; }

    // Scale x Attack x (1 - d / (d + AttackFactor)) with d the defence, never below 0; 0 without
    // attack. Defence never raises the damage.
    float NoAbosorbDamage() const;
    float Damage() const { return NoAbosorbDamage() - abosorb_; }
    bool IsAbosorbed() const { return abosorb_ > 0.0f && abosorb_ >= NoAbosorbDamage(); }

    void Clear();

private:
    float attack_ = 0.0f;
    float defense_ = 0.0f;
    float abosorb_ = 0.0f;
    float scale_ = 1.0f;
};

}  // namespace Zentro::Glimmark
