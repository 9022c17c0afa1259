/*
 * Lays out the registration form and passes what is typed in it to the owning login view. Build
 * makes the fields and binds Submit and Clear to the page. Setup must then supply the view and
 * bind the return button; until it has, Submit and ReturnClick find no owner and do nothing with
 * it.
 */
#include "client/app/login/RegisterPage.h"

#include "client/app/login/LoginPopView.h"
#include "client/app/login/LoginTemplates.h"

using namespace Platform;
using namespace LoginTemplates;

RegisterPage& RegisterPage::Build(Engine& engine, Node& parent, LoginPopView&) {
    Node& node = PageNode(engine, parent, "RegisterPage");
    RegisterPage& page = node.AddComponent<RegisterPage>();
    Title(engine, node, "Account.Register.Title", "注册账号", 56);
    page.UserNameField = Field(engine, node, "UserNameField", "Account.Register.NeedAccount", "请输入账号", 200);
    page.PasswordField1 = Field(engine, node, "PasswordField1", "Account.Register.NeedPassword", "请输入密码", 284,
                                InputField::ContentType::Password);
    page.PasswordField2 = Field(engine, node, "PasswordField2", "Account.Register.PasswordAgain", "请再次输入密码", 368,
                                InputField::ContentType::Password);
    TextButton(engine, node, "SubmitButton", "Account.Register.Submit", "注册", {300, 68}, 470)
        .onClick.AddPersistentListener(page, &RegisterPage::Submit);
    // Clear and return share a line: 190 wide and centred at -105 and 105, they have 20 between
    // them.
    TextButton(engine, node, "ClearButton", "Account.Register.Clear", "清空", {190, 60}, 560, -105)
        .onClick.AddPersistentListener(page, &RegisterPage::Clear);
    page.ReturnButton = TextButton(engine, node, "ReturnButton", "Common.Return", "返回", {190, 60}, 560, 105);
    return page;
}

void RegisterPage::Setup(LoginPopView& view) {
    owner = view;
    if (Button* back = ReturnButton.Get()) {
        // Clearing first keeps a repeated Setup from stacking handlers, which would run
        // ReturnClick several times per tap.
        back->onClick.RemoveAllListeners();
        // The handler holds a Ref rather than a bare pointer, so a click after the page is gone
        // does nothing.
        back->onClick.AddListener([self = Ref<RegisterPage>(this)] {
            if (self.Alive()) self->ReturnClick();
        });
    }
}

// The checks run in order and the first failure ends the attempt: an empty account shows a toast,
// then the two passwords must agree. Register is reached only while the owner exists and is not
// being destroyed.
void RegisterPage::Submit() {
    const std::string account = LoginPopView::TextOf(UserNameField);
    const std::string password = LoginPopView::TextOf(PasswordField1);
    if (account.empty()) {
        LoginPopView::Toast("Account.Register.NeedAccount", "请输入账号");
    } else if (!LoginPopView::PasswordsAgree(password, LoginPopView::TextOf(PasswordField2))) {
        return;
    } else if (LoginPopView* view = owner.Get(); view && !view->IsBeingDestroyed()) {
        view->Register(account, password);
    }
}

void RegisterPage::Clear() {
    // The list copies the Refs, not the fields, so the fields on the page are the ones emptied.
    for (const Ref<InputField>& field : {UserNameField, PasswordField1, PasswordField2})
        if (InputField* f = field.Get()) f->text("");
}

// A view in RegisterMode has no login page to go back to here, so it closes; in the other modes
// the login page is shown again.
void RegisterPage::ReturnClick() {
    LoginPopView* view = owner.Get();
    if (!view || view->IsBeingDestroyed()) return;
    if (view->Mode() == LoginPopView::RegisterMode)
        view->Close();
    else
        view->ShowLoginPage();
}
