/*
 * Builds the phone and code fields and lets the send button rest after a code was asked for. A tap
 * sends the phone number to the game center, the reply queues its work through UIDispatcher, and
 * there a tween starts to count the seconds down on the button's caption. BuildCodeFields has to
 * run first, since the other methods work on the references it stores. The callbacks hold a Ref to
 * the page and check it, because the page may be gone when they run.
 */
#include "client/app/login/VerifyCodePage.h"

#include "client/app/login/LoginPopView.h"
#include "client/app/login/LoginTemplates.h"
#include "client/ui/core/UIDispatcher.h"
#include "client/ui/language/Language.h"
#include "client/ui/views/MessageBox.h"
#include "dataengine/HttpGameCenter.h"
#include "model/core/Format.h"
#include "platform/tween/Tweens.h"

using namespace Platform;
namespace Model = Zentro::Glimmark::Model;

void VerifyCodePage::BuildCodeFields(Engine& engine, Node& node, float top) {
    using namespace LoginTemplates;
    PhoneText = Field(engine, node, "PhoneText", "Account.Register.NeedPhone", "请输入手机号", top);
    const float codeTop = top + 84;
    InputField& code = Field(engine, node, "VerifyCodeText", "Account.Register.NeedVerifyCode", "请输入验证码", codeTop);
    // Field has already placed the input; this narrows it to 260 and moves it left, so that the
    // send button fits beside it at the same codeTop.
    PlaceFromTop(code.GetNode(), {260, 64}, codeTop, -90);
    VerifyCodeText = code;
    Button& send = TextButton(engine, node, "SendCodeButton", "Account.Register.SendVerifyCode", "发送验证码", {170, 64},
                              codeTop, 135);
    send.onClick.AddPersistentListener(*this, &VerifyCodePage::SendVerifyCode);
    SendCodeButton = send;
}

void VerifyCodePage::SendVerifyCode() {
    const std::string phone = LoginPopView::TextOf(PhoneText);
    if (phone.empty()) {
        LoginPopView::Toast("Account.Register.NeedPhone", "请输入手机号");
        return;
    }
    Zentro::Glimmark::DataEngine::HttpGameCenter().sendCheckCode(phone, [self = Ref<VerifyCodePage>(this)](const auto&) {
        UIDispatcher::Queue([self] {
            if (!self.Alive()) return;
            LoginPopView::Toast("Account.Register.VerifyCodeSent", "验证码已发送，请注意查收");
            self->DisableSendButton(ResendSeconds);
        });
    });
}

void VerifyCodePage::Caption(const std::string& text) {
    if (Text* caption = MessageBox::Caption(SendCodeButton.Get())) caption->text(text);
}

void VerifyCodePage::DisableSendButton(int32_t duration) {
    Button* button = SendCodeButton.Get();
    if (!button) return;
    // A new count replaces one still running.
    Tweens::Kill(TweenId{static_cast<const void*>(this)});
    const Ref<VerifyCodePage> self(this);
    auto done = [self] {
        VerifyCodePage* page = self.Get();
        if (!page) return;
        if (Button* b = page->SendCodeButton.Get()) b->interactable = true;
        page->Caption(Language::Get("Account.Register.SendVerifyCode", "发送验证码"));
    };
    // The old count is already killed here, so a zero or negative duration ends a running rest at
    // once and frees the button.
    if (duration <= 0) {
        done();
        return;
    }
    button->interactable = false;
    auto label = [](int32_t seconds) {
        return Model::Format(Language::Get("Account.Register.SendAfter", "{0}秒后重发"), seconds);
    };
    // Set before the tween is made, because its getter reads the start value from here. With
    // linear ease from 60 to 0 over 60 seconds, one unit lasts one second.
    remaining_ = duration;
    Caption(label(duration));
    // The page is the count's target: it stops without a word once the page is gone.
    Tweens::To<int32_t>([self] { return self ? self->remaining_ : 0; },
                        [self, label](int32_t seconds) {
                            VerifyCodePage* page = self.Get();
                            // The tween can deliver the same whole second on many frames; the
                            // caption is written only when the number changes.
                            if (!page || seconds == page->remaining_) return;
                            page->remaining_ = seconds;
                            page->Caption(label(seconds));
                        },
                        0, duration)
        .SetEase(Ease::Linear)
        .SetUnscaled()
        .SetTarget(*this)
        .SetId(static_cast<const void*>(this))
        .OnComplete(done);
}
