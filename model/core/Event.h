#pragma once
// The one event type is the platform layer's, so that the engine below the model shares it.
#include "platform/engine/Event.h"

namespace Zentro::Glimmark::Model {

using Platform::Event;
using Platform::SubscriptionId;

}  // namespace Zentro::Glimmark::Model
