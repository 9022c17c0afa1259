#pragma once
// The element icon that flies from a destroyed gem to a hero of its colour.
#include "battle/Cell.h"
#include "model/core/Reflection.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/media/Resources.h"
#include "platform/ui/Image.h"

class BattleGemBullet : public Platform::Component {
    GLIM_COMPONENT(BattleGemBullet)

public:
    static constexpr const char* Path = "Battle/GemBullet";
    // World units per second.
    static constexpr float Speed = 7;

    Platform::Ref<Platform::Image> GemImage;

    void RemapRefs(const Platform::CloneMap& m) override { m.Remap(GemImage); }
    static void RegisterTemplate(Platform::Resources& resources);

    void SetupCell(const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Cell>& cell);
};
