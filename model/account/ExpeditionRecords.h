#pragma once
// Every record class of the expedition run, its stages and battles, by class name.
#include "model/core/ClassRegistry.h"

namespace Zentro::Glimmark::Model {

const ClassRegistry& ExpeditionRecords();

}  // namespace Zentro::Glimmark::Model
