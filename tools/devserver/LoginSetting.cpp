#include "tools/devserver/LoginSetting.h"

#include <stdexcept>

#include "model/core/JsonData.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

std::invalid_argument Wrong(std::string_view key, const char* what) {
    return std::invalid_argument("\"" + std::string(key) + "\" must be " + what);
}

int32_t IntOf(std::string_view key, const JsonData& v) {
    if (!v.IsInt()) throw Wrong(key, "a whole number");
    return v.GetInt();
}

std::string TextOf(std::string_view key, const JsonData& v) {
    if (!v.IsString()) throw Wrong(key, "a text");
    return std::string(v.GetString());
}

Ptr<ServerInfo> ServerOf(const JsonData& v) {
    if (!v.IsObject()) throw Wrong("servers", "a list of objects");
    auto server = std::make_shared<ServerInfo>();
    for (const auto& key : v.Keys()) {
        const JsonData& m = *v.Find(key);
        if (key == "tid") server->tid(IntOf(key, m));
        else if (key == "serverIndex") server->serverIndex(IntOf(key, m));
        else if (key == "serverName") server->serverName(TextOf(key, m));
        else if (key == "userCount") server->userCount(IntOf(key, m));
        else throw std::invalid_argument("a server has no member \"" + key + "\"");
    }
    return server;
}

}  // namespace

LoginSetting LoginSetting::Parse(std::string_view json) {
    const JsonData root = ControlJson(json);
    if (!root.IsObject()) throw std::invalid_argument("the login setting is a JSON object");
    LoginSetting s;
    for (const auto& key : root.Keys()) {
        const JsonData& v = *root.Find(key);
        if (key == "notify") {
            s.notify = TextOf(key, v);
        } else if (key == "showServer") {
            s.showServer = IntOf(key, v);
        } else if (key == "isVip") {
            if (!v.IsBoolean()) throw Wrong(key, "true or false");
            s.isVip = v.GetBoolean();
        } else if (key == "phone") {
            s.phone = TextOf(key, v);
        } else if (key == "recommendServerId") {
            s.recommendServerId = IntOf(key, v);
        } else if (key == "servers") {
            if (v.GetJsonType() == JsonType::None) {
                s.servers = nullptr;
                continue;
            }
            if (!v.IsArray()) throw Wrong(key, "a list or null");
            auto list = std::make_shared<List<Ptr<ServerInfo>>>();
            for (const JsonData& e : v.Elements()) list->push_back(ServerOf(e));
            s.servers = list;
        } else {
            throw std::invalid_argument("the login setting has no member \"" + key + "\"");
        }
    }
    return s;
}

}  // namespace Zentro::Glimmark::DevServer
