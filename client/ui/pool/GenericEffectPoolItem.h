#pragma once
// A pooled effect that looks as it was made each time it is handed out: scale, size, alpha and
// image colour restored, its frame animation back at the first frame.
#include "client/ui/pool/IPoolItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

class GenericEffectPoolItem : public Platform::Component, public IPoolItem {
    GLIM_COMPONENT(GenericEffectPoolItem)

public:
    // When set, scale, size and alpha are left as they are.
    bool Igorne = false;
    Platform::Vec3 Scale{1, 1, 1};
    Platform::Vec2 Size{0, 0};
    float Alpha = 1;
    Platform::Color ImageColor{1, 1, 1, 1};

    void OnInstantiate() override;
    void OnDestroy() override {}
    // An authoring aid: takes the current look as the one to restore.
    void SaveStates();
};
