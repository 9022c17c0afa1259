#pragma once
// The scene-change curtain: two halves close over the screen (Collapsed), and open again on
// ExpandAndClose, after which the curtain closes itself. It runs on real time. Its template,
// "PopView/LoadingView", has no Content and does not close by a tap or Escape.
#include <string>

#include "client/ui/popview/PopView.h"
#include "platform/engine/Event.h"
#include "platform/media/Resources.h"
#include "platform/ui/ParticleSystem.h"

class LoadingView : public PopView {
    GLIM_COMPONENT(LoadingView)

public:
    static constexpr const char* Name = "LoadingView";
    static void RegisterTemplate(Platform::Resources& resources);

    LoadingView() = default;
    LoadingView(const LoadingView& o)
        : PopView(o), TopPart(o.TopPart), BottomPart(o.BottomPart), Dusts(o.Dusts), Sound(o.Sound) {}

    Platform::Ref<Platform::RectTransform> TopPart;
    Platform::Ref<Platform::RectTransform> BottomPart;
    Platform::Ref<Platform::ParticleSystem> Dusts;
    std::string Sound = "SD_LOADING";

    void RemapRefs(const Platform::CloneMap& m) override {
        PopView::RemapRefs(m);
        m.Remap(TopPart);
        m.Remap(BottomPart);
        m.Remap(Dusts);
    }

    Platform::Event<>& Collapsed() { return *collapsed_; }
    bool IsCollapsed() const { return collapsedRaised_; }
    void ExpandAndClose();

    void OnShowed() override;

    static constexpr double MoveSeconds = 0.4;
    static constexpr double DustsAfter = 0.25;
    static constexpr double CollapsedAfterDusts = 0.2;
    static constexpr double ExpandDelay = 0.5;

protected:
    void OnDestroyed() override;

private:
    Platform::Routine Collapse();
    Platform::Routine Expand();

    std::unique_ptr<Platform::Event<>> collapsed_ = std::make_unique<Platform::Event<>>();
    bool collapsedRaised_ = false;
    bool expanding_ = false;
    EscapeToken escapeToken_;
};
