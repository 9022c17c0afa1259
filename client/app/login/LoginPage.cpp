/*
 * Builds the account login page and turns its input into calls on the login view that owns it.
 * Build makes the fields and links, and Setup completes the page with the owner, the quick
 * button's role and the current account's name. Login goes straight to the view for a registered
 * account but asks a guest first.
 */
#include "client/app/login/LoginPage.h"

#include "client/app/login/ILaunchScene.h"
#include "client/app/login/LoginPopView.h"
#include "client/app/login/LoginTemplates.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/language/Language.h"
#include "client/ui/views/MessageBox.h"
#include "model/core/Format.h"

using namespace Platform;
using namespace LoginTemplates;
namespace Model = Zentro::Glimmark::Model;

LoginPage& LoginPage::Build(Engine& engine, Node& parent, LoginPopView& view) {
    Node& node = PageNode(engine, parent, "LoginPage");
    LoginPage& page = node.AddComponent<LoginPage>();
    Title(engine, node, "Account.Login.Title", "账号登录", 56);
    page.CurrentLogin = CurrentLoginLabel(engine, node);
    page.UserNameField = Field(engine, node, "UserNameField", "Account.Register.NeedAccount", "请输入账号", 200);
    page.PasswordField = Field(engine, node, "PasswordField", "Account.Register.NeedPassword", "请输入密码", 284,
                               InputField::ContentType::Password);
    TextButton(engine, node, "LoginButton", "Account.Login.Label", "登录", {300, 68}, 390)
        .onClick.AddPersistentListener(page, &LoginPage::Login);
    // Gets no listener here: what the button does depends on the view's mode, so Setup attaches it
    // along with the caption.
    page.QuickPlayButton = TextButton(engine, node, "QuickPlayButton", "Account.QuickStart.Label", "快速开始",
                                      {300, 68}, 480);
    Link(engine, node, "RegisterLink", "Account.Register.Link", "注册账号", 585, -170)
        .onClick.AddPersistentListener(view, &LoginPopView::ShowRegisterPage);
    Link(engine, node, "FindLink", "Account.ResetPassword.Link", "找回密码", 585, 0)
        .onClick.AddPersistentListener(view, &LoginPopView::ShowFindPage);
    Link(engine, node, "BindLink", "Account.Bind.Label", "绑定手机", 585, 170)
        .onClick.AddPersistentListener(view, &LoginPopView::ShowBindPage);
    return page;
}

void LoginPage::Setup(LoginPopView& view) {
    owner = view;
    if (Button* quick = QuickPlayButton.Get()) {
        const bool closes = view.Mode() == LoginPopView::CloseMode;
        if (Text* caption = MessageBox::Caption(quick))
            caption->text(closes ? Language::Get("Common.Close", "关闭")
                                 : Language::Get("Account.QuickStart.Label", "快速开始"));
        // Setup may run again on the same page; without this, each run would add a listener and
        // one click would act several times.
        quick->onClick.RemoveAllListeners();
        // The listener holds a Ref, not a bare pointer, so a click after the page has gone does
        // nothing.
        quick->onClick.AddListener([self = Ref<LoginPage>(this)] {
            if (self.Alive()) self->QuickPlayClick();
        });
    }
    const auto user = ILaunchScene::LoggedInUser();
    // A known user without a name blanks the label; with no user at all it keeps its text.
    if (Text* current = CurrentLogin.Get(); current && user)
        current->text(user->userName().empty()
                          ? std::string()
                          : Model::Format(Language::Get("Account.CurrentLogin", "当前登录：{0}"), user->userName()));
}

void LoginPage::Login() {
    const std::string account = LoginPopView::TextOf(UserNameField);
    const std::string password = LoginPopView::TextOf(PasswordField);
    if (account.empty()) {
        LoginPopView::Toast("Account.Register.NeedAccount", "请输入账号");
        return;
    }
    if (password.empty()) {
        LoginPopView::Toast("Account.Register.NeedPassword", "请输入密码");
        return;
    }
    // A copy of the reference for the box's callback, which runs later and must not depend on the
    // page still being there.
    const Ref<LoginPopView> view = owner;
    if (!view.Alive()) return;
    if (!ILaunchScene::IsGuest()) {
        view->Login(account, password);
        return;
    }
    // A guest's progress is lost with the switch: ask first.
    if (ViewSystem* root = ViewSystem::Current())
        root->ShowMessageBox(Language::Get("Account.Login.TouristWarning", "切换账号后，此账号进度将丢失！是否确定？"),
                             MessageBoxStyle::YesNo,
                             [view, account, password] {
                                 // Uses the account and password as typed at the click, held by
                                 // value. The view is checked again because it can go while the
                                 // question is open.
                                 if (view.Alive()) view->Login(account, password);
                             },
                             nullptr);
}

void LoginPage::QuickPlayClick() {
    // The mode is read at the click, so the action is the one for the view's mode at that moment.
    LoginPopView* view = owner.Get();
    if (!view || view->IsBeingDestroyed()) return;
    if (view->Mode() == LoginPopView::CloseMode)
        view->Close();
    else
        view->QuickPlay();
}
