#pragma once
// The text a person reads for a JSON error: where it is and what it is, with the character it names
// shown as the character (or described, when it cannot be seen), as "SOURCE:LINE:COLUMN: message"
// ("SOURCE: message" when the place is unknown).
#include <string>
#include <string_view>

#include "model/core/Errors.h"

namespace Zentro::Glimmark::Model {

std::string JsonErrorText(const JsonException& e, std::string_view source);

}  // namespace Zentro::Glimmark::Model
