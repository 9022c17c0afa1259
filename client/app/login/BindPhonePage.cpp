/*
 * Builds the page that binds a phone to the logged-in account and hands its input to the login
 * view. Build makes the nodes and ties the buttons to the page; Setup must then supply the owning
 * view, since Submit and Return do nothing without it.
 */
#include "client/app/login/BindPhonePage.h"

#include "client/app/login/ILaunchScene.h"
#include "client/app/login/LoginPopView.h"
#include "client/app/login/LoginTemplates.h"
#include "client/ui/language/Language.h"
#include "model/core/Format.h"

using namespace Platform;
using namespace LoginTemplates;
namespace Model = Zentro::Glimmark::Model;

BindPhonePage& BindPhonePage::Build(Engine& engine, Node& parent, LoginPopView&) {
    Node& node = PageNode(engine, parent, "BindPhonePage");
    BindPhonePage& page = node.AddComponent<BindPhonePage>();
    Title(engine, node, "Account.Bind.Title", "绑定手机", 56);
    page.CurrentLogin = CurrentLoginLabel(engine, node);
    page.BuildCodeFields(engine, node, 200);
    TextButton(engine, node, "SubmitButton", "Account.Bind.Submit", "绑定", {300, 68}, 390)
        .onClick.AddPersistentListener(page, &BindPhonePage::Submit);
    TextButton(engine, node, "ReturnButton", "Common.Return", "返回", {300, 68}, 480)
        .onClick.AddPersistentListener(page, &BindPhonePage::Return);
    return page;
}

// Without a launch scene or a login reply the label keeps the text it had. A reply that carries no
// user is formatted with an empty name.
void BindPhonePage::Setup(LoginPopView& view) {
    owner = view;
    ILaunchScene* scene = ILaunchScene::Active();
    const auto info = scene ? scene->LoginInfo() : nullptr;
    if (Text* current = CurrentLogin.Get(); current && info)
        current->text(Model::Format(Language::Get("Account.CurrentLogin", "当前登录：{0}"),
                                    info->gameUser() ? info->gameUser()->userName() : std::string()));
}

// Reports only the first thing missing, phone before code, and sends nothing until both are filled
// in.
void BindPhonePage::Submit() {
    const std::string phone = LoginPopView::TextOf(PhoneText), code = LoginPopView::TextOf(VerifyCodeText);
    if (phone.empty()) {
        LoginPopView::Toast("Account.Register.NeedPhone", "请输入手机号");
    } else if (code.empty()) {
        LoginPopView::Toast("Account.Register.NeedVerifyCode", "请输入验证码");
    } else if (LoginPopView* v = owner.Get(); v && !v->IsBeingDestroyed()) {
        // Reached only while the view is alive; a submit that comes during its destruction is
        // dropped without a message.
        v->BindPhone(phone, code);
    }
}

void BindPhonePage::Return() {
    if (LoginPopView* v = owner.Get(); v && !v->IsBeingDestroyed()) v->Close();
}
