#pragma once
// A request as the loopback servers read it, and which of the two servers it reached.
#include <optional>
#include <string>

#include "model/data/ReqBase.h"

namespace Zentro::Glimmark::DevServer {

enum class Side { Center, Game };

struct WireRequest {
    Model::Ptr<Model::DeviceModel> device;  // null when the body held no envelope
    std::optional<std::string> payload;     // the decoded data text
    std::string className;
    bool tokenValid = false;
};

}  // namespace Zentro::Glimmark::DevServer
