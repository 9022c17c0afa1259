/*
 * Hands showing, placing and closing to the current ViewSystem, and does nothing on screen when
 * there is none.
 */
#include "client/ui/views/ToolTip.h"

#include "client/ui/core/ViewSystem.h"
#include "platform/ui/Layout.h"

using namespace Platform;

void ToolTip::Show(Ref<RectTransform> onHost, ToolTipPosition at) {
    host = onHost;
    position = at;
    if (ViewSystem* root = ViewSystem::Current()) root->ShowToolTip(this, host, position);
}

void ToolTip::Close() {
    if (ViewSystem* root = ViewSystem::Current()) root->Close(this);
    host = {};
}

void ToolTip::OnFirstFrame() {
    OnStart();
    // Must come after OnStart, whose content can change the size, and before the placement that
    // uses that size.
    LayoutRebuilder::RunFramePass(GetEngine());
    if (ViewSystem* root = ViewSystem::Current(); root && host) root->ReplaceToolTip(this, host, position);
}

void ToolTip::OnAppFocus(bool focused) {
    if (!focused) Close();
}
