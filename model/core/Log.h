#pragma once
// The one debug log helper. A build switch (GLIM_DEBUG_LOG) turns it off.
#include <string_view>

#include "model/core/Format.h"

namespace Zentro::Glimmark::Model {

// Where log lines go (standard error unless a sink is set, e.g. by tests).
void LogWrite(std::string_view line);
using LogSink = void (*)(std::string_view line);
void SetLogSink(LogSink sink);

template <class... Args>
void Log([[maybe_unused]] std::string_view fmt, [[maybe_unused]] const Args&... args) {
#if defined(GLIM_DEBUG_LOG)
    LogWrite(Format(fmt, args...));
#endif
}

}  // namespace Zentro::Glimmark::Model
