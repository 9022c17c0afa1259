/*
 * Builds the message for a JSON error by putting the source and position in front of the
 * exception's text and explaining the character code that the text quotes.
 */
#include "model/core/JsonErrorText.h"

#include <cstdio>

namespace Zentro::Glimmark::Model {
namespace {

// What the character of a code is, for a message that names one by its code.
std::string Describe(int32_t code) {
    // "U+", at most eight hex digits and the terminator take 11 bytes, so the text always fits.
    char unit[16];
    std::snprintf(unit, sizeof unit, "U+%04X", static_cast<unsigned>(code));
    if (code == 0xFEFF) return std::string(unit) + ", a byte-order mark";
    if (code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0))
        return std::string(unit) + ", a control character";
    if (code == 0x20 || code == 0xA0 || (code >= 0x2000 && code <= 0x200F) || code == 0x3000)
        return std::string(unit) + ", a space";
    // Encodes the code as UTF-8 by its size: 0xE9 takes two bytes, 0xC3 and 0xA9.
    std::string utf8;
    if (code < 0x80) {
        utf8 = static_cast<char>(code);
    } else if (code < 0x800) {
        utf8 = {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
    } else if (code < 0x10000) {
        utf8 = {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
                static_cast<char>(0x80 | (code & 0x3F))};
    } else {
        utf8 = {static_cast<char>(0xF0 | (code >> 18)), static_cast<char>(0x80 | ((code >> 12) & 0x3F)),
                static_cast<char>(0x80 | ((code >> 6) & 0x3F)), static_cast<char>(0x80 | (code & 0x3F))};
    }
    return "'" + utf8 + "'";
}

}  // namespace

std::string JsonErrorText(const JsonException& e, std::string_view source) {
    std::string message = e.what();
    // A negative code means that the error names no character.
    if (e.character() >= 0) {
        // The quotes are part of the search, so code 12 can't match inside '123'. If the message
        // doesn't quote the code, it stays unchanged.
        const std::string code = "'" + std::to_string(e.character()) + "'";
        const size_t at = message.find(code);
        if (at != std::string::npos) message.insert(at + code.size(), " (" + Describe(e.character()) + ")");
    }
    std::string text(source);
    if (e.HasPosition()) text += ":" + std::to_string(e.line()) + ":" + std::to_string(e.column());
    return text + ": " + message;
}

}  // namespace Zentro::Glimmark::Model
