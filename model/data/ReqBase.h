#pragma once
// The request envelope of every server call: the device record and, where the operation has one,
// its payload. Posted as LitConverter::ToSimplifyJson(request, true, false): named members, with
// null, zero and false values left out.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/core/JsonData.h"
#include "model/data/DeviceModel.h"

namespace Zentro::Glimmark::Model {

class ReqBase : public ObjectBase {
#define ReqBase_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, className)                \
    PROP(std::string, space)                    \
    PROP(std::string, operate)                  \
    PROP(Ptr<JsonData>, param)                  \
    PROP(std::string, data)                     \
    PROP(Ptr<DeviceModel>, device)
    GLIM_RECORD(ReqBase, ObjectBase, ReqBase_PROPERTIES)

public:
    // A stored body made ready to send again at `newTime`: every `"time":<old>` member becomes the
    // new time (after a time-out, the first time a body is re-sent, `"reqTime":<old>,` goes before
    // it) and the old token becomes the new one. The rest of the text is kept as it was.
    static std::string RewriteForResend(std::string_view body, int64_t newTime, bool afterTimeout);
};

}  // namespace Zentro::Glimmark::Model
