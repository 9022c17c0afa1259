/*
 * Declares a pooled image that holds only its look; BattleGem::PlayDestroyAnimation places it,
 * runs its tweens and returns it to the pool.
 */
#pragma once
// The flash a destroyed gem leaves on the effect layer: its picture, growing and fading.
#include "battle/Cell.h"
#include "client/ui/pool/IPoolItem.h"
#include "model/core/Reflection.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/media/Resources.h"
#include "platform/media/Sprite.h"
#include "platform/ui/Image.h"

class BattleGemShadow : public Platform::Component, public IPoolItem {
    GLIM_COMPONENT(BattleGemShadow)

public:
    static constexpr const char* Path = "Battle/GemShadow";

    Platform::Ref<Platform::Image> Image;

    void RemapRefs(const Platform::CloneMap& m) override { m.Remap(Image); }
    static void RegisterTemplate(Platform::Resources& resources);

    // The cell is not used; the picture comes from the sprite alone.
    void SetupCell(const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Cell>& cell, Platform::SpritePtr sprite);

    void OnInstantiate() override;
    // Nothing to release here, since the next OnInstantiate restores the colour.
    void OnDestroy() override {}
};
