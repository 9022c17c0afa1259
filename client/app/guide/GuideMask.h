#pragma once
// The guide's full-screen overlay: dark everywhere but one control, which an invisible copy above
// the mask stands in for, so that only that control takes the tap. A pulsing ring and a bobbing hand
// point at it; the copy follows the control every frame. At most one is open ("GuideMask", on the UI
// root's top-most layer).
#include <memory>

#include "client/ui/popview/PopView.h"
#include "platform/engine/Event.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "platform/media/Resources.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

class GuideMask : public PopView {
    GLIM_COMPONENT(GuideMask)

public:
    static constexpr const char* Name = "GuideMask";
    static void RegisterTemplate(Platform::Resources& resources);

    GuideMask() = default;
    // A copy takes the template's settings, with no listeners of its own yet.
    GuideMask(const GuideMask& o);

    // Opens the mask if need be, closes it after the tap, and points it at the control.
    static GuideMask* Hightlight(Platform::Node& control);
    // The open mask, opened on the top-most layer when there is none; null without a UI root.
    static GuideMask* CreateInstanceIfNeed();
    static GuideMask* Current();

    // --- set per template
    // The ring; its parent groups ring and hand.
    Platform::Ref<Platform::Image> Circle;
    Platform::Ref<Platform::RectTransform> Hand;
    bool AutoClose = false;

    void RemapRefs(const Platform::CloneMap& m) override {
        PopView::RemapRefs(m);
        m.Remap(Circle);
        m.Remap(Hand);
        m.Remap(sourceVisual);
        m.Remap(copiedVisual);
    }

    // Replaces the copy (the hand stays) with one of `control` that takes its tap.
    void Focus(Platform::Node& control);
    // Destroys the copy; hides the ring and hand too when `hideHand`.
    void RemoveHighlightVisual(bool hideHand);
    // The ring and hand at a world position.
    void ShowHand(Platform::Vec3 worldPosition);
    // Hidden without closing, while something else is shown over the guide.
    void Suspend();
    void Resume();

    Platform::Node* SourceVisual() const { return sourceVisual.Get(); }
    Platform::Node* CopiedVisual() const { return copiedVisual.Get(); }

    // Sender: the mask. Raised when the highlighted control was tapped.
    Platform::Event<GuideMask&>& Click() { return *click_; }

    void OnClosed() override;
    virtual void OnClick();

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void HighlightVisualClicked();
    void HighlightVisualToggled(bool isOn);
    void AfterHighlightTap();
    void FollowSource();

    Platform::Ref<Platform::Node> sourceVisual;
    Platform::Ref<Platform::Node> copiedVisual;
    std::unique_ptr<Platform::Event<GuideMask&>> click_ = std::make_unique<Platform::Event<GuideMask&>>();
    Platform::Tween ringPulse_, handBob_;
};
