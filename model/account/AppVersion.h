#pragma once
// A notice about an application version as a server hands it out.
#include <cstdint>
#include <string>

#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {

class AppVersion : public ModelBase {
// osType is a ClientOsType; appcationId is the application's id in its store.
#define AppVersion_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, osType)                          \
    PROP(std::string, versionName)                 \
    PROP(std::string, updateDesc)                  \
    PROP(std::string, downloadUrl)                 \
    PROP(std::string, appcationId)
    GLIM_RECORD(AppVersion, ModelBase, AppVersion_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
