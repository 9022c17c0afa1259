#pragma once
// Standard Base64 (RFC 4648, '+' and '/', padded with '='), computed by OpenSSL.
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

std::string Base64Encode(std::string_view bytes);
// The bytes of a padded standard Base64 text; null for any other text (blanks and line breaks
// included), so a damaged text never decodes to something else.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace Platform
