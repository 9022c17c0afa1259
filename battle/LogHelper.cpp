#include "battle/LogHelper.h"

#include <cstdio>

namespace Zentro::Glimmark {

namespace {
bool g_enable = false;

LogHelper::EngineLog& engineLog() {
    static LogHelper::EngineLog log;
    return log;
}
}  // namespace

bool LogHelper::IsEnable() { return g_enable; }
void LogHelper::IsEnable(bool value) { g_enable = value; }
void LogHelper::SetEngineLog(EngineLog log) { engineLog() = std::move(log); }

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
    std::fwrite(message.data(), 1, message.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace Zentro::Glimmark
