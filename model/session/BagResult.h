#pragma once
// The items a bag operation changed.
#include "model/account/UserItem.h"
#include "model/core/TypeOf.h"

namespace Zentro::Glimmark::Model {

class BagResult : public ObjectBase {
#define BagResult_PROPERTIES(PROP, FIELD, GETTER) PROP(Ptr<List<Ptr<UserItem>>>, changedList)
    GLIM_RECORD(BagResult, ObjectBase, BagResult_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
