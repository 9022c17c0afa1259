#pragma once
// Every record class of this folder (player account records and replies), by class name.
#include "model/core/ClassRegistry.h"

namespace Zentro::Glimmark::Model {

const ClassRegistry& AccountRecords();

}  // namespace Zentro::Glimmark::Model
