#pragma once
// A short notice that a hidden shop has opened; it closes itself 2 s after it is shown.
// "PopView/HiddenStoreMessage".
#include <string>

#include "client/ui/popview/PopView.h"
#include "platform/media/Resources.h"
#include "platform/ui/Text.h"

class HiddenStoreMessageView : public PopView {
    GLIM_COMPONENT(HiddenStoreMessageView)

public:
    static constexpr const char* Name = "HiddenStoreMessage";
    static void RegisterTemplate(Platform::Resources& resources);

    HiddenStoreMessageView() = default;
    HiddenStoreMessageView(const HiddenStoreMessageView& o) : PopView(o), Message(o.Message) {}

    Platform::Ref<Platform::Text> Message;

    void RemapRefs(const Platform::CloneMap& m) override {
        PopView::RemapRefs(m);
        m.Remap(Message);
    }

    // `sprite`: 0 the airship's shop, 1 the void crystal's (no pictures yet).
    void Setup(int sprite, const std::string& message);
    void OnShowed() override;
};
