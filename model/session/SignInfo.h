#pragma once
// The month's daily check-in.
#include <cstdint>

#include "model/core/Record.h"

namespace Zentro::Glimmark::Model {

class SignInfo : public ObjectBase {
// signIndex is the days checked in this month; isTodaySign: today's check-in is done.
#define SignInfo_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, signIndex)                     \
    PROP(int32_t, monthDays)                     \
    PROP(bool, isTodaySign)                      \
    PROP(bool, isSignDouble)
    GLIM_RECORD(SignInfo, ObjectBase, SignInfo_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
