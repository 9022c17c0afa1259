#pragma once
// A string-keyed dictionary property: keys in insertion order, untyped values (custom values).
#include "model/core/JsonData.h"
#include "model/core/OrderedMap.h"

namespace Zentro::Glimmark::Model {

class Dictionary : public OrderedMap<JsonData> {};

}  // namespace Zentro::Glimmark::Model
