#pragma once
// The red dot of a function with news: `New` is shown exactly while IsNew is set, checked every
// frame. Other views and NewPointObserver set IsNew.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"

class NewPoint : public Platform::Component {
    GLIM_COMPONENT(NewPoint)

public:
    Platform::Ref<Platform::Image> New;
    bool IsNew = false;

    void RemapRefs(const Platform::CloneMap& m) override { m.Remap(New); }

protected:
    void OnFrame() override;
};
