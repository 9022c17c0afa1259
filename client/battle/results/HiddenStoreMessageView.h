#pragma once
// A short notice that a hidden shop has opened, with the shop's building: it closes itself 2 s
// after it is shown. "PopView/HiddenStoreMessage"; also shown after a sweep.
#include <string>
#include <vector>

#include "client/ui/popview/PopView.h"
#include "platform/media/Resources.h"
#include "platform/media/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class HiddenStoreMessageView : public PopView {
    GLIM_COMPONENT(HiddenStoreMessageView)

public:
    static constexpr const char* Name = "HiddenStoreMessage";
    static constexpr double ShowSeconds = 2.0;
    static void RegisterTemplate(Platform::Resources& resources);

    HiddenStoreMessageView() = default;
    HiddenStoreMessageView(const HiddenStoreMessageView& o)
        : PopView(o), Buildings(o.Buildings), Icon(o.Icon), Message(o.Message) {}

    // 0 the airship's shop, 1 the void crystal's.
    std::vector<Platform::SpritePtr> Buildings;
    Platform::Ref<Platform::Image> Icon;
    Platform::Ref<Platform::Text> Message;

    void RemapRefs(const Platform::CloneMap& m) override {
        PopView::RemapRefs(m);
        m.Remap(Icon);
        m.Remap(Message);
    }

    // `sprite` picks the building of Buildings, shown at its own size; one outside them shows none.
    void Setup(int sprite, const std::string& message);
    void OnShowed() override;
};
