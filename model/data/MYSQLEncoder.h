#pragma once
// The digest text of request tokens and error-report fingerprints, and the statement-text escape.
#include <string>
#include <string_view>

namespace Zentro::Glimmark::Model {

class MYSQLEncoder {
public:
    // MD5 of the UTF-8 bytes, each byte in lower-case hexadecimal without zero padding (0x0a is
    // "a"), so 16 to 32 characters: the form the servers compare.
    static std::string Md5(std::string_view text);
    // A backslash before each of ' " \ line feed, NUL, backspace, carriage return, tab, form feed.
    static std::string encode(std::string_view text);
    // The same escape; the entry point the record helpers call.
    static std::string getSqlString(std::string_view text) { return encode(text); }
};

}  // namespace Zentro::Glimmark::Model
