#include "model/core/Log.h"

#include <atomic>
#include <cstdio>

namespace Zentro::Glimmark::Model {

namespace {
std::atomic<LogSink> g_sink{nullptr};
}

void SetLogSink(LogSink sink) { g_sink.store(sink); }

void LogWrite(std::string_view line) {
    if (LogSink sink = g_sink.load()) {
        sink(line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace Zentro::Glimmark::Model
