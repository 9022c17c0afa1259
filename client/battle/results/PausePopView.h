#pragma once
// The battle's pause: opened by the scene at time scale 0, so it shows, takes taps and closes on
// unscaled time. A blank tap or Escape closes it and the scene resumes; its buttons leave the
// battle. "PopView/PausePopView".
#include "client/ui/popview/PopView.h"
#include "platform/media/Resources.h"
#include "platform/ui/Selectable.h"

class PausePopView : public PopView {
    GLIM_COMPONENT(PausePopView)

public:
    static constexpr const char* Name = "PausePopView";
    static void RegisterTemplate(Platform::Resources& resources);

    PausePopView() = default;
    PausePopView(const PausePopView& o) : PopView(o), RetryButton(o.RetryButton) {}

    // Shown by the scene only when the pause allows a retry.
    Platform::Ref<Platform::Button> RetryButton;

    void RemapRefs(const Platform::CloneMap& m) override {
        PopView::RemapRefs(m);
        m.Remap(RetryButton);
    }
};
