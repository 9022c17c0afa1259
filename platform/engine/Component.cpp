/*
 * Forwards to the engine through node_, which is null until the engine attaches the component, so
 * these calls do not work in a constructor.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"

namespace Platform {

Engine& Component::GetEngine() const { return node_->GetEngine(); }

void Component::SetEnabled(bool enabled) { node_->GetEngine().SetComponentEnabled(*this, enabled); }

RoutineHandle Component::StartRoutine(Routine routine) {
    return GetEngine().Routines().Start(*this, std::move(routine));
}

RoutineHandle Component::StartRoutine(RoutineStep step) { return GetEngine().Routines().Start(*this, std::move(step)); }

void Component::StopRoutine(const RoutineHandle& handle) {
    // Stop is called on a copy because the caller's handle is const.
    RoutineHandle h = handle;
    h.Stop();
}

void Component::StopAllRoutines() { GetEngine().Routines().StopAll(*this); }

}  // namespace Platform
