/*
 * Logs a missing part through a flag the caller owns, so each animation that keeps its own flag
 * warns just once.
 */
#include "client/ui/animation/AnimationLog.h"

#include "platform/engine/EngineLog.h"
#include "platform/engine/Node.h"

namespace AnimationLog {

void MissingOnce(const Platform::Component& animation, const char* what, bool& logged) {
    if (logged) return;
    logged = true;
    Platform::EngineLog::Warning(std::string(animation.TypeName()) + " on " + animation.GetNode().Name() + ": no " +
                                 what);
}

}  // namespace AnimationLog
