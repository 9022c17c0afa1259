/*
 * Sends the battle core's console lines and the model's log into the engine log, whose message
 * event prints them on standard error with a prefix for their type. The engine's own echo is off
 * while the object lives.
 */
#include "apps/battle-headless/ProgramLog.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "battle/LogHelper.h"
#include "model/core/Log.h"

namespace Zentro::Glimmark::Apps {

namespace {

void ToEngineLog(std::string_view line) { Platform::EngineLog::Log(std::string(line)); }

const char* Prefix(Platform::LogType type) {
    switch (type) {
        case Platform::LogType::Log: return "";
        case Platform::LogType::Warning: return "warning: ";
        case Platform::LogType::Error: return "error: ";
        case Platform::LogType::Exception: return "exception: ";
    }
    return "";
}

}  // namespace

ProgramLog::ProgramLog(bool verbose) {
    Platform::EngineLog::SetEcho(false);
    LogHelper::SetConsole(&ToEngineLog);
    Model::SetLogSink(&ToEngineLog);
    printer_ = Platform::EngineLog::MessageEvent::Scoped(
        Platform::EngineLog::MessageReceived(),
        [verbose](Platform::LogType type, const std::string& text, const std::string&) {
            // Tested before the lock, so dropped lines never wait for another thread's output.
            if (type == Platform::LogType::Log && !verbose) return;
            // Lines come from any thread; one lock keeps each whole.
            static std::mutex m;
            std::lock_guard lock(m);
            std::fprintf(stderr, "%s%s\n", Prefix(type), text.c_str());
        });
}

ProgramLog::~ProgramLog() {
    // The printer goes before the echo comes back on, so no line can be printed by both.
    printer_.Reset();
    Model::SetLogSink(nullptr);
    LogHelper::SetConsole(nullptr);
    Platform::EngineLog::SetEcho(true);
}

}  // namespace Zentro::Glimmark::Apps
