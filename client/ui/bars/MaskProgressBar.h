#pragma once
// A bar whose mask is sized with the fill, so a fill picture is cut rather than stretched.
#include "client/ui/bars/ProgressBar.h"

class MaskProgressBar : public ProgressBar {
    GLIM_COMPONENT(MaskProgressBar)

public:
    Platform::Ref<Platform::RectTransform> Mask;

    void RemapRefs(const Platform::CloneMap& m) override {
        ProgressBar::RemapRefs(m);
        m.Remap(Mask);
    }

protected:
    void OnProgressChanged() override;
};
