#include "client/app/login/LoginPopView.h"

#include "client/app/login/BindPhonePage.h"
#include "client/app/login/FindPasswordPage.h"
#include "client/app/login/ILaunchScene.h"
#include "client/app/login/LoginPage.h"
#include "client/app/login/RegisterPage.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/language/Language.h"
#include "client/ui/views/ViewTemplates.h"
#include "dataengine/HttpGameCenter.h"
#include "model/core/Utf16.h"

using namespace Platform;
namespace DataEngine = Zentro::Glimmark::DataEngine;
namespace Model = Zentro::Glimmark::Model;
using DataEngine::HttpGameCenter;

namespace {

// Runs `action` on the main thread with the view, unless the view has gone by then.
void Queue(const Ref<LoginPopView>& view, std::function<void(LoginPopView&)> action) {
    UIDispatcher::Queue([view, action = std::move(action)] {
        if (view.Alive()) action(*view.Get());
    });
}

}  // namespace

void LoginPopView::RemapRefs(const CloneMap& m) {
    PopView::RemapRefs(m);
    m.Remap(LoginPage);
    m.Remap(RegisterPage);
    m.Remap(BindPhonePage);
    m.Remap(FindPasswordPage);
}

void LoginPopView::Toast(const std::string& key, const std::string& defaultText) {
    if (ViewSystem* root = ViewSystem::Current()) root->Toast(Language::Get(key, defaultText));
}

std::string LoginPopView::TextOf(const Ref<InputField>& field) {
    const InputField* f = field.Get();
    return f ? f->text() : std::string();
}

bool LoginPopView::PasswordsAgree(const std::string& first, const std::string& second) {
    if (first.empty()) {
        Toast("Account.Register.NeedPassword", "请输入密码");
        return false;
    }
    if (first != second) {
        Toast("Account.Register.DiffirentPassword", "两次输入的密码不一致");
        return false;
    }
    return true;
}

void LoginPopView::OnFirstFrame() {
    PopView::OnFirstFrame();
    pagesSetUp_ = true;
    if (::LoginPage* page = LoginPage.Get()) page->Setup(*this);
    if (::RegisterPage* page = RegisterPage.Get()) page->Setup(*this);
    if (::BindPhonePage* page = BindPhonePage.Get()) page->Setup(*this);
    if (::FindPasswordPage* page = FindPasswordPage.Get()) page->Setup(*this);
}

void LoginPopView::SetupMode(int32_t mode) {
    switch (mode) {
        case LoginMode:
        case CloseMode:
            mode_ = mode;
            // The second button's caption depends on the mode.
            if (pagesSetUp_ && LoginPage) LoginPage->Setup(*this);
            ShowLoginPage();
            break;
        case RegisterMode:
            mode_ = mode;
            ShowRegisterPage();
            break;
        case BindMode:
            mode_ = mode;
            ShowBindPage();
            break;
        case FindMode:
            mode_ = mode;
            ShowFindPage();
            break;
        default:
            break;
    }
}

void LoginPopView::ShowPage(Component* page) {
    for (Component* each : std::initializer_list<Component*>{LoginPage.Get(), RegisterPage.Get(), BindPhonePage.Get(),
                                                             FindPasswordPage.Get()})
        if (each) each->GetNode().SetActive(each == page);
}

void LoginPopView::ShowLoginPage() { ShowPage(LoginPage.Get()); }
void LoginPopView::ShowRegisterPage() { ShowPage(RegisterPage.Get()); }
void LoginPopView::ShowBindPage() { ShowPage(BindPhonePage.Get()); }
void LoginPopView::ShowFindPage() { ShowPage(FindPasswordPage.Get()); }

LoginPopView::LoginReplyPtr LoginPopView::Accepted(const LoginReplyPtr& reply, bool guest) {
    // A reply that names no account logs nobody in.
    if (!reply || !reply->gameUser()) return nullptr;
    ILaunchScene::RememberAccount(reply->gameUser()->gcid(), guest);
    return reply;
}

void LoginPopView::Login(const std::string& account, const std::string& password) {
    HttpGameCenter().doLoginByUser(account, password, [self = Ref<LoginPopView>(this)](const auto& reply) {
        LoginReplyPtr info = Accepted(reply ? reply->obj() : nullptr, false);
        if (!info) return;
        Queue(self, [info](LoginPopView& view) {
            view.loginInfo_ = info;
            Toast("Account.Login.Success", "登录成功");
            view.Close();
        });
    });
}

void LoginPopView::QuickPlay() {
    HttpGameCenter().doFastLogin([self = Ref<LoginPopView>(this)](const auto& reply) {
        LoginReplyPtr info = Accepted(reply ? reply->obj() : nullptr, true);
        if (!info) return;
        Queue(self, [info](LoginPopView& view) {
            view.loginInfo_ = info;
            view.Close();
        });
    });
}

void LoginPopView::Register(const std::string& account, const std::string& password) {
    // Characters, not bytes: a password of two Chinese characters is two long.
    if (Model::Utf16Length(password) < 6) {
        Toast("Account.Register.ShortPassword", "密码必须大于6个字符");
        return;
    }
    // Registering as a guest turns the guest account into the registered one.
    std::string gcid;
    if (ILaunchScene::IsGuest())
        if (const auto user = ILaunchScene::LoggedInUser()) gcid = user->gcid();
    HttpGameCenter().registerUserName(account, password, gcid,
                                      [self = Ref<LoginPopView>(this), account, password](const auto&) {
                                          Queue(self, [account, password](LoginPopView& view) {
                                              view.Login(account, password);
                                          });
                                      });
}

void LoginPopView::BindPhone(const std::string& phone, const std::string& verifyCode) {
    const auto user = ILaunchScene::LoggedInUser();
    if (!user) return;
    HttpGameCenter().bindUserPhone(phone, user->userName(), verifyCode, [self = Ref<LoginPopView>(this)](const auto&) {
        Queue(self, [](LoginPopView& view) {
            Toast("Account.Bind.BindPhoneSuccess", "绑定成功");
            if (ILaunchScene* scene = ILaunchScene::Active()) scene->HideBindButton();
            view.Close();
        });
    });
}

void LoginPopView::ResetPassword(const std::string& account, const std::string& password,
                                 const std::string& verifyCode) {
    HttpGameCenter().resetUserPwd(account, password, verifyCode, [self = Ref<LoginPopView>(this)](const auto&) {
        Queue(self, [](LoginPopView& view) {
            Toast("Account.ResetPassword.Success", "密码已重置");
            view.ShowLoginPage();
        });
    });
}

void LoginPopView::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(std::string("PopView/") + Name, [](Engine& engine, Node& root) {
        ViewTemplates::Background(root, 0.6f);
        LoginPopView& view = root.AddComponent<LoginPopView>();
        view.ViewName = Name;
        // Typed input is not to be lost to a stray tap beside the panel.
        view.CloseByTouchBlank = false;
        Node& panel = ViewTemplates::Panel(engine, root, "Content", {560, 700});
        view.Content = RectTransform::Of(panel);
        view.LoginPage = LoginPage::Build(engine, panel, view);
        view.RegisterPage = RegisterPage::Build(engine, panel, view);
        view.BindPhonePage = BindPhonePage::Build(engine, panel, view);
        view.FindPasswordPage = FindPasswordPage::Build(engine, panel, view);
        view.ShowLoginPage();
    });
}
