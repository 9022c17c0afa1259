#pragma once
// An animation set up without the part it animates does nothing; it says so once per object.
#include <string>

#include "platform/engine/Component.h"

namespace AnimationLog {

// Logs "<type> on <node>: no <what>" the first time `logged` is false, then sets it.
void MissingOnce(const Platform::Component& animation, const char* what, bool& logged);

}  // namespace AnimationLog
