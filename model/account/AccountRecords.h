#pragma once
// Every record class of the player's account and its parts, by class name.
#include "model/core/ClassRegistry.h"

namespace Zentro::Glimmark::Model {

const ClassRegistry& AccountRecords();

}  // namespace Zentro::Glimmark::Model
