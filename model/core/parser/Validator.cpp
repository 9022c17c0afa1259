#include "model/core/parser/Validator.h"

namespace Varnocrest::Parser::Implementation {

bool Validator::CanStartOperand(ComponentType type) {
    switch (type) {
        case ComponentType::Unary:
        case ComponentType::Function:
        case ComponentType::Bracket:
        case ComponentType::BracketOpen:
        case ComponentType::Value:
        case ComponentType::Variable: return true;
        default: return false;
    }
}

bool Validator::CanEndOperand(ComponentType type) {
    switch (type) {
        case ComponentType::BackUnary:
        case ComponentType::Function:
        case ComponentType::Indexer:
        case ComponentType::IndexerClose:
        case ComponentType::Bracket:
        case ComponentType::BracketClose:
        case ComponentType::Value:
        case ComponentType::Variable: return true;
        default: return false;
    }
}

bool Validator::CheckOperators(std::span<const ComponentType> types) {
    for (size_t i = 0; i < types.size(); ++i) {
        ComponentType type = types[i];
        bool needsRight = type == ComponentType::Unary || type == ComponentType::Binary;
        bool needsLeft = type == ComponentType::BackUnary || type == ComponentType::Binary;
        if (needsRight && (i + 1 == types.size() || !CanStartOperand(types[i + 1]))) return false;
        if (needsLeft && (i == 0 || !CanEndOperand(types[i - 1]))) return false;
    }
    return true;
}

}  // namespace Varnocrest::Parser::Implementation
