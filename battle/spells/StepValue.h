#pragma once
// A levelled parameter: Base at level 0 plus Step per level.
#include <cstdint>

#include <string>

#include "model/game/GDDictionary.h"

namespace Zentro::Glimmark {

class StepValue {
public:
    StepValue() = default;
    StepValue(float baseValue, float stepValue) : base_(baseValue), step_(stepValue) {}

    static StepValue Empty() { return StepValue(); }

    float Base() const { return base_; }
    void Base(float v) { base_ = v; }
    float Step() const { return step_; }
    void Step(float v) { step_ = v; }
    bool IsEmpty() const { return base_ == 0.0f && step_ == 0.0f; }
    float GetValue(int32_t level) const { return base_ + static_cast<float>(level) * step_; }

private:
    float base_ = 0.0f;
    float step_ = 0.0f;
};

// A record's parameters by name, in the order they were added.
using StepValueMap = Model::GDDictionary<std::string, StepValue>;

}  // namespace Zentro::Glimmark
