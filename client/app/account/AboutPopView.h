#pragma once
// The about view (opened as "AboutView"): the version, the official contacts and the redeem code.
// A tester account's input goes as an operator command instead. Its template is "PopView/AboutView".
#include "client/ui/popview/PopView.h"
#include "platform/media/Resources.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

class AboutPopView : public PopView {
    GLIM_COMPONENT(AboutPopView)

public:
    static constexpr const char* Name = "AboutView";
    static constexpr int32_t TesterGroup = 1;
    static void RegisterTemplate(Platform::Resources& resources);

    Platform::Ref<Platform::Text> VersionText;
    Platform::Ref<Platform::Text> OfficialWebsiteText;
    Platform::Ref<Platform::Text> OfficialMailText;
    Platform::Ref<Platform::Text> OfficialQQText;
    Platform::Ref<Platform::InputField> RedeemCodeInput;
    Platform::Ref<Platform::Button> RedeemButton;
    Platform::Ref<Platform::RectTransform> RedeemPanel;

    void RemapRefs(const Platform::CloneMap& m) override {
        PopView::RemapRefs(m);
        m.Remap(VersionText);
        m.Remap(OfficialWebsiteText);
        m.Remap(OfficialMailText);
        m.Remap(OfficialQQText);
        m.Remap(RedeemCodeInput);
        m.Remap(RedeemButton);
        m.Remap(RedeemPanel);
    }

    void RedeemButtonClick();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};
