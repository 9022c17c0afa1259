#pragma once
// The error kinds the model throws. Server failures are values, never these.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Zentro::Glimmark::Model {

// Malformed JSON text, or a value the mapper cannot place. An error of reading knows where in the
// text it lies; the message stays the system's own text, without the position.
class JsonException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    bool HasPosition() const { return line_ != 0; }
    // From 1; the column counts bytes. 0 when the position is unknown (an error of writing).
    size_t line() const { return line_; }
    size_t column() const { return column_; }
    // Bytes before the error, from 0.
    size_t offset() const { return offset_; }
    // The code of the character the message names, or -1 when it names none.
    int32_t character() const { return character_; }

    void SetPosition(std::string_view text, size_t offset) {
        offset_ = offset < text.size() ? offset : text.size();
        line_ = 1;
        size_t lineStart = 0;
        for (size_t i = 0; i < offset_; ++i)
            if (text[i] == '\n') {
                ++line_;
                lineStart = i + 1;
            }
        column_ = offset_ - lineStart + 1;
    }
    void SetCharacter(int32_t code) { character_ = code; }

private:
    size_t line_ = 0, column_ = 0, offset_ = 0;
    int32_t character_ = -1;
};

// A value read or written as a kind it is not (a bag entry read as another kind).
class InvalidCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An operation the object's current state does not allow (a JsonData of the wrong kind).
class InvalidOperationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A bad argument; `param` names it.
class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const std::string& message, std::string param)
        : std::invalid_argument(message), param_(std::move(param)) {}
    const std::string& param() const { return param_; }

private:
    std::string param_;
};

}  // namespace Zentro::Glimmark::Model
