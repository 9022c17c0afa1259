#pragma once
// Where a length, index or cut counts characters, it counts UTF-16 code units, as peers and stored
// data expect. Invalid UTF-8 bytes count as one U+FFFD each.
#include <string>
#include <string_view>

namespace Zentro::Glimmark::Model {

std::u16string ToUtf16(std::string_view utf8);
std::string FromUtf16(std::u16string_view utf16);
size_t Utf16Length(std::string_view utf8);
// The first `units` UTF-16 code units of the text (all of it when shorter); a surrogate pair cut
// in half leaves U+FFFD.
std::string Utf16Prefix(std::string_view utf8, size_t units);

}  // namespace Zentro::Glimmark::Model
