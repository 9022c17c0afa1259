#pragma once
// Turns formula text into tokens.
#include <optional>
#include <string_view>
#include <vector>

#include "model/core/parser/IComponent.h"

namespace Varnocrest::Parser::Implementation {

class RawParser {
public:
    // The tokens with every "%" settled; nullopt at an unsupported character.
    // Throws ParserException for an unterminated text or an unreadable number.
    static std::optional<std::vector<ComponentPtr>> Parse(std::string_view input);

private:
    // Settles a trailing "%" by the token that follows it (none at the end of the text).
    static void SolveBackUnaryOperators(std::vector<ComponentPtr>& tokens, const IComponent* next);
    static void Add(std::vector<ComponentPtr>& tokens, ComponentPtr token);
};

}  // namespace Varnocrest::Parser::Implementation
