#pragma once
// A reply whose result is a list of untyped JSON values.
#include "model/account/RespBase.h"
#include "model/core/JsonData.h"
#include "model/core/TypeOf.h"

namespace Zentro::Glimmark::Model {

class RespCommonListExt : public RespBase {
#define RespCommonListExt_PROPERTIES(PROP, FIELD, GETTER) PROP(Ptr<List<Ptr<JsonData>>>, list)
    GLIM_RECORD(RespCommonListExt, RespBase, RespCommonListExt_PROPERTIES)

public:
    void ResetResultByError() override {
        RespBase::ResetResultByError();
        list(nullptr);
    }
};

}  // namespace Zentro::Glimmark::Model
