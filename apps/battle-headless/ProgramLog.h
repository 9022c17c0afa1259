#pragma once
// The programs' log on standard error: warnings and errors always, the debug and info lines (the
// battle core's console lines, the model's log and the engine's plain lines) only when verbose, so
// that standard output holds the program's report alone.
#include "platform/engine/EngineLog.h"

namespace Zentro::Glimmark::Apps {

class ProgramLog {
public:
    explicit ProgramLog(bool verbose);
    ~ProgramLog();
    ProgramLog(const ProgramLog&) = delete;
    ProgramLog& operator=(const ProgramLog&) = delete;

private:
    Platform::EngineLog::MessageEvent::Scoped printer_;
};

}  // namespace Zentro::Glimmark::Apps
