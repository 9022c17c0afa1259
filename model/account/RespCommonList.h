#pragma once
// A reply whose result is a plain list. T is the element type: Ptr<Record> or a bag kind.
#include "model/account/RespBase.h"
#include "model/core/TypeOf.h"

namespace Zentro::Glimmark::Model {

template <class T>
class RespCommonList : public RespBase {
#define RespCommonList_PROPERTIES(PROP, FIELD, GETTER) PROP(Ptr<List<T>>, list)
    GLIM_TEMPLATE_RECORD(RespCommonList, RespBase, RespCommonList_PROPERTIES, T)

public:
    void ResetResultByError() override {
        RespBase::ResetResultByError();
        list(nullptr);
    }
};

}  // namespace Zentro::Glimmark::Model
