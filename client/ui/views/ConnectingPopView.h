#pragma once
// Covers the screen while a server request is under way: a tap-absorbing background at once, its
// text only after Delay seconds (so a short request flashes nothing). While it is up, Escape and
// the heartbeat are held. Its template is "UI/ConnectingView".
#include <vector>

#include "client/ui/views/SingleMessageView.h"

class ConnectingPopView : public SingleMessageView {
    GLIM_COMPONENT(ConnectingPopView)

public:
    static constexpr const char* Path = "UI/ConnectingView";
    static constexpr const char* DefaultName = "ConnectingView";
    static void RegisterTemplate(Platform::Resources& resources);

    ConnectingPopView() = default;
    ConnectingPopView(const ConnectingPopView& o) : SingleMessageView(o), Delay(o.Delay) {}

    float Delay = 0.5f;
    // While set, new connecting views never show their content (a screen with its own progress).
    static inline bool HideContent = false;

    // One more hold on the heartbeat, released when this view closes or goes.
    void HoldBackgroundRequests();
    void OnClosed() override;

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    Platform::Routine ShowContentLater();
    void ReleaseHolds();

    EscapeToken escapeToken_;
    std::vector<EscapeToken> backgroundTokens_;
};
