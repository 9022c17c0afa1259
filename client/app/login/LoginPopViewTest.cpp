// The login view's pages against the loopback account centre: validation toasts, the guest
// question, registration and guest upgrade, the code button's count, binding and password reset.
#include "client/app/login/LoginPopView.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>

#include "client/app/login/BindPhonePage.h"
#include "client/app/login/FindPasswordPage.h"
#include "client/app/login/ILaunchScene.h"
#include "client/app/login/LoginPage.h"
#include "client/app/login/NoticePopView.h"
#include "client/app/login/RegisterPage.h"
#include "client/app/login/ServerListPopView.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/testing/LoopbackUiFixture.h"
#include "client/ui/views/MessageBox.h"
#include "client/ui/views/ToastView.h"
#include "platform/media/Resources.h"
#include "platform/tween/Tweens.h"

using namespace Platform;
using UiTesting::DataEngine::HttpGameCenter;
namespace Model = UiTesting::Model;

namespace {

// The launch scene as the login views see it.
class FakeLaunch : public GameScene, public ILaunchScene {
    GLIM_COMPONENT(FakeLaunch)

public:
    Model::Ptr<Model::LoginInfo> info;
    int bindHidden = 0;
    Model::Ptr<Model::LoginInfo> LoginInfo() const override { return info; }
    void HideBindButton() override { ++bindHidden; }
};

std::string PathOf(const Node& node) {
    std::string path = node.Name();
    for (const Node* n = node.Parent(); n; n = n->Parent()) path = n->Name() + "/" + path;
    return path;
}

class LoginViewsTest : public UiTesting::LoopbackUiTest {
protected:
    FakeLaunch* launch = nullptr;

    void SetUp() override {
        LoopbackUiTest::SetUp();
        LoginPopView::RegisterTemplate(Resources::Instance());
        launch = &t.GetEngine().CreateNode("FakeLaunch").AddComponent<FakeLaunch>();
        t.Step(2);
        ASSERT_EQ(ILaunchScene::Active(), launch);
        // The data manager outlives the test: start every case as a device without an account.
        data.SetCustomValue(ILaunchScene::CachedGcidKey, {}, true);
        data.SetCustomValue(ILaunchScene::AnonymousPlayerKey, {}, true);
    }

    // A name no earlier case of this server run has taken.
    static std::string Unique(const std::string& stem) {
        static std::atomic<int> n{0};
        return stem + std::to_string(::getpid() % 10000) + "x" + std::to_string(++n);
    }
    std::string ControlRoot() const {
        const std::string center = server_->Address("center");
        return center.substr(0, center.size() - 4) + "control/";
    }
    std::string CheckCodeOf(const std::string& phone) {
        return UiTesting::DataEngine::Testing::Fetch(ControlRoot() + "check-code", phone).body;
    }

    LoginPopView* Open(int32_t mode) {
        auto* view = dynamic_cast<LoginPopView*>(Root()->ShowView(LoginPopView::Name));
        if (view) view->SetupMode(mode);
        t.Stepper().StepSeconds(0.5);
        return view;
    }
    bool Tap(const Component& part) { return t.Tap(PathOf(part.GetNode())); }
    bool TapChild(const Component& page, const std::string& child) {
        return t.Tap(PathOf(page.GetNode()) + "/" + child);
    }
    std::string Caption(const Ref<Button>& button) {
        const Text* caption = MessageBox::Caption(button.Get());
        return caption ? caption->text() : "";
    }
    // The newest toast's text; empty without one.
    std::string LastToast() {
        std::string text;
        for (PopView* v : Root()->OpenViews())
            if (auto* toast = dynamic_cast<ToastView*>(v); toast && toast->MessageText) text = toast->MessageText->text();
        return text;
    }
    MessageBox* OpenBox() {
        for (PopView* v : Root()->OpenViews())
            if (auto* box = dynamic_cast<MessageBox*>(v); box && !box->IsClosing()) return box;
        return nullptr;
    }
    bool Closed(const Ref<LoginPopView>& view) { return !view.Alive() || view->IsClosing(); }

