#pragma once
// The account centre's answer to "where do I talk to": its base address and the server's state for
// this client version.
#include <cstdint>
#include <string>

#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {

class SystemUrl : public ModelBase {
// versionState 2 hides the account-support, redeem-code and (on other app stores) purchase panels;
// every other value hides nothing.
#define SystemUrl_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, url)                        \
    PROP(int32_t, versionState)
    GLIM_RECORD(SystemUrl, ModelBase, SystemUrl_PROPERTIES)

public:
    // Whether the answer names an address. A successful reply with a null or empty url carries no
    // address: the caller keeps the account-centre base it had instead of taking "".
    bool HasUrl() const { return !url().empty(); }
};

}  // namespace Zentro::Glimmark::Model
