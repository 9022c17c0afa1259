#pragma once
// Stand-in for the heroes' head widget: the head picture by card id, its border by quality, the
// stars and the level, each only where the widget has that part.
#include <memory>

#include "model/data/ICard.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class StarList;

class CardHead : public Platform::Component {
    GLIM_COMPONENT(CardHead)

public:
    Platform::Ref<Platform::Image> Head;
    Platform::Ref<Platform::Image> Border;
    Platform::Ref<StarList> Stars;
    Platform::Ref<Platform::Text> Level;

    void RemapRefs(const Platform::CloneMap& m) override {
        m.Remap(Head);
        m.Remap(Border);
        m.Remap(Stars);
        m.Remap(Level);
    }

    // Virtual: the battle results' head adds its experience bar.
    virtual void Setup(std::shared_ptr<Zentro::Glimmark::Model::ICard> card);
    const std::shared_ptr<Zentro::Glimmark::Model::ICard>& card() const { return card_; }

private:
    std::shared_ptr<Zentro::Glimmark::Model::ICard> card_;
};
