#pragma once
// A server's lists handed out in one piece.
#include "model/account/RespBase.h"
#include "model/account/ServerCollection.h"

namespace Zentro::Glimmark::Model {

class RespServerCollection : public RespBase {
#define RespServerCollection_PROPERTIES(PROP, FIELD, GETTER) PROP(Ptr<ServerCollection>, dic)
    GLIM_RECORD(RespServerCollection, RespBase, RespServerCollection_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
