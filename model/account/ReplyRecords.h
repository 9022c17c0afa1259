#pragma once
// Every record class of the reply envelopes, the login and server records and the purchase answers, by class name.
#include "model/core/ClassRegistry.h"

namespace Zentro::Glimmark::Model {

const ClassRegistry& ReplyRecords();

}  // namespace Zentro::Glimmark::Model
