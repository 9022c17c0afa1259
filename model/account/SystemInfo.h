#pragma once
// What a server tells of its system: the product, the server version and the system id.
#include <cstdint>
#include <string>

#include "model/account/RespCommonObjectExt.h"

namespace Zentro::Glimmark::Model {

class SystemInfo : public ObjectBase {
#define SystemInfo_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, product)                         \
    PROP(std::string, serverVersion)               \
    PROP(std::string, sid)
    GLIM_RECORD(SystemInfo, ObjectBase, SystemInfo_PROPERTIES)
    GLIM_PLAIN_OBJECT

public:
    // product 0, serverVersion "0.9", sid the deployment's system id.
    SystemInfo();

    // A new reply carrying a new SystemInfo with the defaults. The client itself never calls it.
    static Ptr<RespCommonObjectExt> getRespSystem();

    // The system id, a 36-character GUID text: a deployment setting.
    static void SetDefaultSid(std::string sid);
    static std::string DefaultSid();
};

}  // namespace Zentro::Glimmark::Model
