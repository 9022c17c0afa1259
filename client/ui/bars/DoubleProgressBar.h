#pragma once
// A vertical bar of two layers growing from the bottom: the mask to the share, the track as well
// but never lower than MinTrackHeight (its rounded top stays whole). Margins and caption unused.
#include "client/ui/bars/ProgressBar.h"

class DoubleProgressBar : public ProgressBar {
    GLIM_COMPONENT(DoubleProgressBar)

public:
    Platform::Ref<Platform::RectTransform> Mask;
    float MinTrackHeight = 0;

    void RemapRefs(const Platform::CloneMap& m) override {
        ProgressBar::RemapRefs(m);
        m.Remap(Mask);
    }

protected:
    void OnProgressChanged() override;
};
