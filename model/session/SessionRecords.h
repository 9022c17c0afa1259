#pragma once
// Every record class of this folder (battle and operation records), by class name.
#include "model/core/ClassRegistry.h"

namespace Zentro::Glimmark::Model {

const ClassRegistry& SessionRecords();

}  // namespace Zentro::Glimmark::Model