    // A fresh guest, known to the scene and to the device as the current account.
    Model::Ptr<Model::LoginInfo> Guest() {
        Model::Ptr<HttpGameCenter::LoginReply> reply;
        HttpGameCenter().doFastLogin([&](const auto& r) { reply = r; });
        if (!PumpUntil([&] { return reply != nullptr; }) || !reply->obj()) return nullptr;
        launch->info = reply->obj();
        ILaunchScene::RememberAccount(reply->obj()->gameUser()->gcid(), true);
        return reply->obj();
    }
    // A registered account, logged in, known to the scene and the device.
    Model::Ptr<Model::LoginInfo> Registered(const std::string& name, const std::string& password) {
        bool registered = false;
        HttpGameCenter().registerUserName(name, password, "", [&](const auto&) { registered = true; });
        if (!PumpUntil([&] { return registered; })) return nullptr;
        Model::Ptr<HttpGameCenter::LoginReply> reply;
        HttpGameCenter().doLoginByUser(name, password, [&](const auto& r) { reply = r; });
        if (!PumpUntil([&] { return reply != nullptr; }) || !reply->obj()) return nullptr;
        launch->info = reply->obj();
        ILaunchScene::RememberAccount(reply->obj()->gameUser()->gcid(), false);
        return reply->obj();
    }
    std::string CachedGcid() { return data.GetCusomValue<std::string>(ILaunchScene::CachedGcidKey, true); }
};

TEST_F(LoginViewsTest, EachModeShowsItsPageAndTheSecondButtonFollowsIt) {
    struct Case {
        int32_t mode;
        const char* page;
    };
    for (const Case c : {Case{1, "LoginPage"}, Case{2, "RegisterPage"}, Case{3, "BindPhonePage"},
                         Case{4, "FindPasswordPage"}, Case{5, "LoginPage"}, Case{9, "LoginPage"}}) {
        SCOPED_TRACE(c.mode);
        LoginPopView* view = Open(c.mode);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Mode(), c.mode == 9 ? 1 : c.mode);
        for (const Component* page : std::initializer_list<const Component*>{
                 view->LoginPage.Get(), view->RegisterPage.Get(), view->BindPhonePage.Get(),
                 view->FindPasswordPage.Get()})
            EXPECT_EQ(page->GetNode().ActiveSelf(), page->GetNode().Name() == c.page) << page->GetNode().Name();
        view->Close();
        t.Stepper().StepSeconds(0.5);
    }

    // Mode 5: the second button closes the view, with no login.
    Ref<LoginPopView> closing = Open(LoginPopView::CloseMode);
    EXPECT_EQ(Caption(closing->LoginPage->QuickPlayButton), "关闭");
    ASSERT_TRUE(Tap(*closing->LoginPage->QuickPlayButton.Get()));
    EXPECT_TRUE(Closed(closing));
    EXPECT_EQ(closing->LoginInfo(), nullptr);
    t.Stepper().StepSeconds(0.5);

    // Mode 1: it starts a new guest, who becomes the device's account.
    Ref<LoginPopView> quick = Open(LoginPopView::LoginMode);
    EXPECT_EQ(Caption(quick->LoginPage->QuickPlayButton), "快速开始");
    ASSERT_TRUE(Tap(*quick->LoginPage->QuickPlayButton.Get()));
    ASSERT_TRUE(PumpUntil([&] { return Closed(quick); }));
    ASSERT_TRUE(quick.Alive());
    ASSERT_NE(quick->LoginInfo(), nullptr);
    EXPECT_EQ(CachedGcid(), quick->LoginInfo()->gameUser()->gcid());
    EXPECT_FALSE(CachedGcid().empty());
    EXPECT_TRUE(ILaunchScene::IsGuest());
    t.Stepper().StepSeconds(0.5);

