#pragma once
// One game server in the server list: a free or busy mark, "{index}区 {name}", and the player's
// role there when there is one. Its template is "UI/ServerItem" (the list's row).
#include <cstdint>

#include "client/ui/buttons/Clickable.h"
#include "model/account/ServerInfo.h"
#include "model/account/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/media/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ServerItem : public Clickable {
    GLIM_COMPONENT(ServerItem)

public:
    // A server with more users than this is busy.
    static constexpr int32_t BusyAbove = 100;

    Platform::SpritePtr FreeIcon;
    Platform::SpritePtr BusyIcon;
    Platform::Ref<Platform::Image> ServerState;
    Platform::Ref<Platform::Text> ServerNameText;
    Platform::Ref<Platform::Text> UserNameText;

    void RemapRefs(const Platform::CloneMap& m) override {
        Clickable::RemapRefs(m);
        m.Remap(ServerState);
        m.Remap(ServerNameText);
        m.Remap(UserNameText);
    }

    const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::ServerInfo>& Server() const { return server_; }
    // `user` is the player's role on that server, or null.
    void Setup(Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::ServerInfo> server,
               const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::UserData>& user);

    // A row template of its own (kept outside any scene), `size` across and high.
    static ServerItem& BuildTemplate(Platform::Engine& engine, Platform::Vec2 size);

private:
    Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::ServerInfo> server_;
};
