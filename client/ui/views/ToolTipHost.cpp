/*
 * Makes a fresh tooltip copy on each press and closes it on release.
 */
#include "client/ui/views/ToolTipHost.h"

#include "platform/engine/Engine.h"

using namespace Platform;

void ToolTipHost::OnPointerDown(PointerEventData&) {
    ::ToolTip* prefab = ToolTip.Get();
    if (!prefab) return;
    // A second press without a release would otherwise leave the earlier copy open with nothing
    // pointing to it.
    if (::ToolTip* old = tip.Get()) old->Close();
    ::ToolTip* copy = GetEngine().Instantiate(prefab->GetNode()).GetComponent<::ToolTip>();
    copy->GetNode().SetActive(true);
    copy->Show(RectTransform::Of(GetNode()), ToolTipPosition);
    tip = copy;
}

void ToolTipHost::OnPointerUp(PointerEventData&) {
    if (::ToolTip* shown = tip.Get()) shown->Close();
    tip = {};
}
