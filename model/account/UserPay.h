#pragma once
// A payment order of paid crystals.
#include <cstdint>
#include <string>

#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {

class UserPay : public ModelBase {
// giveType is a GiveType, payType a PayType (0 none). The server signs the order in paySignature;
// on the store path the client puts the store receipt there before confirming.
#define UserPay_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, userId)                       \
    PROP(int32_t, productId)                    \
    PROP(int32_t, giveType)                     \
    PROP(int32_t, payType)                      \
    PROP(float, cash)                           \
    PROP(int32_t, crystal)                      \
    PROP(int32_t, isPay)                        \
    PROP(std::string, payToken)                 \
    PROP(std::string, paySignature)             \
    PROP(std::string, extPayId)                 \
    PROP(std::string, extPayNo)                 \
    PROP(std::string, extPayData)
    GLIM_RECORD(UserPay, ModelBase, UserPay_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
