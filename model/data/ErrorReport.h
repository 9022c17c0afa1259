#pragma once
// A client error sent to the account centre, with the fingerprint by which it recognises a known one.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class ErrorReport : public GameDataBase {
#define ErrorReport_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, reportType)                       \
    PROP(std::string, version)                      \
    PROP(std::string, systemInfo)                   \
    PROP(int32_t, isIde)                            \
    PROP(std::string, reqUrl)                       \
    PROP(std::string, reqBody)                      \
    PROP(std::string, message)                      \
    PROP(std::string, codeStack)                    \
    PROP(std::string, internalMsg)                  \
    PROP(std::string, internalStack)                \
    PROP(std::string, token)                        \
    PROP(int32_t, count)
    GLIM_RECORD(ErrorReport, GameDataBase, ErrorReport_PROPERTIES)

public:
    // token = Md5 of "{reportType},{version},{message},{first 128 characters of codeStack}".
    void GenToken();
};

}  // namespace Zentro::Glimmark::Model
