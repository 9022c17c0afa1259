/*
 * Shows the avatars in a virtualized list and sends the chosen one on Confirm. OnLoad takes the
 * account's current id as the first selection and the avatar list as data, and the list then draws
 * on Count and SetupVirtualItem for its cells. A tap changes only selectedHead_ and reloads the
 * list, so nothing is sent before Confirm. The reply goes through the UI queue before the view is
 * touched.
 */
#include "client/app/account/ChangeHeadPopView.h"

#include "client/app/login/LoginTemplates.h"
#include "client/ui/core/UIDispatcher.h"
#include "client/ui/views/ViewTemplates.h"
#include "dataengine/DataManage.h"
#include "dataengine/HttpAccountData.h"

using namespace Platform;
namespace Model = Zentro::Glimmark::Model;
namespace DataEngine = Zentro::Glimmark::DataEngine;

namespace {
constexpr Vec2 CellSize{110, 110};

// Gives 0 when there is no account or no user detail, so callers need no null check.
int32_t CurrentHeader() {
    DataEngine::DataManage& data = DataEngine::DataManage::Current();
    const Model::Ptr<Model::UserDetail> user = data.AccInfo() ? data.AccInfo()->UserInfo() : nullptr;
    return user ? user->gameHeader() : 0;
}
}  // namespace

void ChangeHeadPopView::OnLoad(LoadCompleted completed) {
    PopView::OnLoad(std::move(completed));
    selectedHead_ = CurrentHeader();
    headList_ = DataEngine::DataManage::Current().getUserHeaders();
    if (VirtualizingVerticalScrollView* list = ListView.Get()) {
        // On a second load this view is already the source, so only a reload brings the new
        // headList_ into the cells.
        if (list->DataSource() == this)
            list->ReloadData();
        else
            list->DataSource(this);
    }
}

int32_t ChangeHeadPopView::Count() { return static_cast<int32_t>(headList_.size()); }

void ChangeHeadPopView::SetupVirtualItem(RectTransform& virtualItem, int32_t index) {
    auto* cell = virtualItem.GetNode().GetComponent<HeadItem>();
    if (!cell || index < 0 || index >= Count()) return;
    const Model::Ptr<Model::UserHeaderInfo>& head = headList_[static_cast<size_t>(index)];
    // The mark follows selectedHead_, not the account, so it shows a choice not yet confirmed. A
    // null entry is never marked.
    cell->SetupHead(head, head && head->headerId() == selectedHead_);
    // One tap handler per cell: a reused cell's earlier one goes.
    std::erase_if(taps_, [&](const auto& tap) { return !tap.first || tap.first.Get() == cell; });
    const Ref<ChangeHeadPopView> self(this);
    taps_.emplace_back(Ref<HeadItem>(*cell), Clickable::ClickEvent::Scoped(cell->Click(), [self](Clickable& sender) {
                           if (self.Alive()) self->HeadItem_Click(sender);
                       }));
}

void ChangeHeadPopView::HeadItem_Click(Clickable& sender) {
    auto* cell = dynamic_cast<HeadItem*>(&sender);
    if (!cell || !cell->HeadInfo()) return;
    selectedHead_ = cell->HeadInfo()->headerId();
    // The reload sets the shown cells up again, which clears the old mark and sets the new one.
    if (VirtualizingVerticalScrollView* list = ListView.Get()) list->ReloadData();
}

void ChangeHeadPopView::Confirm() {
    // Compared with the account as it is now, not as it was at load.
    if (selectedHead_ == CurrentHeader()) {
        Close();
        return;
    }
    const Ref<ChangeHeadPopView> self(*this);
    DataEngine::HttpAccountData().ResetUserHeader(
        selectedHead_,
        [self](const auto&) {
            // Runs on success only, when the view may already be gone or closing. A failure leaves
            // it open with the choice kept.
            UIDispatcher::Queue([self] {
                if (ChangeHeadPopView* view = self.Get(); view && !view->IsClosing()) view->Close();
            });
        },
        nullptr);
}

void ChangeHeadPopView::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(std::string("PopView/") + Name, [](Engine& engine, Node& root) {
        ViewTemplates::Background(root, 0.6f);
        ChangeHeadPopView& view = root.AddComponent<ChangeHeadPopView>();
        view.ViewName = Name;
        Node& panel = ViewTemplates::Panel(engine, root, "Content", {560, 760});
        view.Content = RectTransform::Of(panel);
        LoginTemplates::Title(engine, panel, "Main.Account.ChangeHead", "更换头像", 50);

        // Four cells and three gaps take 4 * 110 + 3 * 10 = 470 of the 500 width, which leaves 30
        // for margins.
        VirtualizingVerticalScrollView& list = LoginTemplates::VerticalList(engine, panel, {500, 500}, 350, CellSize);
        list.HorizontalSpacing = 10;
        list.VerticalSpacing = 10;
        list.Margins = {15, 15, 10, 10};
        list.Item = RectTransform::Of(HeadItem::BuildTemplate(engine, CellSize).GetNode());
        view.ListView = list;

        Button& confirm = LoginTemplates::TextButton(engine, panel, "ConfirmButton", "Main.About.Confirm", "确定", {220, 70}, 670);
        confirm.onClick.AddPersistentListener<ChangeHeadPopView>(view, &ChangeHeadPopView::Confirm);
    });
}
