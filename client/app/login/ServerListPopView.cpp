/*
 * Lets the player pick a server from a recommended row or from a virtualized list. Load stores the
 * data, rebuilds the recommended row and makes the list ask this view, as its data source, for its
 * rows through Count and SetupVirtualItem. Both kinds of row are copies of the list's item
 * template and pass through HandleTap, so a tap on either ends in ServerItem_Click, which records
 * the server and closes the view.
 */
#include "client/app/login/ServerListPopView.h"

#include "client/app/login/LoginTemplates.h"
#include "client/ui/views/ViewTemplates.h"
#include "platform/engine/Node.h"

using namespace Platform;
namespace Model = Zentro::Glimmark::Model;

namespace {
// Shared by the recommended container, the list's cells and the row template, so that both kinds
// of row look alike.
constexpr Vec2 RowSize{480, 76};
}

void ServerListPopView::Load(ServerList serverList, int32_t recommendServer, RoleList userDatas) {
    // A missing list becomes an empty one, so the loop below can dereference it. The roles may
    // stay null; RoleOn checks for that.
    serverList_ = serverList ? std::move(serverList) : std::make_shared<Model::List<Model::Ptr<Model::ServerInfo>>>();
    userDatas_ = std::move(userDatas);
    recommendServer_ = nullptr;
    // Null entries are skipped, and with duplicate ids the first match wins.
    for (const auto& server : *serverList_)
        if (server && server->tid() == recommendServer) {
            recommendServer_ = server;
            break;
        }
    // The earlier row goes first, or a second Load would leave two in the container. Its entry in
    // taps_ is dropped by the next HandleTap, which finds the Ref dead.
    if (ServerItem* old = recommendRow_.Get()) GetEngine().Destroy(old->GetNode());
    recommendRow_ = {};
    RectTransform* container = RecommendContainer.Get();
    VirtualizingVerticalScrollView* list = ListView.Get();
    RectTransform* prefab = list ? list->Item.Get() : nullptr;
    if (recommendServer_ && container && prefab) {
        Node& copy = GetEngine().Instantiate(prefab->GetNode(), &container->GetNode());
        RectTransform& rt = RectTransform::Of(copy);
        // The template is anchored at the top left with a fixed size; stretching makes the copy
        // fill the container instead.
        rt.Stretch();
        rt.localScale({1, 1, 1});
        if (auto* row = copy.GetComponent<ServerItem>()) {
            row->Setup(recommendServer_, RoleOn(recommendServer));
            HandleTap(*row);
            recommendRow_ = row;
        }
    }
    if (list) {
        // Set again with the same source, the list would keep its rows.
        if (list->DataSource() == this)
            list->ReloadData();
        else
            list->DataSource(this);
    }
}

int32_t ServerListPopView::Count() { return serverList_ ? static_cast<int32_t>(serverList_->size()) : 0; }

// Called by the list for a row that is new or reused; an index outside the data leaves the row
// alone.
void ServerListPopView::SetupVirtualItem(RectTransform& virtualItem, int32_t index) {
    auto* row = virtualItem.GetNode().GetComponent<ServerItem>();
    if (!row || index < 0 || index >= Count()) return;
    const Model::Ptr<Model::ServerInfo>& server = (*serverList_)[static_cast<size_t>(index)];
    row->Setup(server, server ? RoleOn(server->tid()) : nullptr);
    HandleTap(*row);
}

void ServerListPopView::HandleTap(ServerItem& row) {
    // Removes entries of dead rows and this row's earlier one. It must run before the new entry is
    // added, which would otherwise match and be erased too.
    std::erase_if(taps_, [&](const auto& tap) { return !tap.first || tap.first.Get() == &row; });
    const Ref<ServerListPopView> self(this);
    taps_.emplace_back(Ref<ServerItem>(row), Clickable::ClickEvent::Scoped(row.Click(), [self](Clickable& sender) {
                           if (self.Alive()) self->ServerItem_Click(sender);
                       }));
}

void ServerListPopView::ServerItem_Click(Clickable& sender) {
    // Recorded before Close, so whoever reacts to the closing already sees the choice.
    if (auto* row = dynamic_cast<ServerItem*>(&sender)) selectedServer_ = row->Server();
    Close();
}

// Gives the first role on that server, or null without roles or a match; Setup then hides the role
// text.
Model::Ptr<Model::UserData> ServerListPopView::RoleOn(int32_t serverId) const {
    if (userDatas_)
        for (const auto& role : *userDatas_)
            if (role && role->serverId() == serverId) return role;
    return nullptr;
}

void ServerListPopView::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(std::string("PopView/") + Name, [](Engine& engine, Node& root) {
        ViewTemplates::Background(root, 0.6f);
        ServerListPopView& view = root.AddComponent<ServerListPopView>();
        view.ViewName = Name;
        Node& panel = ViewTemplates::Panel(engine, root, "Content", {560, 880});
        view.Content = RectTransform::Of(panel);
        LoginTemplates::Title(engine, panel, "Account.Server.Title", "选择服务器", 50);

        Text& recommended = ViewTemplates::Label(engine, panel, "RecommendLabel", "推荐服务器", 22);
        LoginTemplates::Keyed(recommended, "Account.Server.Recommend");
        LoginTemplates::PlaceFromTop(recommended.GetNode(), {480, 30}, 88);
        Node& container = engine.CreateTemplate("RecommendContainer", &panel);
        // The container covers 104 to 180 from the panel's top, the next label 201 to 231 and the
        // list 246 to 846, all within the panel's 880.
        LoginTemplates::PlaceFromTop(container, RowSize, 142);
        view.RecommendContainer = RectTransform::Of(container);

        Text& all = ViewTemplates::Label(engine, panel, "AllLabel", "全部服务器", 22);
        LoginTemplates::Keyed(all, "Account.Server.All");
        LoginTemplates::PlaceFromTop(all.GetNode(), {480, 30}, 216);

        // The list: a masked viewport with its content stretched across the top.
        VirtualizingVerticalScrollView& list = LoginTemplates::VerticalList(engine, panel, {500, 600}, 546, RowSize);
        list.VerticalSpacing = 10;
        list.Margins = {10, 10, 6, 6};
        // Load copies this same template for the recommended row, so without it there is no
        // recommended row either.
        list.Item = RectTransform::Of(ServerItem::BuildTemplate(engine, RowSize).GetNode());
        view.ListView = list;
    });
}
