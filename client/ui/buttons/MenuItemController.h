#pragma once
// A menu button that opens a copy of its pop-view template under the pop layer.
#include "client/ui/popview/PopView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class MenuItemController : public Platform::Component {
    GLIM_COMPONENT(MenuItemController)

public:
    // A template (outside the scene); each click shows a fresh copy.
    Platform::Ref<::PopView> PopView;

protected:
    void OnFirstFrame() override;

private:
    void Open();
};
