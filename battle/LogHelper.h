#pragma once
// The battle core's debug log: off unless a caller forces a line (errors always are). A line goes
// to the engine's log, when one was injected, and to the console. The build switch GLIM_DEBUG_LOG
// off leaves only the forced lines.
#include <functional>
#include <string_view>

#include "model/core/Format.h"

namespace Zentro::Glimmark {

class LogHelper {
public:
    // The engine log's operations by level.
    static constexpr std::string_view PlainMethod = "Log";
    static constexpr std::string_view WarningMethod = "LogWarning";
    static constexpr std::string_view ErrorMethod = "LogError";

    // The engine's debug log: called with the operation for the level and the line.
    using EngineLog = std::function<void(std::string_view method, std::string_view message)>;

    static bool IsEnable();
    static void IsEnable(bool value);
    static void SetEngineLog(EngineLog log);

    // A lone bool after the text is the force flag, not an argument to format.
    static void Debug(std::string_view message, bool force = false) { Log(PlainMethod, message, force); }
    template <class... Args>
    requires(sizeof...(Args) > 0) static void Debug(std::string_view format, const Args&... args) {
        if (Enabled(false)) Log(PlainMethod, Model::Format(format, args...), false);
    }
    static void Warning(std::string_view message) { Log(WarningMethod, message, false); }
    template <class... Args>
    requires(sizeof...(Args) > 0) static void Warning(std::string_view format, const Args&... args) {
        if (Enabled(false)) Log(WarningMethod, Model::Format(format, args...), false);
    }
    static void Error(std::string_view message) { Log(ErrorMethod, message, true); }
    template <class... Args>
    requires(sizeof...(Args) > 0) static void Error(std::string_view format, const Args&... args) {
        Log(ErrorMethod, Model::Format(format, args...), true);
    }

    static void Log(std::string_view method, std::string_view message, bool force);

    // The console: where this log and the board's developer lines are written. Standard output
    // unless a program points it at its own log (nullptr restores standard output).
    using ConsoleSink = void (*)(std::string_view line);
    static void SetConsole(ConsoleSink sink);
    static void Console(std::string_view line);

private:
    static bool Enabled(bool force);
};

}  // namespace Zentro::Glimmark
