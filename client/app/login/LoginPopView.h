#pragma once
// The account-centre login view of the launch scene: one of four pages at a time (log in, register
// or upgrade a guest, bind a phone, reset the password). A successful login leaves its reply in
// LoginInfo, which the launch scene takes when the view closes. Its template is
// "PopView/LoginPopView".
#include <cstdint>
#include <string>

#include "client/ui/popview/PopView.h"
#include "model/account/LoginInfo.h"
#include "platform/media/Resources.h"
#include "platform/ui/Selectable.h"

class LoginPage;
class RegisterPage;
class BindPhonePage;
class FindPasswordPage;

class LoginPopView : public PopView {
    GLIM_COMPONENT(LoginPopView)

public:
    static constexpr const char* Name = "LoginPopView";
    static void RegisterTemplate(Platform::Resources& resources);

    // The modes: the login page (in CloseMode its second button closes the view), the registration
    // page, the phone binding page and the password reset page.
    static constexpr int32_t LoginMode = 1, RegisterMode = 2, BindMode = 3, FindMode = 4, CloseMode = 5;

    LoginPopView() = default;
    // A copy starts without a login of its own.
    LoginPopView(const LoginPopView& o)
        : PopView(o),
          LoginPage(o.LoginPage),
          RegisterPage(o.RegisterPage),
          BindPhonePage(o.BindPhonePage),
          FindPasswordPage(o.FindPasswordPage),
          mode_(o.mode_) {}

    Platform::Ref<::LoginPage> LoginPage;
    Platform::Ref<::RegisterPage> RegisterPage;
    Platform::Ref<::BindPhonePage> BindPhonePage;
    Platform::Ref<::FindPasswordPage> FindPasswordPage;

    void RemapRefs(const Platform::CloneMap& m) override;

    int32_t Mode() const { return mode_; }
    // Another value keeps the mode and the page.
    void SetupMode(int32_t mode);
    void ShowLoginPage();
    void ShowRegisterPage();
    void ShowBindPage();
    void ShowFindPage();

    void Login(const std::string& account, const std::string& password);
    void QuickPlay();
    void Register(const std::string& account, const std::string& password);
    void BindPhone(const std::string& phone, const std::string& verifyCode);
    void ResetPassword(const std::string& account, const std::string& password, const std::string& verifyCode);

    // The reply of the last successful login in this view; null until then.
    const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::LoginInfo>& LoginInfo() const { return loginInfo_; }

    // A toast of a language key with its default text.
    static void Toast(const std::string& key, const std::string& defaultText);
    // The field's text; empty without a field.
    static std::string TextOf(const Platform::Ref<Platform::InputField>& field);
    // A new password typed twice: toasts the first problem (none typed, the two differ).
    static bool PasswordsAgree(const std::string& first, const std::string& second);

protected:
    void OnFirstFrame() override;

private:
    void ShowPage(Platform::Component* page);
    // Keeps the reply and stores the account as the device's; null when it names no account.
    using LoginReplyPtr = Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::LoginInfo>;
    static LoginReplyPtr Accepted(const LoginReplyPtr& reply, bool guest);

    int32_t mode_ = LoginMode;
    bool pagesSetUp_ = false;
    LoginReplyPtr loginInfo_;
};
