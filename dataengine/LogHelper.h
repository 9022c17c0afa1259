#pragma once
// The data engine's debug log (not the battle core's helper of the same short name). Off unless
// IsEnable is set, which nothing in the client does; the build switch GLIM_DEBUG_LOG off removes
// it entirely. A line goes to the engine log at its level and to standard output.
#include <atomic>
#include <string_view>

#include "model/core/Format.h"

namespace Zentro::Glimmark::DataEngine::Log {

class LogHelper {
public:
    static bool IsEnable() { return enable_.load(std::memory_order_relaxed); }
    static void IsEnable(bool value) { enable_.store(value, std::memory_order_relaxed); }

    static void Debug(std::string_view message) { Log("Debug", message); }
    static void Warning(std::string_view message) { Log("Warning", message); }
    static void Error(std::string_view message) { Log("Error", message); }
    template <class... Args>
    requires(sizeof...(Args) > 0) static void Debug(std::string_view format, const Args&... args) {
        if (IsEnable()) Log("Debug", Model::Format(format, args...));
    }
    template <class... Args>
    requires(sizeof...(Args) > 0) static void Warning(std::string_view format, const Args&... args) {
        if (IsEnable()) Log("Warning", Model::Format(format, args...));
    }
    template <class... Args>
    requires(sizeof...(Args) > 0) static void Error(std::string_view format, const Args&... args) {
        if (IsEnable()) Log("Error", Model::Format(format, args...));
    }

    // `level` is "Debug", "Warning" or "Error"; any other name logs at the plain level.
    static void Log(std::string_view level, std::string_view message);

private:
    static inline std::atomic<bool> enable_{false};
};

}  // namespace Zentro::Glimmark::DataEngine::Log
