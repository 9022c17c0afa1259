#pragma once
// Looking a spreadsheet label up in a short table of label -> code rows.
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace Zentro::Glimmark::Model {

using LabelCode = std::pair<std::string_view, int32_t>;

// The code of the row whose label is exactly `label`, else `other`.
inline int32_t CodeOfLabel(std::string_view label, std::initializer_list<LabelCode> rows, int32_t other = 0) {
    for (const auto& [text, code] : rows)
        if (text == label) return code;
    return other;
}

}  // namespace Zentro::Glimmark::Model
