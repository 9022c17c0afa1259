/*
 * Shows one server as a tappable row. BuildTemplate makes the row once, with its two state marks
 * drawn in memory by Dot, and Setup fills a copy of it with a server and the player's role. Setup
 * may run many times on the same row, as a list reuses it, so it sets the parts that vary each
 * time.
 */
#include "client/app/login/ServerItem.h"

#include <SDL2/SDL.h>

#include "client/ui/language/Language.h"
#include "client/ui/views/ViewTemplates.h"
#include "model/core/Format.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace Platform;
namespace Model = Zentro::Glimmark::Model;

// A null server is still stored, so Server() gives null, and the visible parts are not touched.
void ServerItem::Setup(Model::Ptr<Model::ServerInfo> server, const Model::Ptr<Model::UserData>& user) {
    server_ = std::move(server);
    if (!server_) return;
    // The limit itself still counts as free: 100 users show FreeIcon, 101 show BusyIcon.
    if (Image* state = ServerState.Get()) state->sprite(server_->userCount() > BusyAbove ? BusyIcon : FreeIcon);
    if (Text* name = ServerNameText.Get())
        name->text(Model::Format(Language::Get("Account.Server.Label", "{0}区 {1}"), server_->serverIndex(),
                                 server_->serverName()));
    if (Text* role = UserNameText.Get()) {
        // Set both ways, because a reused row may still show the role of the server it held
        // before.
        role->GetNode().SetActive(user != nullptr);
        if (user) role->text(Model::Format("{0}({1})", user->nickName(), user->userLevel()));
    }
}

namespace {

// A round mark of one colour; the art has no server-state pictures.
SpritePtr Dot(const std::string& name, uint32_t argb) {
    constexpr int side = 28;
    auto texture = std::make_shared<Texture>(name, side, side);
    SDL_Surface* surface = texture->Surface();
    SDL_LockSurface(surface);
    // The radius is 14 but the disc is drawn with 13, which keeps a clear pixel around its edge.
    const float r = side / 2.0f;
    for (int y = 0; y < side; ++y) {
        // The pitch is in bytes and may be more than the row's pixels need, so the row is found by
        // bytes before the cast to 32-bit pixels.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < side; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
            // Distances are taken from pixel centres. In a middle row, x = 0 gives 13.5² + 0.5² =
            // 182.5, above 169 and so clear; x = 1 gives 156.5 and is coloured.
            row[x] = dx * dx + dy * dy <= (r - 1) * (r - 1) ? argb : 0;
        }
    }
    SDL_UnlockSurface(surface);
    // Comes after the pixels are written and unlocked, so that the change announced is the
    // finished picture.
    texture->MarkChanged();
    return std::make_shared<Sprite>(name, texture);
}

}  // namespace

ServerItem& ServerItem::BuildTemplate(Engine& engine, Vec2 size) {
    Node& row = engine.CreateTemplate("ServerItem");
    RectTransform::Of(row).Set({0, 1}, {0, 1}, {0, 1}, size, {0, 0});
    Image& back = row.AddComponent<Image>();
    back.color = {0.24f, 0.28f, 0.4f, 1};
    row.AddComponent<Button>().targetGraphic = back;
    ServerItem& item = row.AddComponent<ServerItem>();
    item.FreeIcon = Dot("ServerFree", 0xFF3CCB5A);
    item.BusyIcon = Dot("ServerBusy", 0xFFE0443A);

    Node& state = engine.CreateTemplate("ServerState", &row);
    RectTransform::Of(state).Set({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {28, 28}, {34, 0});
    Image& mark = state.AddComponent<Image>();
    // The mark lies over the row; as no raycast target, it leaves the tap to the row's button.
    mark.raycastTarget = false;
    item.ServerState = mark;

    Text& name = ViewTemplates::Label(engine, row, "ServerNameText", "", 26);
    name.alignment(TextAnchor::MiddleLeft);
    // In a 480-wide row the name covers 64 to 288, beginning right of the mark, which ends at 48.
    // The role below takes 288 to 460, so the two never overlap.
    RectTransform::Of(name.GetNode()).Set({0, 0}, {0.6f, 1}, {0.5f, 0.5f}, {-64, 0}, {32, 0});
    item.ServerNameText = name;

    Text& role = ViewTemplates::Label(engine, row, "UserNameText", "", 22);
    role.alignment(TextAnchor::MiddleRight);
    role.color = {1, 0.85f, 0.45f, 1};
    RectTransform::Of(role.GetNode()).Set({0.6f, 0}, {1, 1}, {0.5f, 0.5f}, {-20, 0}, {-10, 0});
    item.UserNameText = role;
    return item;
}
