#pragma once
// The body of the mail requests.
#include <cstdint>

#include "model/core/Record.h"

namespace Zentro::Glimmark::Model {

class MailInfo : public ObjectBase {
// mailId is the mail's tid.
#define MailInfo_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int64_t, mailId)                        \
    PROP(int64_t, lastTime)
    GLIM_RECORD(MailInfo, ObjectBase, MailInfo_PROPERTIES)

public:
    MailInfo() = default;
    explicit MailInfo(int64_t mailId) { this->mailId(mailId); }
};

}  // namespace Zentro::Glimmark::Model
