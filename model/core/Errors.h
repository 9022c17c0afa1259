#pragma once
// The error kinds the model throws. Server failures are values, never these.
#include <stdexcept>
#include <string>

namespace Zentro::Glimmark::Model {

// Malformed JSON text, or a value the mapper cannot place.
class JsonException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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
