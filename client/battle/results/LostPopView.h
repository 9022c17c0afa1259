#pragma once
// The result of every lost battle, with the ways out. Closed only by its buttons.
// "PopView/LostPopView".
#include "client/ui/popview/PopView.h"
#include "platform/media/Resources.h"

class LostPopView : public PopView {
    GLIM_COMPONENT(LostPopView)

public:
    static constexpr const char* Name = "LostPopView";
    static void RegisterTemplate(Platform::Resources& resources);
};
