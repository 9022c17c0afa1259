#pragma once
// An attribute value: a base from design data, an additive gain and a multiplying scale.
#include "model/core/Event.h"

namespace Zentro::Glimmark {

class ValueEx {
public:
    using ValueChangedEvent = Model::Event<ValueEx&>;

    ValueEx() = default;
    explicit ValueEx(float baseValue) { BaseValue(baseValue); }
    ValueEx(const ValueEx&) = delete;
    ValueEx& operator=(const ValueEx&) = delete;
    virtual ~ValueEx() = default;

    // Raised once per setter call that changes a number (exact comparison).
    ValueChangedEvent ValueChanged;

    float BaseValue() const { return baseValue_; }
    void BaseValue(float v) { Store(baseValue_, v); }
    float Gain() const { return gain_; }
    void Gain(float v) { Store(gain_, v); }
    float Scale() const { return scale_; }
    void Scale(float v) { Store(scale_, v); }

    virtual float Value() const { return (baseValue_ + gain_) * scale_; }
    float NoScaleValue() const { return baseValue_ + gain_; }

    virtual void Clear();

protected:
    virtual void OnValueChanged();
    // Stores v and raises ValueChanged when it differs from what was there.
    void Store(float& field, float v);

private:
    float baseValue_ = 0.0f;
    float gain_ = 0.0f;
    float scale_ = 1.0f;
};

}  // namespace Zentro::Glimmark
