#pragma once
// One buff icon with its remaining rounds, pooled under its type name ("BuffItem"); the scene
// registers the template "Battle/BuffItem". A parked item follows its last buff until set up again;
// a destroyed one follows nothing.
#include "battle/buffs/Buff.h"
#include "model/core/Reflection.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/media/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class BuffItem : public Platform::Component {
    GLIM_COMPONENT(BuffItem)

public:
    static constexpr const char* Path = "Battle/BuffItem";
    static void RegisterTemplate(Platform::Resources& resources);

    BuffItem() = default;
    // Settings only: a copy shows and follows no buff.
    BuffItem(const BuffItem& o) : Component(o), BuffImage(o.BuffImage), RoundText(o.RoundText) {}

    Platform::Ref<Platform::Image> BuffImage;
    Platform::Ref<Platform::Text> RoundText;

    void RemapRefs(const Platform::CloneMap& m) override {
        m.Remap(BuffImage);
        m.Remap(RoundText);
    }

    const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Buff>& Buff() const { return buff; }
    void Buff(Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Buff> value) { buff = std::move(value); }

    void Setup(const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Buff>& value);
    // The rounds from 2 to 99; empty for a buff in its last round or one of 100 rounds or more.
    void RefreshRound();

protected:
    void OnDestroyed() override { roundChanged_.Reset(); }

private:
    Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Buff> buff;
    Zentro::Glimmark::Buff::RemainRoundChangedEvent::Scoped roundChanged_;
};
