#pragma once
// Base of every window over the scene. Its life: made from a template, hidden while OnLoad gets
// its data, handed to the UI root (stacked, show animation), answering Escape and taps on its bare
// background, closed through the root (cancellable, close animation), destroyed. Every step that
// touches it from elsewhere goes through the main-thread queue.
#include <functional>
#include <memory>
#include <string>

#include "client/ui/core/EscapeToken.h"
#include "client/ui/popview/IEscapeHandler.h"
#include "client/ui/popview/TEventArgs.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

class PopView : public Platform::Component, public IEscapeHandler, public Platform::IPointerClickHandler {
    GLIM_COMPONENT(PopView)

public:
    using LoadCompleted = std::function<void(bool)>;

    PopView() = default;
    // A copy takes the template's settings and starts its own life.
    PopView(const PopView& o);

    // --- set per template
    std::string ViewName;
    std::string Group;
    bool UseShowAnimation = true;
    bool UseCloseAnimation = true;
    bool CloseByTouchBlank = true;
    Platform::Ref<Platform::RectTransform> Content;
    bool IsIndependentUpdate = false;
    bool BlockEscape = false;

    void RemapRefs(const Platform::CloneMap& m) override {
        m.Remap(Content);
        m.Remap(canvasGroup_);
    }

    // --- life cycle
    void Show(Platform::Ref<Platform::RectTransform> owner);
    void Close();
    bool isClosed() const { return isClosed_; }
    bool IsLoaded() const { return isLoaded_; }
    // Closed, or on its way out (close animation).
    bool IsClosing() const { return isClosed_ || closing_; }
    // False between the root stacking it with an animation and the animation's end.
    Platform::CanvasGroup& CanvasGroup();
    bool get_IsEnabled() const;
    void set_IsEnabled(bool enabled);
    Platform::RoutineHandle WaitForLoaded();

    Platform::Event<>& Showed() { return events_->showed; }
    Platform::Event<>& Closed() { return events_->closed; }
    Platform::Event<TEventArgs<bool>&>& Closing() { return events_->closing; }

    // --- in slot order
    bool HandleEscape() override;
    void OnPointerClick(Platform::PointerEventData& e) override;
    virtual void OnShowed();
    virtual void OnClosing(TEventArgs<bool>& e);
    virtual void OnClosed();
    virtual void OnLoad(LoadCompleted completed);
    virtual Platform::RoutineHandle WaitForClose();
    virtual bool OnHandleEscape() { return false; }

protected:
    void OnDestroyed() override;

private:
    friend class ViewSystem;
    struct Events {
        Platform::Event<> showed, closed;
        Platform::Event<TEventArgs<bool>&> closing;
    };

    Platform::Ref<Platform::CanvasGroup> canvasGroup_;
    std::unique_ptr<Events> events_ = std::make_unique<Events>();
    bool isClosed_ = false;
    bool isLoaded_ = false;
    // Kept by the root while it closes the view: between the removal from the open list and the
    // end of the close animation, and whether the removal has run.
    bool closing_ = false;
    bool removed_ = false;
    EscapeToken closeToken_;
};
