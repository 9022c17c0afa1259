#include "client/app/login/BindPhonePage.h"

#include "client/app/login/ILaunchScene.h"
#include "client/app/login/LoginPopView.h"
#include "client/app/login/LoginTemplates.h"
#include "client/ui/language/Language.h"
#include "client/ui/views/ViewTemplates.h"
#include "model/core/Format.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;
using namespace LoginTemplates;
namespace Model = Zentro::Glimmark::Model;

BindPhonePage& BindPhonePage::Build(Engine& engine, Node& parent, LoginPopView&) {
    Node& node = engine.CreateTemplate("BindPhonePage", &parent);
    RectTransform::Of(node).Stretch();
    BindPhonePage& page = node.AddComponent<BindPhonePage>();
    Title(engine, node, "Account.Bind.Title", "绑定手机", 56);
    Text& current = ViewTemplates::Label(engine, node, "CurrentLogin", "", 22);
    PlaceFromTop(current.GetNode(), {480, 32}, 108);
    page.CurrentLogin = current;
    page.PhoneText = Field(engine, node, "PhoneText", "Account.Register.NeedPhone", "请输入手机号", 200);
    page.VerifyCodeText = Field(engine, node, "VerifyCodeText", "Account.Register.NeedVerifyCode", "请输入验证码", 284);
    RectTransform::Of(page.VerifyCodeText->GetNode()).sizeDelta({260, 64});
    RectTransform::Of(page.VerifyCodeText->GetNode()).anchoredPosition({-90, -284});
    page.SendCodeButton = TextButton(engine, node, "SendCodeButton", "Account.Register.SendVerifyCode", "发送验证码",
                                     {170, 64}, 284, 135);
    TextButton(engine, node, "SubmitButton", "Account.Bind.Submit", "绑定", {300, 68}, 390)
        .onClick.AddPersistentListener(page, &BindPhonePage::Submit);
    TextButton(engine, node, "ReturnButton", "Common.Return", "返回", {300, 68}, 480)
        .onClick.AddPersistentListener(page, &BindPhonePage::Return);
    page.SendCodeButton->onClick.AddPersistentListener(static_cast<VerifyCodePage&>(page),
                                                       &VerifyCodePage::SendVerifyCode);
    return page;
}

void BindPhonePage::Setup(LoginPopView& view) {
    owner = view;
    ILaunchScene* scene = ILaunchScene::Active();
    const auto info = scene ? scene->LoginInfo() : nullptr;
    if (Text* current = CurrentLogin.Get(); current && info)
        current->text(Model::Format(Language::Get("Account.CurrentLogin", "当前登录：{0}"),
                                    info->gameUser() ? info->gameUser()->userName() : std::string()));
}

void BindPhonePage::Submit() {
    const std::string phone = PhoneText ? PhoneText->text() : std::string();
    const std::string code = VerifyCodeText ? VerifyCodeText->text() : std::string();
    if (phone.empty()) {
        LoginPopView::Toast("Account.Register.NeedPhone", "请输入手机号");
    } else if (code.empty()) {
        LoginPopView::Toast("Account.Register.NeedVerifyCode", "请输入验证码");
    } else if (LoginPopView* v = owner.Get(); v && !v->IsBeingDestroyed()) {
        v->BindPhone(phone, code);
    }
}

void BindPhonePage::Return() {
    if (LoginPopView* v = owner.Get(); v && !v->IsBeingDestroyed()) v->Close();
}