    // The registration page's return: closes when it was opened directly, else back to login.
    Ref<LoginPopView> direct = Open(LoginPopView::RegisterMode);
    ASSERT_TRUE(Tap(*direct->RegisterPage->ReturnButton.Get()));
    EXPECT_TRUE(Closed(direct));
    t.Stepper().StepSeconds(0.5);
    Ref<LoginPopView> linked = Open(LoginPopView::LoginMode);
    ASSERT_TRUE(TapChild(*linked->LoginPage.Get(), "RegisterLink"));
    EXPECT_TRUE(linked->RegisterPage->GetNode().ActiveSelf());
    ASSERT_TRUE(Tap(*linked->RegisterPage->ReturnButton.Get()));
    EXPECT_FALSE(Closed(linked));
    EXPECT_TRUE(linked->LoginPage->GetNode().ActiveSelf());
}

TEST_F(LoginViewsTest, AGuestIsAskedBeforeLoggingInByNameAndNoKeepsTheGuest) {
    const std::string name = Unique("named");
    ASSERT_NE(Registered(name, "secret1"), nullptr);
    ASSERT_NE(Guest(), nullptr);
    const std::string guest = CachedGcid();
    Ref<LoginPopView> view = Open(LoginPopView::LoginMode);
    LoginPage& page = *view->LoginPage.Get();

    // Input problems first: nothing is asked or sent.
    const size_t logins = Seen("Account/login");
    ASSERT_TRUE(TapChild(page, "LoginButton"));
    EXPECT_EQ(LastToast(), "请输入账号");
    page.UserNameField->text(name);
    ASSERT_TRUE(TapChild(page, "LoginButton"));
    EXPECT_EQ(LastToast(), "请输入密码");
    EXPECT_EQ(OpenBox(), nullptr);

    page.PasswordField->text("secret1");
    ASSERT_TRUE(TapChild(page, "LoginButton"));
    MessageBox* box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->MessageText->text(), "切换账号后，此账号进度将丢失！是否确定？");
    t.Stepper().StepSeconds(0.5);
    ASSERT_TRUE(Tap(*box->CancelButton.Get()));
    SettleAndCount();
    EXPECT_EQ(Seen("Account/login"), logins);
    EXPECT_EQ(CachedGcid(), guest);
    EXPECT_TRUE(ILaunchScene::IsGuest());
    EXPECT_FALSE(Closed(view));

    ASSERT_TRUE(TapChild(page, "LoginButton"));
    box = OpenBox();
    ASSERT_NE(box, nullptr);
    t.Stepper().StepSeconds(0.5);
    ASSERT_TRUE(Tap(*box->ConfirmButton.Get()));
    ASSERT_TRUE(PumpUntil([&] { return Closed(view); }));
    EXPECT_EQ(LastToast(), "登录成功");
    ASSERT_NE(view->LoginInfo(), nullptr);
    EXPECT_EQ(view->LoginInfo()->gameUser()->userName(), name);
    EXPECT_EQ(CachedGcid(), view->LoginInfo()->gameUser()->gcid());
    EXPECT_NE(CachedGcid(), guest);
    EXPECT_FALSE(ILaunchScene::IsGuest());
}

