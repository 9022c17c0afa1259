/*
 * Turns calls on the handle into steps queued for the main thread, which look the view up only
 * when they run. A step that finds no view does nothing, so calls are harmless before showing and
 * after closing.
 */
#include "client/ui/bridge/SyncPopView.h"

#include "client/ui/core/ViewSystem.h"
#include "client/ui/views/MessageBox.h"

using namespace Platform;

namespace {

void Relabel(SyncPopView& handle, bool confirm, const std::string& text) {
    // The cast gives null both for an empty handle and for a view that is not a message box.
    auto* box = dynamic_cast<MessageBox*>(handle.PopView.Get());
    if (!box) return;
    if (Text* caption = MessageBox::Caption(confirm ? box->ConfirmButton.Get() : box->CancelButton.Get()))
        caption->text(text);
}

}  // namespace

void SyncPopView::Close() {
    // Set before queueing, so a show step that has not run yet sees it and skips showing.
    IsClosed = true;
    UIDispatcher::Queue([self = shared_from_this()] {
        ::PopView* view = self->PopView.Get();
        // Cleared before the view closes, so later relabels and a second Close find nothing.
        self->PopView = {};
        if (!view || view->IsBeingDestroyed()) return;
        if (ViewSystem* root = ViewSystem::Current()) root->CloseView(view);
    });
}

void SyncPopView::SetConfirmText(const std::string& text) {
    UIDispatcher::Queue([self = shared_from_this(), text] { Relabel(*self, true, text); });
}

void SyncPopView::SetCancelText(const std::string& text) {
    UIDispatcher::Queue([self = shared_from_this(), text] { Relabel(*self, false, text); });
}
