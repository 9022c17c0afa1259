#pragma once
// A reply whose result is one record or value. T is the type held: Ptr<Record> or a bag kind.
#include "model/account/RespBase.h"

namespace Zentro::Glimmark::Model {

template <class T>
class RespCommonObject : public RespBase {
#define RespCommonObject_PROPERTIES(PROP, FIELD, GETTER) PROP(T, obj)
    GLIM_TEMPLATE_RECORD(RespCommonObject, RespBase, RespCommonObject_PROPERTIES, T)

public:
    void ResetResultByError() override {
        RespBase::ResetResultByError();
        obj(T{});
    }
};

}  // namespace Zentro::Glimmark::Model
