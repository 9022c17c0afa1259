#pragma once
// A generic request record over a payload type T (Ptr<Record> or a bag kind). No operation sends one.
#include <cstdint>

#include "model/data/DeviceModel.h"

namespace Zentro::Glimmark::Model {

template <class T>
class ReqParam : public ObjectBase {
#define ReqParam_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, userId)                        \
    PROP(Ptr<DeviceModel>, device)               \
    PROP(T, obj)                                 \
    PROP(bool, isSuccess)
    GLIM_TEMPLATE_RECORD(ReqParam, ObjectBase, ReqParam_PROPERTIES, T)

public:
    ReqParam() { isSuccess(true); }
};

}  // namespace Zentro::Glimmark::Model
