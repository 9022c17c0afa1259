/*
 * Takes its holds as tokens and gives them back together. The first drawn frame takes the Escape
 * hold and decides when the content shows; callers add background holds at will. Closing and
 * destruction both end in ReleaseHolds.
 */
#include "client/ui/views/ConnectingPopView.h"

#include "client/ui/core/ViewSystem.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

void ConnectingPopView::HoldBackgroundRequests() {
    if (isClosed()) return;
    backgroundTokens_.emplace_back(ViewSystem::Current(), EscapeToken::Kind::BackgroundRequest);
}

void ConnectingPopView::OnFirstFrame() {
    // Closed before it was ever drawn: it took nothing, so it holds nothing.
    if (IsClosing()) return;
    escapeToken_ = EscapeToken(ViewSystem::Current(), EscapeToken::Kind::Escape);
    RectTransform* content = Content.Get();
    if (!content) return;
    // HideContent wins over Delay and is read only here, so changing it later leaves this view as
    // it is. With a Delay of 0 or less the content stays visible.
    if (HideContent) {
        content->GetNode().SetActive(false);
    } else if (Delay > 0) {
        content->GetNode().SetActive(false);
        StartRoutine(ShowContentLater());
    }
}

Routine ConnectingPopView::ShowContentLater() {
    co_await WaitRealtime{Delay};
    if (RectTransform* content = Content.Get()) content->GetNode().SetActive(true);
}

void ConnectingPopView::OnClosed() {
    SingleMessageView::OnClosed();
    ReleaseHolds();
}

void ConnectingPopView::OnDestroyed() {
    ReleaseHolds();
    SingleMessageView::OnDestroyed();
}

// Can run twice, on closing and again on destruction; the second time the list is already empty.
void ConnectingPopView::ReleaseHolds() {
    escapeToken_.Release();
    backgroundTokens_.clear();
}

void ConnectingPopView::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(Path, [](Engine& engine, Node& root) {
        ConnectingPopView& view = BuildTemplate<ConnectingPopView>(engine, root, 0.35f, {420, 96});
        view.ViewName = DefaultName;
    });
}