TEST_F(LoginViewsTest, RegistrationCountsCharactersAndUpgradesTheGuest) {
    const Model::Ptr<Model::LoginInfo> guest = Guest();
    ASSERT_NE(guest, nullptr);
    Ref<LoginPopView> view = Open(LoginPopView::RegisterMode);
    RegisterPage& page = *view->RegisterPage.Get();
    const size_t registrations = Seen("Account/register_user_name");
    struct Case {
        std::string name, first, second, toast;
    };
    const std::string name = Unique("upgrade");
    // Two Chinese characters are six bytes but two characters: too short.
    for (const Case& c : {Case{"", "abcdef", "abcdef", "请输入账号"}, Case{name, "", "", "请输入密码"},
                          Case{name, "abcdef", "abcdeg", "两次输入的密码不一致"},
                          Case{name, "密码", "密码", "密码必须大于6个字符"},
                          Case{name, "abcde", "abcde", "密码必须大于6个字符"}}) {
        SCOPED_TRACE(c.first);
        page.UserNameField->text(c.name);
        page.PasswordField1->text(c.first);
        page.PasswordField2->text(c.second);
        ASSERT_TRUE(TapChild(page, "SubmitButton"));
        EXPECT_EQ(LastToast(), c.toast);
        t.Stepper().StepSeconds(2);
    }
    SettleAndCount();
    EXPECT_EQ(Seen("Account/register_user_name"), registrations);

    // Six characters (non-ASCII ones count one each) pass: the guest's account takes the name.
    page.PasswordField1->text("密码abcd");
    page.PasswordField2->text("密码abcd");
    ASSERT_TRUE(TapChild(page, "SubmitButton"));
    ASSERT_TRUE(PumpUntil([&] { return Closed(view); }));
    ASSERT_NE(view->LoginInfo(), nullptr);
    EXPECT_EQ(view->LoginInfo()->gameUser()->gcid(), guest->gameUser()->gcid());
    EXPECT_EQ(view->LoginInfo()->gameUser()->userName(), name);
    EXPECT_EQ(CachedGcid(), guest->gameUser()->gcid());
    EXPECT_FALSE(ILaunchScene::IsGuest());
    launch->info = view->LoginInfo();
    t.Stepper().StepSeconds(0.5);

    // Registered players register a new account; Clear empties the three fields.
    Ref<LoginPopView> second = Open(LoginPopView::RegisterMode);
    RegisterPage& again = *second->RegisterPage.Get();
    again.UserNameField->text("someone");
    again.PasswordField1->text("x");
    again.PasswordField2->text("y");
    ASSERT_TRUE(TapChild(again, "ClearButton"));
    EXPECT_EQ(again.UserNameField->text() + again.PasswordField1->text() + again.PasswordField2->text(), "");
    const std::string other = Unique("fresh");
    again.UserNameField->text(other);
    again.PasswordField1->text("123456");
    again.PasswordField2->text("123456");
    ASSERT_TRUE(TapChild(again, "SubmitButton"));
    ASSERT_TRUE(PumpUntil([&] { return Closed(second); }));
    ASSERT_NE(second->LoginInfo(), nullptr);
    EXPECT_EQ(second->LoginInfo()->gameUser()->userName(), other);
    EXPECT_NE(second->LoginInfo()->gameUser()->gcid(), guest->gameUser()->gcid());
    EXPECT_FALSE(ILaunchScene::IsGuest());
}

TEST_F(LoginViewsTest, ACodeIsSentCountedDownAndBindsThePhone) {
    const std::string name = Unique("binder");
    ASSERT_NE(Registered(name, "secret1"), nullptr);
    Ref<LoginPopView> view = Open(LoginPopView::BindMode);
    BindPhonePage& page = *view->BindPhonePage.Get();
    EXPECT_EQ(page.CurrentLogin->text(), "当前登录：" + name);
    t.Screenshot("login_bind_page.png");

    ASSERT_TRUE(Tap(*page.SendCodeButton.Get()));
    EXPECT_EQ(LastToast(), "请输入手机号");
    const std::string phone = "139" + std::to_string(10000000 + ::getpid() % 1000000);
    page.PhoneText->text(phone);
    ASSERT_TRUE(Tap(*page.SendCodeButton.Get()));
    ASSERT_TRUE(PumpUntil([&] { return LastToast() == "验证码已发送，请注意查收"; }));
    EXPECT_FALSE(page.SendCodeButton->interactable);
    EXPECT_EQ(Caption(page.SendCodeButton), "60秒后重发");
    t.Stepper().StepSeconds(30);
    EXPECT_EQ(Caption(page.SendCodeButton), "30秒后重发");
    t.Screenshot("login_bind_counting.png");
    t.Stepper().StepSeconds(29.5);
    EXPECT_FALSE(page.SendCodeButton->interactable);
    t.Stepper().StepSeconds(0.7);
    EXPECT_TRUE(page.SendCodeButton->interactable);
    EXPECT_EQ(Caption(page.SendCodeButton), "发送验证码");

    ASSERT_TRUE(TapChild(page, "SubmitButton"));
    EXPECT_EQ(LastToast(), "请输入验证码");
    page.VerifyCodeText->text(CheckCodeOf(phone));
    ASSERT_FALSE(page.VerifyCodeText->text().empty());
    ASSERT_TRUE(TapChild(page, "SubmitButton"));
    ASSERT_TRUE(PumpUntil([&] { return Closed(view); }));
    EXPECT_EQ(LastToast(), "绑定成功");
    EXPECT_EQ(launch->bindHidden, 1);
    // Binding logs nobody in.
    EXPECT_EQ(view->LoginInfo(), nullptr);
}

