#pragma once
// Every record class of this folder (runtime design records), by class name.
#include "model/core/ClassRegistry.h"

namespace Zentro::Glimmark::Model {

const ClassRegistry& GameRecords();

}  // namespace Zentro::Glimmark::Model
