#pragma once
// A value with its factor.
namespace Zentro::Glimmark::Model {

struct FactorValue {
    float Value = 0.0f;
    float Factor = 0.0f;
};

}  // namespace Zentro::Glimmark::Model
