#pragma once
// Stand-in for the items' icon widget: the icon, the count and the quality border of a reward.
#include <memory>

#include "model/data/IItemInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class GameItem : public Platform::Component {
    GLIM_COMPONENT(GameItem)

public:
    Platform::Ref<Platform::Image> Icon;
    Platform::Ref<Platform::Image> Border;
    Platform::Ref<Platform::Text> Count;

    void RemapRefs(const Platform::CloneMap& m) override {
        m.Remap(Icon);
        m.Remap(Border);
        m.Remap(Count);
    }

    void SetupItem(std::shared_ptr<Zentro::Glimmark::Model::IItemInfo> item);
    const std::shared_ptr<Zentro::Glimmark::Model::IItemInfo>& item() const { return item_; }

private:
    std::shared_ptr<Zentro::Glimmark::Model::IItemInfo> item_;
};
