#pragma once
// Clips the node's subtree to its rectangle, for drawing and for pointer hits (a scroll view's
// viewport).
#include "platform/engine/Component.h"

namespace Platform {

class Mask : public Component {
    GLIM_COMPONENT(Mask)
};

}  // namespace Platform
