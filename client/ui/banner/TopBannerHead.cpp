/*
 * On enabling waits a frame, then calls ShowHead on the current banner, if there is one.
 */
#include "client/ui/banner/TopBannerHead.h"

#include "client/ui/banner/TopBannerView.h"

using namespace Platform;

void TopBannerHead::OnEnabled() { StartRoutine(ShowHeadNextFrame()); }

Routine TopBannerHead::ShowHeadNextFrame() {
    co_await NextFrame{};
    if (TopBannerView* banner = TopBannerView::Current()) banner->ShowHead();
}
