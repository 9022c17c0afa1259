#pragma once
// The level-dependent extra description of a hero skill: the skill's skillExt with each %name%
// placeholder replaced by the value of the skill's value row of that attribute. The one
// implementation behind every view that shows it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "model/data/GDSkillValue.h"

namespace Zentro::Glimmark::Model {

class SkillDescription {
public:
    // The skill's first value row whose skillAttribute is `name`, or null.
    using FindRow = std::function<const GDSkillValue*(std::string_view name)>;

    // Empty for a skill of level 0 or less and for an empty skillExt. Otherwise the placeholders are
    // found as the pattern ".?%([A-Za-z\d_]+)%.?" finds them, left to right without overlap: a match
    // may take the character after its closing percent sign, so of %a%%b% only a is found. For each
    // found name with a row, v = initValue + stepValue * skillLv in single precision, and every
    // "%name%" in the text becomes |v| rounded to two decimals (ties to even) for valueType 1, or
    // |v * 100| so rounded followed by "%" for any other valueType. A name without a row stays.
    static std::string GetAdditionalDescription(std::string_view skillExt, int32_t skillLv, const FindRow& findRow);

    // The placeholder names in the order found.
    static std::vector<std::string> FindPlaceholders(std::string_view text);
    // |value| rounded to two decimals, halves to even, in the shortest plain decimal form ("12.5", "3").
    static std::string FormatValue(double value);
};

}  // namespace Zentro::Glimmark::Model