TEST_F(LoginViewsTest, TheCountStopsWithItsPageAndAWrongCodeKeepsTheViewOpen) {
    ASSERT_NE(Registered(Unique("closer"), "secret1"), nullptr);
    Ref<LoginPopView> view = Open(LoginPopView::BindMode);
    Ref<BindPhonePage> page = view->BindPhonePage.Get();
    const size_t before = Tweens::ActiveCount();
    page->DisableSendButton(60);
    t.Stepper().StepSeconds(10);
    EXPECT_EQ(Caption(page->SendCodeButton), "50秒后重发");

    // A refused code: the error box, and the view stays with its input.
    page->PhoneText->text("13700000000");
    page->VerifyCodeText->text("0000");
    ASSERT_TRUE(TapChild(*page.Get(), "SubmitButton"));
    ASSERT_TRUE(PumpUntil([&] { return OpenBox() != nullptr; }));
    EXPECT_FALSE(Closed(view));
    EXPECT_EQ(launch->bindHidden, 0);
    EXPECT_EQ(page->VerifyCodeText->text(), "0000");
    OpenBox()->Close();

    view->Close();
    t.Stepper().StepSeconds(1);
    EXPECT_FALSE(page);
    // The count went with the page rather than ticking on for 50 seconds.
    EXPECT_EQ(Tweens::ActiveCount(), before);
    t.Stepper().StepSeconds(55);
}

TEST_F(LoginViewsTest, APasswordIsResetByPhoneAndThenLogsIn) {
    const std::string name = Unique("forgot");
    ASSERT_NE(Registered(name, "oldpass1"), nullptr);
    const std::string phone = "136" + std::to_string(10000000 + ::getpid() % 1000000);
    bool sent = false, bound = false;
    HttpGameCenter().sendCheckCode(phone, [&](const auto&) { sent = true; });
    ASSERT_TRUE(PumpUntil([&] { return sent; }));
    HttpGameCenter().bindUserPhone(phone, name, CheckCodeOf(phone), [&](const auto&) { bound = true; });
    ASSERT_TRUE(PumpUntil([&] { return bound; }));

    Ref<LoginPopView> view = Open(LoginPopView::LoginMode);
    ASSERT_TRUE(TapChild(*view->LoginPage.Get(), "FindLink"));
    FindPasswordPage& page = *view->FindPasswordPage.Get();
    ASSERT_TRUE(page.GetNode().ActiveSelf());
    struct Case {
        std::string phone, code, first, second, toast;
    };
    for (const Case& c : {Case{"", "1", "a", "a", "请输入手机号"}, Case{phone, "", "a", "a", "请输入验证码"},
                          Case{phone, "1", "", "", "请输入密码"}, Case{phone, "1", "a", "b", "两次输入的密码不一致"}}) {
        SCOPED_TRACE(c.toast);
        page.PhoneText->text(c.phone);
        page.VerifyCodeText->text(c.code);
        page.PasswordField1->text(c.first);
        page.PasswordField2->text(c.second);
        ASSERT_TRUE(TapChild(page, "SubmitButton"));
        EXPECT_EQ(LastToast(), c.toast);
        t.Stepper().StepSeconds(2);
    }

    page.PhoneText->text(phone);
    ASSERT_TRUE(Tap(*page.SendCodeButton.Get()));
    ASSERT_TRUE(PumpUntil([&] { return !page.SendCodeButton->interactable; }));
    // No minimum length here.
    page.VerifyCodeText->text(CheckCodeOf(phone));
    page.PasswordField1->text("新密码");
    page.PasswordField2->text("新密码");
    ASSERT_TRUE(TapChild(page, "SubmitButton"));
    ASSERT_TRUE(PumpUntil([&] { return LastToast() == "密码已重置"; }));
    ASSERT_TRUE(view->LoginPage->GetNode().ActiveSelf());
    EXPECT_FALSE(Closed(view));

    // The old password is refused (the view stays, the device keeps its account); the new one logs in.
    const std::string cached = CachedGcid();
    LoginPage& login = *view->LoginPage.Get();
    login.UserNameField->text(name);
    login.PasswordField->text("oldpass1");
    ASSERT_TRUE(TapChild(login, "LoginButton"));
    ASSERT_TRUE(PumpUntil([&] { return OpenBox() != nullptr; }));
    EXPECT_FALSE(Closed(view));
    EXPECT_EQ(view->LoginInfo(), nullptr);
    EXPECT_EQ(CachedGcid(), cached);
    OpenBox()->Close();
    t.Stepper().StepSeconds(0.5);
    login.PasswordField->text("新密码");
    ASSERT_TRUE(TapChild(login, "LoginButton"));
    ASSERT_TRUE(PumpUntil([&] { return Closed(view); }));
    ASSERT_NE(view->LoginInfo(), nullptr);
    EXPECT_EQ(view->LoginInfo()->gameUser()->userName(), name);
}

