/*
 * Passes log lines to an injected engine log and to the console, with the enable flag, console
 * sink and engine log shared by the whole program. Log applies the filter first; Console writes
 * whatever it is given.
 */
#include "battle/LogHelper.h"

#include <atomic>
#include <cstdio>

namespace Zentro::Glimmark {

namespace {
bool g_enable = false;
std::atomic<LogHelper::ConsoleSink> g_console{nullptr};

// A function-local static is built on first use, so a log injected during static initialisation
// already finds it constructed.
LogHelper::EngineLog& engineLog() {
    static LogHelper::EngineLog log;
    return log;
}
}  // namespace

bool LogHelper::IsEnable() { return g_enable; }
void LogHelper::IsEnable(bool value) { g_enable = value; }
void LogHelper::SetEngineLog(EngineLog log) { engineLog() = std::move(log); }
void LogHelper::SetConsole(ConsoleSink sink) { g_console.store(sink); }

void LogHelper::Console(std::string_view line) {
    if (ConsoleSink sink = g_console.load()) {
        sink(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

bool LogHelper::Enabled(bool force) {
#if defined(GLIM_DEBUG_LOG)
    return force || g_enable;
#else
    return force;
#endif
}

void LogHelper::Log(std::string_view method, std::string_view message, bool force) {
    if (!Enabled(force)) return;
    if (engineLog()) engineLog()(method, message);
    Console(message);
}

}  // namespace Zentro::Glimmark
