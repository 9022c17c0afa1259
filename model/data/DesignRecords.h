#pragma once
// Every record class of the design tables' rows, by class name.
#include "model/core/ClassRegistry.h"

namespace Zentro::Glimmark::Model {

const ClassRegistry& DesignRecords();

}  // namespace Zentro::Glimmark::Model
