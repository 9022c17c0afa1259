#pragma once
// A reply whose result is any record (SystemInfo, for one). Written by the result's own class; read
// from JSON, an object becomes an empty plain record.
#include "model/account/RespBase.h"

namespace Zentro::Glimmark::Model {

class RespCommonObjectExt : public RespBase {
#define RespCommonObjectExt_PROPERTIES(PROP, FIELD, GETTER) PROP(Ptr<ObjectBase>, obj)
    GLIM_RECORD(RespCommonObjectExt, RespBase, RespCommonObjectExt_PROPERTIES)

public:
    void ResetResultByError() override {
        RespBase::ResetResultByError();
        obj(nullptr);
    }
};

}  // namespace Zentro::Glimmark::Model
