#pragma once
// The registration page: a user name and the password twice. It also upgrades a guest account.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Selectable.h"

class LoginPopView;

class RegisterPage : public Platform::Component {
    GLIM_COMPONENT(RegisterPage)

public:
    Platform::Ref<Platform::InputField> UserNameField;
    Platform::Ref<Platform::InputField> PasswordField1;
    Platform::Ref<Platform::InputField> PasswordField2;
    Platform::Ref<Platform::Button> ReturnButton;

    void RemapRefs(const Platform::CloneMap& m) override {
        m.Remap(UserNameField);
        m.Remap(PasswordField1);
        m.Remap(PasswordField2);
        m.Remap(ReturnButton);
    }

    // The page's part of the login view's template, its buttons bound.
    static RegisterPage& Build(Platform::Engine& engine, Platform::Node& parent, LoginPopView& view);

    void Setup(LoginPopView& owner);
    void Submit();
    void Clear();
    void ReturnClick();

private:
    Platform::Ref<LoginPopView> owner;
};
