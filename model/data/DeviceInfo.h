#pragma once
// The purchase store of the running platform. The model holds no link to the platform layer: it
// asks for the platform's query by name at run time, which the platform layer registers at start-up,
// and keeps the handle once it has been found.
#include <functional>
#include <string>
#include <string_view>

#include "model/data/Enumerations.h"

namespace Zentro::Glimmark::Model {

class DeviceInfo {
public:
    // The name under which the platform layer registers its query for the running platform, which
    // answers "IPhonePlayer", "Android" or the name of any other platform.
    static constexpr std::string_view kPlatformQuery = "RuntimePlatform";
    using Query = std::function<std::string()>;

    // ptAppleStore on iPhone, ptGoogleStore on Android, ptNone elsewhere and while no query is registered.
    static Zentro::Glimmark::Model::PayType PayType();

    // Registers (or with an empty query removes) a named platform query.
    static void RegisterQuery(std::string_view name, Query query);
};

}  // namespace Zentro::Glimmark::Model
