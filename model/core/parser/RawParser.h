#pragma once
// Turns formula text into tokens.
#include <string_view>

#include "model/core/parser/Tokens.h"

namespace Varnocrest::Parser::Implementation {

class RawParser {
public:
    // Fills `tokens` (emptied first) with every "%" settled; false at an unsupported character.
    // Names view `input`. Throws ParserException for an unterminated text or an unreadable number.
    static bool Parse(std::string_view input, Tokens& tokens);
};

}  // namespace Varnocrest::Parser::Implementation
