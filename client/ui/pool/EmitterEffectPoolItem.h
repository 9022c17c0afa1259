#pragma once
// A pooled effect with a particle emitter: restarted when handed out, stopped when handed back.
#include "client/ui/pool/GenericEffectPoolItem.h"

class EmitterEffectPoolItem : public GenericEffectPoolItem {
    GLIM_COMPONENT(EmitterEffectPoolItem)

public:
    void OnInstantiate() override;
    void OnDestroy() override;
};
