#pragma once
// Every record class of this folder (the table store, envelopes and reports), by class name.
#include "model/core/ClassRegistry.h"

namespace Zentro::Glimmark::Model {

const ClassRegistry& DataRecords();

}  // namespace Zentro::Glimmark::Model
