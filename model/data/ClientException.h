#pragma once
// An error or exception of the engine's log, as the error report takes it.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace Zentro::Glimmark::Model {

class ClientException : public std::runtime_error {
public:
    ClientException() : ClientException(std::string()) {}
    explicit ClientException(const std::string& message, std::string stackTrace = {})
        : std::runtime_error(message), stackTrace_(std::move(stackTrace)) {}

    // The stack text given at construction (C++ has no stack of its own to fall back on).
    const std::string& StackTrace() const { return stackTrace_; }
    // The device description; empty without device information.
    const std::string& SystemInfo() const;
    // 1 when reported from the engine's editor, else 0.
    int32_t IsIde() const;
    // Builds the description once per exception.
    void LoadSystemInfo() const;

private:
    std::string stackTrace_;
    mutable std::string systemInfo_;
    mutable std::optional<bool> isIde_;
};

}  // namespace Zentro::Glimmark::Model
