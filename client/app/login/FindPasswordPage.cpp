/*
 * Builds the password reset page and passes a checked request on to the login view. Build ties the
 * submit button to the page and the login link straight to the view, while Submit finds the view
 * through the owner that Setup stores, so Setup has to run first.
 */
#include "client/app/login/FindPasswordPage.h"

#include "client/app/login/LoginPopView.h"
#include "client/app/login/LoginTemplates.h"

using namespace Platform;
using namespace LoginTemplates;

FindPasswordPage& FindPasswordPage::Build(Engine& engine, Node& parent, LoginPopView& view) {
    Node& node = PageNode(engine, parent, "FindPasswordPage");
    FindPasswordPage& page = node.AddComponent<FindPasswordPage>();
    Title(engine, node, "Account.ResetPassword.Title", "找回密码", 56);
    page.BuildCodeFields(engine, node, 200);
    page.PasswordField1 = Field(engine, node, "PasswordField1", "Account.ResetPassword.NewPassword", "请输入新密码", 368,
                                InputField::ContentType::Password);
    page.PasswordField2 = Field(engine, node, "PasswordField2", "Account.Register.PasswordAgain", "请再次输入密码", 452,
                                InputField::ContentType::Password);
    TextButton(engine, node, "SubmitButton", "Account.ResetPassword.Submit", "重置密码", {300, 68}, 550)
        .onClick.AddPersistentListener(page, &FindPasswordPage::Submit);
    Link(engine, node, "LoginLink", "Account.Login.Link", "返回登录", 630, 0)
        .onClick.AddPersistentListener(view, &LoginPopView::ShowLoginPage);
    return page;
}

void FindPasswordPage::Setup(LoginPopView& view) { owner = view; }

// The checks run in the order of the fields and stop at the first failure, so one tap brings up
// one complaint at most. The second password is only compared and never passed on.
void FindPasswordPage::Submit() {
    const std::string phone = LoginPopView::TextOf(PhoneText), code = LoginPopView::TextOf(VerifyCodeText);
    const std::string password = LoginPopView::TextOf(PasswordField1);
    if (phone.empty()) {
        LoginPopView::Toast("Account.Register.NeedPhone", "请输入手机号");
    } else if (code.empty()) {
        LoginPopView::Toast("Account.Register.NeedVerifyCode", "请输入验证码");
    } else if (!LoginPopView::PasswordsAgree(password, LoginPopView::TextOf(PasswordField2))) {
        // Passwords that do not agree end the submit here, before the view is asked for anything.
        return;
    } else if (LoginPopView* v = owner.Get(); v && !v->IsBeingDestroyed()) {
        // The phone names the account.
        v->ResetPassword(phone, password, code);
    }
}
