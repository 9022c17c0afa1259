#pragma once
// The tutorial page on the heroes: it shows the head of the first hero card.
#include "client/battle/tutorial/GuidePage.h"
#include "platform/ui/Image.h"

class GuidePage3 : public GuidePage {
    GLIM_COMPONENT(GuidePage3)

public:
    static constexpr int32_t CardId = 1;

    GuidePage3() = default;
    GuidePage3(const GuidePage3& o) : GuidePage(o), Head(o.Head) {}

    Platform::Ref<Platform::Image> Head;

    void RemapRefs(const Platform::CloneMap& m) override { m.Remap(Head); }

protected:
    void OnCreate() override;
};
