#pragma once
// A reply whose result is a dictionary from text to untyped value.
#include "model/account/RespBase.h"
#include "model/core/Dictionary.h"

namespace Zentro::Glimmark::Model {

class RespCommonDicExt : public RespBase {
#define RespCommonDicExt_PROPERTIES(PROP, FIELD, GETTER) PROP(Ptr<Dictionary>, dic)
    GLIM_RECORD(RespCommonDicExt, RespBase, RespCommonDicExt_PROPERTIES)

public:
    void ResetResultByError() override {
        RespBase::ResetResultByError();
        dic(nullptr);
    }
};

}  // namespace Zentro::Glimmark::Model
