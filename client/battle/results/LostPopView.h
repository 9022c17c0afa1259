#pragma once
// The result of every lost battle: tips that lead to where the heroes grow stronger, then the
// ways out, faded in. An arena loss shows no stars, no retry and the arena's own tips. Closed only
// by its buttons. "PopView/LostPopView".
#include "client/ui/popview/PopView.h"
#include "platform/media/Resources.h"
#include "platform/ui/Selectable.h"

class LostPopView : public PopView {
    GLIM_COMPONENT(LostPopView)

public:
    static constexpr const char* Name = "LostPopView";
    static void RegisterTemplate(Platform::Resources& resources);

    LostPopView();
    LostPopView(const LostPopView& o);

    // --- set per template
    Platform::Ref<Platform::CanvasGroup> ButtonContainer;
    Platform::Ref<Platform::RectTransform> StarPanel;
    Platform::Ref<Platform::RectTransform> PVETipRect;
    Platform::Ref<Platform::RectTransform> PVPTipRect;
    Platform::Ref<Platform::Button> RetryButton;

    void RemapRefs(const Platform::CloneMap& m) override;

    void Exit();
    void Replay();
    // The tips: the guide marks what to raise, then the screen that raises it opens.
    void GuideLevelUp();
    void GuideSkillUp();
    void GuideEquipUp();

    void OnShowed() override;

protected:
    void OnFirstFrame() override;
};
