/*
 * Enabling and ForceEnable both end in TakeOver, which hands the current banner a title and a back
 * action; without a banner nothing happens.
 */
#include "client/ui/banner/TopBannerBack.h"

#include "client/ui/banner/TopBannerView.h"
#include "client/ui/language/Language.h"

using namespace Platform;

void TopBannerBack::OnEnabled() {
    if (AutoEnable) StartRoutine(TakeOverNextFrame());
}

void TopBannerBack::ForceEnable() {
    if (IsActiveAndEnabled())
        StartRoutine(TakeOverNextFrame());
    else
        TakeOver();
}

Routine TopBannerBack::TakeOverNextFrame() {
    // The panel's own set-up of this frame goes first.
    co_await NextFrame{};
    TakeOver();
}

void TopBannerBack::TakeOver() {
    TopBannerView* banner = TopBannerView::Current();
    if (!banner) return;
    // The title is looked up at take-over. The action holds a Ref rather than a plain pointer,
    // because the banner may keep it after the panel is gone.
    banner->SetupBackHandler(Language::Get(NodeNameKey, DefaultNodeName), [self = Ref<TopBannerBack>(this)] {
        if (TopBannerBack* back = self.Get(); back && !back->IsBeingDestroyed()) back->BackClick.Invoke();
    });
}
