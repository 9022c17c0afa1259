#pragma once
// The choice of game server: the recommended server's row above the list of every server, each
// row with the player's role on it. A tap selects the row's server and closes the view. Its
// template is "PopView/ServerListPopView".
#include <cstdint>
#include <utility>
#include <vector>

#include "client/app/login/ServerItem.h"
#include "client/ui/list/IVirtualizingDataSource.h"
#include "client/ui/popview/ListPopView.h"
#include "model/account/ServerInfo.h"
#include "model/account/UserData.h"
#include "platform/media/Resources.h"

class ServerListPopView : public ListPopView, public IVirtualizingDataSource {
    GLIM_COMPONENT(ServerListPopView)

public:
    static constexpr const char* Name = "ServerListPopView";
    static void RegisterTemplate(Platform::Resources& resources);

    using ServerList = Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::List<
        Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::ServerInfo>>>;
    using RoleList = Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::List<
        Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::UserData>>>;

    ServerListPopView() = default;
    // A copy starts with no servers and no taps of its own.
    ServerListPopView(const ServerListPopView& o) : ListPopView(o), RecommendContainer(o.RecommendContainer) {}

    Platform::Ref<Platform::RectTransform> RecommendContainer;

    void RemapRefs(const Platform::CloneMap& m) override {
        ListPopView::RemapRefs(m);
        m.Remap(RecommendContainer);
    }

    // Null lists count as empty.
    void Load(ServerList serverList, int32_t recommendServer, RoleList userDatas);
    int32_t Count() override;
    void SetupVirtualItem(Platform::RectTransform& virtualItem, int32_t index) override;

    // The server of the row tapped; null until one was.
    const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::ServerInfo>& SelectedServer() const {
        return selectedServer_;
    }
    const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::ServerInfo>& RecommendServer() const {
        return recommendServer_;
    }
    // The row of the recommended server; null without one.
    ServerItem* RecommendRow() const { return recommendRow_.Get(); }

private:
    void ServerItem_Click(Clickable& sender);
    // Each row's one tap handler: set again on reuse, it replaces the earlier.
    void HandleTap(ServerItem& row);
    Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::UserData> RoleOn(int32_t serverId) const;

    ServerList serverList_;
    RoleList userDatas_;
    Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::ServerInfo> recommendServer_;
    Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::ServerInfo> selectedServer_;
    Platform::Ref<ServerItem> recommendRow_;
    std::vector<std::pair<Platform::Ref<ServerItem>, Clickable::ClickEvent::Scoped>> taps_;
};
