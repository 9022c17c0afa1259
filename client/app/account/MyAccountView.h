#pragma once
// The player card: avatar, nickname, level and experience, VIP level, the music and sound
// switches, share (with its reward before the first share), rate, log out, and the entries to the
// about, rename and avatar views. It follows the player's detail while it lives; every change
// goes through the main-thread queue. Its template is "PopView/MyAccountView".
#include "client/ui/popview/PopView.h"
#include "model/account/UserDetail.h"
#include "model/core/ObjectBase.h"
#include "platform/media/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

class MyAccountView : public PopView {
    GLIM_COMPONENT(MyAccountView)

public:
    static constexpr const char* Name = "MyAccountView";
    static void RegisterTemplate(Platform::Resources& resources);

    MyAccountView() = default;
    // A copy follows no detail of the original's.
    MyAccountView(const MyAccountView& o)
        : PopView(o),
          Head(o.Head),
          NickNameText(o.NickNameText),
          LevelText(o.LevelText),
          ExpText(o.ExpText),
          VIPText(o.VIPText),
          TinyVIPText(o.TinyVIPText),
          ChangeHeadButton(o.ChangeHeadButton),
          ChangeNickNameButton(o.ChangeNickNameButton),
          BGMToggle(o.BGMToggle),
          SoundToggle(o.SoundToggle),
          SupportPanel(o.SupportPanel),
          ShareText(o.ShareText),
          ShareWithRewardPanel(o.ShareWithRewardPanel),
          ShareWithRewardText(o.ShareWithRewardText),
          RateButton(o.RateButton) {}

    Platform::Ref<Platform::Image> Head;
    Platform::Ref<Platform::Text> NickNameText;
    Platform::Ref<Platform::Text> LevelText;
    Platform::Ref<Platform::Text> ExpText;
    Platform::Ref<Platform::Text> VIPText;
    Platform::Ref<Platform::Text> TinyVIPText;
    Platform::Ref<Platform::Button> ChangeHeadButton;
    Platform::Ref<Platform::Button> ChangeNickNameButton;
    // On means muted.
    Platform::Ref<Platform::Toggle> BGMToggle;
    Platform::Ref<Platform::Toggle> SoundToggle;
    Platform::Ref<Platform::RectTransform> SupportPanel;
    Platform::Ref<Platform::RectTransform> ShareText;
    Platform::Ref<Platform::RectTransform> ShareWithRewardPanel;
    Platform::Ref<Platform::Text> ShareWithRewardText;
    Platform::Ref<Platform::RectTransform> RateButton;

    void RemapRefs(const Platform::CloneMap& m) override;

    const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::UserDetail>& account() const { return account_; }

    // --- bound to the buttons
    void ShowAboutView();
    void Exit();
    void ChangeName();
    void ChangeHead();
    void Share();
    // The rate button: nothing to do.
    void Score() {}

    void Account_PropertyChanged(const Zentro::Glimmark::Model::ObjectBase& sender,
                                 const Zentro::Glimmark::Model::ModelPropertyChangedEventArgs& e);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void ShowHead();
    void ShowSharePanel();

    Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::UserDetail> account_;
    Zentro::Glimmark::Model::ObjectBase::PropertyChangedEvent::Scoped accountChanged_;
};
