#pragma once
// Who asks, from which client, when, with which request token: the device record of every request.
#include <cstdint>
#include <string>

#include "model/core/Record.h"

namespace Zentro::Glimmark::Model {

class DeviceModel : public ObjectBase {
// Zero and null values are left out of the wire; reqTime appears only through a re-send.
#define DeviceModel_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int64_t, did)                              \
    PROP(std::string, version)                      \
    PROP(int32_t, osType)                           \
    PROP(int32_t, userId)                           \
    PROP(int32_t, sourceId)                         \
    PROP(std::string, token)                        \
    PROP(int64_t, time)                             \
    PROP(int64_t, reqTime)                          \
    PROP(std::string, lan)                          \
    PROP(std::string, ch)                           \
    PROP(std::string, pk)
    GLIM_RECORD(DeviceModel, ObjectBase, DeviceModel_PROPERTIES)

public:
    // The request token for this record at `timespan` (0: the record's own time). Changes nothing.
    std::string genToken(int64_t timespan) const;
    // The request token of `userId` and `osType` at `at`: what genToken gives for a record holding them.
    static std::string Token(int32_t userId, int64_t at, int32_t osType);

    // How userId ({0}), the time ({1}) and osType ({2}) make the token's text: a deployment setting
    // agreed with the server.
    static void SetTokenFormat(std::string format);
    static std::string TokenFormat();
};

}  // namespace Zentro::Glimmark::Model
