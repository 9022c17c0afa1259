#pragma once
// The engine log: always on (unlike the debug log helper), callable from any thread. Every line is
// raised as a message event on the thread that logged it; error reporting hooks in there.
#include <exception>
#include <string>

#include "platform/engine/Event.h"

namespace Platform {

enum class LogType { Log, Warning, Error, Exception };

class EngineLog {
public:
    // type, text, stack text (empty where no stack can be taken)
    using MessageEvent = Event<LogType, const std::string&, const std::string&>;

    static void Log(const std::string& text);
    static void Warning(const std::string& text);
    static void Error(const std::string& text);
    static void Exception(const std::exception& e);
    static void Write(LogType type, const std::string& text, const std::string& stack = {});

    static MessageEvent& MessageReceived();
    // Whether lines are also printed to standard error (on by default; tests turn it off).
    static void SetEcho(bool echo);
};

}  // namespace Platform
