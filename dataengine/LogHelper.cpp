/*
 * Writes a message to the engine log at its level and to standard output, where the level is not
 * shown.
 */
#include "dataengine/LogHelper.h"

#include <cstdio>
#include <string>

#include "platform/engine/EngineLog.h"

namespace Zentro::Glimmark::DataEngine::Log {

void LogHelper::Log([[maybe_unused]] std::string_view level, [[maybe_unused]] std::string_view message) {
#if defined(GLIM_DEBUG_LOG)
    // The overloads without format arguments call Log unchecked, so the switch has to be tested
    // here.
    if (!IsEnable()) return;
    std::string line(message);
    if (level == "Warning") {
        Platform::EngineLog::Warning(line);
    } else if (level == "Error") {
        Platform::EngineLog::Error(line);
    } else {
        Platform::EngineLog::Log(line);
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
#endif
}

}  // namespace Zentro::Glimmark::DataEngine::Log
