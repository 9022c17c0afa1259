#pragma once
// Where a length, index or cut counts characters, it counts UTF-16 code units, as peers and stored
// data expect. Invalid UTF-8 bytes count as one U+FFFD each.
#include <string>
#include <string_view>

namespace Zentro::Glimmark::Model {

std::u16string ToUtf16(std::string_view utf8);
std::string FromUtf16(std::u16string_view utf16);
size_t Utf16Length(std::string_view utf8);

}  // namespace Zentro::Glimmark::Model
