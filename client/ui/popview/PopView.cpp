/*
 * Carries a pop view from loading to closing, leaving the display itself to the current
 * ViewSystem. Show parents the view and keeps it inactive while OnLoad runs; the queued completion
 * then activates it and passes it to the root. Close only asks the root. OnShowed, OnClosing and
 * OnClosed pass their stage on to subscribers, and the wait routines poll the loaded and closed
 * flags.
 */
#include "client/ui/popview/PopView.h"

#include "client/ui/core/ViewSystem.h"
#include "platform/engine/Engine.h"

using namespace Platform;

// The loaded and closed flags and the event subscribers are not taken over, so a clone starts its
// own life cycle.
PopView::PopView(const PopView& o)
    : Component(o),
      ViewName(o.ViewName),
      Group(o.Group),
      UseShowAnimation(o.UseShowAnimation),
      UseCloseAnimation(o.UseCloseAnimation),
      CloseByTouchBlank(o.CloseByTouchBlank),
      Content(o.Content),
      IsIndependentUpdate(o.IsIndependentUpdate),
      BlockEscape(o.BlockEscape),
      canvasGroup_(o.canvasGroup_) {}

void PopView::Show(Ref<RectTransform> owner) {
    Node& node = GetNode();
    ViewSystem* root = ViewSystem::Current();
    RectTransform* parent = owner.Get() ? owner.Get() : (root ? root->PopLayer.Get() : nullptr);
    RectTransform::Of(node).SetParent(parent ? &parent->GetNode() : nullptr, false);
    node.SetActive(false);
    // Loading may finish after the view is gone, so the callbacks hold a handle and not the bare
    // pointer.
    const Ref<PopView> self(this);
    OnLoad([self, owner](bool ok) {
        UIDispatcher::Queue(
            [self, owner, ok] {
                PopView* view = self.Get();
                // A view destroyed meanwhile, or a second report, changes nothing.
                if (!view || view->IsBeingDestroyed() || view->isLoaded_) return;
                // Set before the result is looked at, so a failed load also blocks a second
                // report.
                view->isLoaded_ = true;
                if (!ok) {
                    view->GetEngine().Destroy(view->GetNode());
                    return;
                }
                view->GetNode().SetActive(true);
                if (ViewSystem* root = ViewSystem::Current()) root->ShowView(view, owner);
            },
            false);
    });
}

void PopView::Close() {
    if (ViewSystem* root = ViewSystem::Current()) root->CloseView(this);
}

CanvasGroup& PopView::CanvasGroup() {
    if (Platform::CanvasGroup* g = canvasGroup_.Get()) return *g;
    Platform::CanvasGroup* g = GetNode().GetComponent<Platform::CanvasGroup>();
    if (!g) g = &GetNode().AddComponent<Platform::CanvasGroup>();
    canvasGroup_ = g;
    return *g;
}

bool PopView::get_IsEnabled() const {
    const Platform::CanvasGroup* g = canvasGroup_.Get();
    // Only looks and never adds a group, unlike CanvasGroup(); a view without one counts as
    // enabled.
    if (!g) g = GetNode().GetComponent<Platform::CanvasGroup>();
    return g ? g->interactable : true;
}

void PopView::set_IsEnabled(bool enabled) { CanvasGroup().interactable = enabled; }

namespace {
RoutineHandle WaitOnRoot(const Ref<PopView>& view, bool (*done)(const PopView&)) {
    ViewSystem* root = ViewSystem::Current();
    if (!root) return {};
    // Runs on the root because the view is inactive while loading. The step repeats while it
    // returns true, so a view that is gone also ends the wait.
    return root->StartRoutine(RoutineStep([view, done] {
        const PopView* v = view.Get();
        return v && !done(*v);
    }));
}
}  // namespace

RoutineHandle PopView::WaitForLoaded() {
    return WaitOnRoot(Ref<PopView>(this), [](const PopView& v) { return v.IsLoaded(); });
}

RoutineHandle PopView::WaitForClose() {
    return WaitOnRoot(Ref<PopView>(this), [](const PopView& v) { return v.isClosed(); });
}

bool PopView::HandleEscape() {
    if (OnHandleEscape()) return true;
    if (CloseByTouchBlank) {
        Close();
        return true;
    }
    // With BlockEscape set, the key is consumed though the view stays open.
    return BlockEscape;
}

void PopView::OnPointerClick(PointerEventData& e) {
    // The press must have landed on the view's own node; one on a child does not close it.
    if (CloseByTouchBlank && e.rawPointerPress.Get() == &GetNode()) Close();
}

void PopView::OnShowed() { events_->showed.Raise(); }

void PopView::OnClosing(TEventArgs<bool>& e) { events_->closing.Raise(e); }

void PopView::OnClosed() {
    events_->closed.Raise();
    // Subscribers to closed still see isClosed() false. Replacing the events afterwards drops all
    // subscribers.
    isClosed_ = true;
    events_ = std::make_unique<Events>();
}

// An override must call completed in the end, or the view stays hidden.
void PopView::OnLoad(LoadCompleted completed) {
    if (completed) completed(true);
}

void PopView::OnDestroyed() {
    if (ViewSystem* root = ViewSystem::Current()) root->Forget(*this);
    closeToken_.Release();
}
