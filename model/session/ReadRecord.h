#pragma once
// A read mark of a system mail or an activity.
#include <cstdint>

#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {

class ReadRecord : public ModelBase {
// sourceId is the mail's or activity's id, sourceType a ReadRecordType; vaildTime in ms.
#define ReadRecord_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, userId)                          \
    PROP(int32_t, sourceId)                        \
    PROP(int32_t, sourceType)                      \
    PROP(int64_t, vaildTime)
    GLIM_RECORD(ReadRecord, ModelBase, ReadRecord_PROPERTIES)

public:
    ReadRecord() = default;
    ReadRecord(int32_t sourceId, int32_t sourceType, int64_t validTime);
};

}  // namespace Zentro::Glimmark::Model
