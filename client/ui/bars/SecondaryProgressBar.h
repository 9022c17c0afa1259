#pragma once
// A bar that shows what passes the maximum as a second fill over the first (150 of 100: a full
// fill and a half second one), full at twice the maximum.
#include "client/ui/bars/ProgressBar.h"

class SecondaryProgressBar : public ProgressBar {
    GLIM_COMPONENT(SecondaryProgressBar)

public:
    Platform::Ref<Platform::Image> SecondaryTrack;

    void RemapRefs(const Platform::CloneMap& m) override {
        ProgressBar::RemapRefs(m);
        m.Remap(SecondaryTrack);
    }

protected:
    void OnProgressChanged() override;
};