TEST_F(LoginViewsTest, ThePagesOnScreen) {
    const std::string name = Unique("shown");
    ASSERT_NE(Registered(name, "secret1"), nullptr);
    LoginPopView* view = Open(LoginPopView::LoginMode);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->LoginPage->CurrentLogin->text(), "当前登录：" + name);
    view->LoginPage->UserNameField->text(name);
    view->LoginPage->PasswordField->text("secret1");
    EXPECT_EQ(view->LoginPage->PasswordField->textComponent->text(), "*******");
    t.Screenshot("login_login_page.png");
    view->ShowRegisterPage();
    t.Step(2);
    t.Screenshot("login_register_page.png");
    view->ShowFindPage();
    t.Step(2);
    t.Screenshot("login_find_password_page.png");
}

TEST_F(LoginViewsTest, EveryLoginTemplateComesUpWired) {
    ServerListPopView::RegisterTemplate(Resources::Instance());
    NoticePopView::RegisterTemplate(Resources::Instance());
    auto* login = ResourceLoader::Load<LoginPopView>("PopView/LoginPopView");
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(login->LoginPage && login->RegisterPage && login->BindPhonePage && login->FindPasswordPage);
    EXPECT_TRUE(login->LoginPage->UserNameField && login->LoginPage->PasswordField &&
                login->LoginPage->QuickPlayButton && login->LoginPage->CurrentLogin);
    EXPECT_EQ(login->LoginPage->PasswordField->contentType, InputField::ContentType::Password);
    EXPECT_TRUE(login->RegisterPage->UserNameField && login->RegisterPage->PasswordField1 &&
                login->RegisterPage->PasswordField2 && login->RegisterPage->ReturnButton);
    EXPECT_TRUE(login->BindPhonePage->PhoneText && login->BindPhonePage->VerifyCodeText &&
                login->BindPhonePage->SendCodeButton && login->BindPhonePage->CurrentLogin);
    EXPECT_TRUE(login->FindPasswordPage->PhoneText && login->FindPasswordPage->VerifyCodeText &&
                login->FindPasswordPage->PasswordField1 && login->FindPasswordPage->PasswordField2 &&
                login->FindPasswordPage->SendCodeButton);
    EXPECT_TRUE(login->Content);

    auto* servers = ResourceLoader::Load<ServerListPopView>("PopView/ServerListPopView");
    ASSERT_NE(servers, nullptr);
    ASSERT_TRUE(servers->ListView && servers->RecommendContainer);
    ASSERT_TRUE(servers->ListView->Item);
    auto* row = servers->ListView->Item->GetNode().GetComponent<ServerItem>();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->FreeIcon && row->BusyIcon && row->ServerState && row->ServerNameText && row->UserNameText);
    EXPECT_NE(row->FreeIcon, row->BusyIcon);

    auto* notice = ResourceLoader::Load<NoticePopView>("PopView/NoticePopView");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->NoticeText && notice->Content);
    EXPECT_TRUE(notice->UseShowAnimation && notice->UseCloseAnimation && notice->CloseByTouchBlank);
}

}  // namespace
