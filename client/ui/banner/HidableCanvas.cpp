#include "client/ui/banner/HidableCanvas.h"

#include "client/ui/animation/UIExtensions.h"
#include "client/ui/banner/TopBannerBack.h"
#include "platform/engine/Node.h"
#include "platform/ui/CanvasGroup.h"

using namespace Platform;

bool HidableCanvas::Hidden() const {
    if (const CanvasGroup* group = GetNode().GetComponent<CanvasGroup>()) return group->alpha <= 0;
    return !GetNode().ActiveSelf();
}

void HidableCanvas::Show() {
    const bool wasRunning = IsActiveAndEnabled();
    UIExtensions::Show(GetNode());
    // Activating the object has already run OnShown through the enabling hook; once is enough.
    const bool shownByEnabling = !wasRunning && IsActiveAndEnabled();
    if (GetNode().ActiveInHierarchy() && !shownByEnabling) OnShown();
}

void HidableCanvas::Hide() {
    // Deactivating runs the disabling hook while the object already counts as hidden, so it does
    // not call OnHidden itself.
    UIExtensions::Hide(GetNode());
    OnHidden();
}

void HidableCanvas::OnEnabled() {
    if (!Hidden()) OnShown();
}

void HidableCanvas::OnDisabled() {
    if (!Hidden()) OnHidden();
}

void HidableCanvas::OnShown() {
    if (!AutoEnableBanner) return;
    if (TopBannerBack* back = GetNode().GetComponent<TopBannerBack>()) back->ForceEnable();
}
