#pragma once
// One stat bonus read from a designer's stat text.
#include <cstdint>
#include <string>

namespace Zentro::Glimmark::Model {

struct proValue {
    std::string name;       // an ItemEffect name, such as "maxHp"
    float value = 0;        // a percentage is kept as a fraction: 5% is 0.05
    int32_t valueType = 0;  // 1 a plain value, 2 a percentage

    bool operator==(const proValue&) const = default;
};

}  // namespace Zentro::Glimmark::Model
