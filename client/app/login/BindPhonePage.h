#pragma once
// The phone binding page of the logged-in account.
#include "client/app/login/VerifyCodePage.h"
#include "platform/ui/Text.h"

class BindPhonePage : public VerifyCodePage {
    GLIM_COMPONENT(BindPhonePage)

public:
    Platform::Ref<Platform::Text> CurrentLogin;

    void RemapRefs(const Platform::CloneMap& m) override {
        VerifyCodePage::RemapRefs(m);
        m.Remap(CurrentLogin);
    }

    // The page's part of the login view's template, its buttons bound.
    static BindPhonePage& Build(Platform::Engine& engine, Platform::Node& parent, LoginPopView& view);

    void Setup(LoginPopView& owner);
    void Submit();
    void Return();
};
