#pragma once
// The message box: a text with confirm and cancel buttons and a close button; also the error box
// and the retry box. Its template is "UI/MessageBox".
#include "client/ui/popview/PopView.h"
#include "platform/media/Resources.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

enum class MessageBoxStyle { OK = 0, OKCancel = 1, YesNo = 2 };

class MessageBox : public PopView {
    GLIM_COMPONENT(MessageBox)

public:
    static constexpr const char* Path = "UI/MessageBox";
    static void RegisterTemplate(Platform::Resources& resources);

    Platform::Ref<Platform::Text> MessageText;
    Platform::Ref<Platform::Button> ConfirmButton;
    Platform::Ref<Platform::Button> CancelButton;
    Platform::Ref<Platform::Button> CloseButton;

    void RemapRefs(const Platform::CloneMap& m) override {
        PopView::RemapRefs(m);
        m.Remap(MessageText);
        m.Remap(ConfirmButton);
        m.Remap(CancelButton);
        m.Remap(CloseButton);
    }

    MessageBoxStyle Style() const { return style_; }
    // A style it already has changes nothing (so OKCancel keeps the template's captions).
    void Style(MessageBoxStyle style);
    // The first text among a button's children; null without one.
    static Platform::Text* Caption(Platform::Button* button);

private:
    MessageBoxStyle style_ = MessageBoxStyle::OKCancel;
};
