/*
 * A tappable list cell that remembers which avatar it shows, so that a click handler given only
 * the cell can read the choice from HeadInfo.
 */
#pragma once
// One avatar of the avatar choice: its picture and the mark of the chosen one.
#include "client/ui/buttons/Clickable.h"
#include "model/account/UserHeaderInfo.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"

class HeadItem : public Clickable {
    GLIM_COMPONENT(HeadItem)

public:
    static HeadItem& BuildTemplate(Platform::Engine& engine, Platform::Vec2 size);

    Platform::Ref<Platform::Image> Head;
    Platform::Ref<Platform::Image> Check;

    // Points a cloned cell at its own images; without this it would still refer to those of the
    // template.
    void RemapRefs(const Platform::CloneMap& m) override {
        Clickable::RemapRefs(m);
        m.Remap(Head);
        m.Remap(Check);
    }

    void SetupHead(const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::UserHeaderInfo>& head, bool isSelected);
    const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::UserHeaderInfo>& HeadInfo() const { return headInfo_; }

private:
    // Null until the first SetupHead, and whenever that is given a null avatar.
    Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::UserHeaderInfo> headInfo_;
};
