#pragma once
// The fade of a canvas group's alpha, the one the units, tool bars and field animations share: a
// tween targeted on the group, so it ends silently with it.
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"

namespace CanvasGroupFade {

Platform::Tween To(Platform::CanvasGroup& group, float alpha, double duration);

}  // namespace CanvasGroupFade
