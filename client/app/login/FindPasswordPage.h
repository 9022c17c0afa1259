#pragma once
// The password reset page: the phone bound to the account names it, a check code proves it.
#include "client/app/login/VerifyCodePage.h"

class FindPasswordPage : public VerifyCodePage {
    GLIM_COMPONENT(FindPasswordPage)

public:
    Platform::Ref<Platform::InputField> PasswordField1;
    Platform::Ref<Platform::InputField> PasswordField2;

    void RemapRefs(const Platform::CloneMap& m) override {
        VerifyCodePage::RemapRefs(m);
        m.Remap(PasswordField1);
        m.Remap(PasswordField2);
    }

    // The page's part of the login view's template, its buttons bound.
    static FindPasswordPage& Build(Platform::Engine& engine, Platform::Node& parent, LoginPopView& view);

    void Setup(LoginPopView& owner);
    void Submit();
};
