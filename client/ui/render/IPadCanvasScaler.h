#pragma once
// The canvas scaler of the tablet layouts: a marker with no settings or behaviour of its own.
#include "platform/engine/Component.h"

class IPadCanvasScaler : public Platform::Component {
    GLIM_COMPONENT(IPadCanvasScaler)
};
