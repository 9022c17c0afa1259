#pragma once
// A reply whose result is an untyped JSON value.
#include "model/account/RespBase.h"
#include "model/core/JsonData.h"

namespace Zentro::Glimmark::Model {

class RespCommonObjectExt : public RespBase {
#define RespCommonObjectExt_PROPERTIES(PROP, FIELD, GETTER) PROP(Ptr<JsonData>, obj)
    GLIM_RECORD(RespCommonObjectExt, RespBase, RespCommonObjectExt_PROPERTIES)

public:
    void ResetResultByError() override {
        RespBase::ResetResultByError();
        obj(nullptr);
    }
};

}  // namespace Zentro::Glimmark::Model
