/*
 * Prints a log line to standard error while echo is on, then raises it as a message event, printed
 * or not. The level helpers just pick the type and pass no stack text.
 */
#include "platform/engine/EngineLog.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace Platform {
namespace {

std::atomic<bool> gEcho{true};

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Log: return "";
        case LogType::Warning: return "warning: ";
        case LogType::Error: return "error: ";
        case LogType::Exception: return "exception: ";
    }
    return "";
}

}  // namespace

EngineLog::MessageEvent& EngineLog::MessageReceived() {
    // Built on the first call, so code that logs during static initialization already finds it.
    static MessageEvent event;
    return event;
}

void EngineLog::SetEcho(bool echo) { gEcho.store(echo, std::memory_order_relaxed); }

void EngineLog::Write(LogType type, const std::string& text, const std::string& stack) {
    if (gEcho.load(std::memory_order_relaxed)) {
        // One lock keeps lines of different threads whole.
        static std::mutex m;
        std::lock_guard lock(m);
        std::fprintf(stderr, "%s%s\n", Prefix(type), text.c_str());
    }
    // The lock ended with the block above, so a subscriber that itself logs does not block on it.
    MessageReceived().Raise(type, text, stack);
}

void EngineLog::Log(const std::string& text) { Write(LogType::Log, text); }
void EngineLog::Warning(const std::string& text) { Write(LogType::Warning, text); }
void EngineLog::Error(const std::string& text) { Write(LogType::Error, text); }
void EngineLog::Exception(const std::exception& e) { Write(LogType::Exception, e.what()); }

}  // namespace Platform
