#pragma once
// A colour icon with a count, shown over an enemy when the opponent's destroy record is replayed.
#include "battle/DestroyRecordItem.h"
#include "model/core/Reflection.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class DestroyRecordItemVisual : public Platform::Component {
    GLIM_COMPONENT(DestroyRecordItemVisual)

public:
    Platform::Ref<Platform::Image> Icon;
    Platform::Ref<Platform::Text> Text;

    void RemapRefs(const Platform::CloneMap& m) override {
        m.Remap(Icon);
        m.Remap(Text);
    }
    // An icon with its count under `parent` (a template piece when `parent` is one).
    static DestroyRecordItemVisual& Build(Platform::Engine& engine, Platform::Node& parent);

    // The element icon of the record's colour and "x{count}".
    void Setup(const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::DestroyRecordItem>& record);
};
