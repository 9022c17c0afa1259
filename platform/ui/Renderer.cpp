/*
 * Clones the shared material on first call, then hands back that copy.
 */
#include "platform/ui/Renderer.h"

namespace Platform {

const MaterialPtr& Renderer::material() {
    if (!own_) own_ = sharedMaterial()->Copy();
    return own_;
}

}  // namespace Platform
