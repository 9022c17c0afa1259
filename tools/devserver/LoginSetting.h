#pragma once
// What "/control/login" sets for the account centre's later login replies, until "/control/clear":
// each member left unset keeps the server's own answer.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/account/ServerInfo.h"
#include "model/core/TypeOf.h"

namespace Zentro::Glimmark::DevServer {

struct LoginSetting {
    std::optional<std::string> notify;
    std::optional<int32_t> showServer;
    std::optional<bool> isVip;          // of the account that logs in
    std::optional<std::string> phone;   // of the account that logs in
    std::optional<int32_t> recommendServerId;
    // Set: these servers instead of the one game server; a null list sends no servers at all.
    std::optional<Model::Ptr<Model::List<Model::Ptr<Model::ServerInfo>>>> servers;

    // A JSON object of those members; the servers as [{"tid","serverIndex","serverName","userCount"}].
    // Throws std::invalid_argument naming what is wrong (not JSON, an unknown member, a wrong type).
    static LoginSetting Parse(std::string_view json);
};

}  // namespace Zentro::Glimmark::DevServer
