#include "client/ui/widgets/AutoHideTitle.h"

#include "platform/ui/RectTransform.h"

void AutoHideTitle::OnFrame() {
    const Platform::RectTransform* rt = Platform::RectTransform::Find(GetNode());
    if (!rt) return;
    const Platform::Rect r = rt->rect();
    // A rectangle without a size has not been laid out yet.
    if ((r.width > 0 || r.height > 0) && r.height < AutoHideHeight) GetNode().SetActive(false);
}
