#pragma once
// The login page: a user name and a password, and a second button that starts as a new guest (or,
// opened from the launch scene's buttons, closes the view).
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

class LoginPopView;

class LoginPage : public Platform::Component {
    GLIM_COMPONENT(LoginPage)

public:
    Platform::Ref<Platform::InputField> UserNameField;
    Platform::Ref<Platform::InputField> PasswordField;
    Platform::Ref<Platform::Button> QuickPlayButton;
    Platform::Ref<Platform::Text> CurrentLogin;

    void RemapRefs(const Platform::CloneMap& m) override {
        m.Remap(UserNameField);
        m.Remap(PasswordField);
        m.Remap(QuickPlayButton);
        m.Remap(CurrentLogin);
    }

    // The page's part of the login view's template, its buttons bound.
    static LoginPage& Build(Platform::Engine& engine, Platform::Node& parent, LoginPopView& view);

    void Setup(LoginPopView& owner);
    void Login();
    void QuickPlayClick();

private:
    Platform::Ref<LoginPopView> owner;
};
