#pragma once
// A page with a phone number, a check code and the button that has the code sent: the phone
// binding and the password reset pages. After a code went out the button rests for a while,
// counting the seconds down on its caption.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Selectable.h"

class LoginPopView;

class VerifyCodePage : public Platform::Component {
public:
    static constexpr int32_t ResendSeconds = 60;

    Platform::Ref<Platform::InputField> PhoneText;
    Platform::Ref<Platform::InputField> VerifyCodeText;
    Platform::Ref<Platform::Button> SendCodeButton;

    void RemapRefs(const Platform::CloneMap& m) override {
        m.Remap(PhoneText);
        m.Remap(VerifyCodeText);
        m.Remap(SendCodeButton);
    }

    // The phone field at `top`, the code field and the send button below it.
    void BuildCodeFields(Platform::Engine& engine, Platform::Node& node, float top);

    void SendVerifyCode();
    void DisableSendButton(int32_t duration);

protected:
    Platform::Ref<LoginPopView> owner;

private:
    void Caption(const std::string& text);
    int32_t remaining_ = 0;
};
