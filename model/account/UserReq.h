#pragma once
// A stored request of a player; the client neither creates nor reads it.
#include <cstdint>
#include <string>

#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {

class UserReq : public ModelBase {
#define UserReq_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, userId)                       \
    PROP(std::string, resp)                     \
    PROP(std::string, url)                      \
    PROP(int64_t, reqTime)                      \
    PROP(int64_t, validTime)
    GLIM_RECORD(UserReq, ModelBase, UserReq_PROPERTIES)

public:
    UserReq() = default;
    UserReq(int32_t userId, const std::string& resp, int64_t reqTime) {
        this->userId(userId);
        this->resp(resp);
        this->reqTime(reqTime);
    }
};

}  // namespace Zentro::Glimmark::Model
