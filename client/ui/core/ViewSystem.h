#pragma once
// The UI root proper: the pop-up and top-most layers, the registry of open pop views and their
// groups, the routing of the Escape key, the heartbeat, the start-up steps and the frame rate.
// One lives for the whole run on a node kept across scene loads; ViewSystem::Current reaches it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/ui/core/ChannelCode.h"
#include "client/ui/core/UIDispatcher.h"
#include "client/ui/popview/PopViewGroup.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TimerSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

class ConnectingPopView;
class ISoundSeam;
class MessageBox;
enum class MessageBoxStyle;
class PopView;
class ToastView;
class ToolTip;
enum class ToolTipPosition;
class TopBanner;

namespace Zentro::Glimmark::Model {
class IRetryHandler;
}

class ViewSystem : public UIDispatcher {
    GLIM_COMPONENT(ViewSystem)

public:
    ViewSystem() = default;
    ViewSystem(const ViewSystem& o);

    // --- set on the root object
    // The component that implements TopBanner (the player-information banner), or none.
    Platform::Ref<Platform::Component> TopBanner;
    Platform::Ref<Platform::RectTransform> PopLayer;
    Platform::Ref<Platform::RectTransform> TopMostLayer;
    // The canvas the layers are drawn in; each scene gives it its camera.
    Platform::Ref<Platform::Canvas> RootCanvas;
    ChannelCode Channel = ChannelCode::DEV;

    void RemapRefs(const Platform::CloneMap& m) override {
        m.Remap(TopBanner);
        m.Remap(PopLayer);
        m.Remap(TopMostLayer);
        m.Remap(RootCanvas);
    }

    static ViewSystem* Current();

    // The banner as its interface; none when unset or gone (counts as hidden).
    ::TopBanner* Banner() const;
    bool IsPlayerInfoEnabled() const { return isPlayerInfoEnabled_; }
    void IsPlayerInfoEnabled(bool enabled);
    bool PreventPopLevelUp() const { return preventPopLevelUp_; }
    void PreventPopLevelUp(bool prevent) { preventPopLevelUp_ = prevent; }
    // The root object, which carries the share bridge and the other root components.
    Platform::Node& RootNode() const { return GetNode(); }
    Platform::TimerSystem& TimerSystem();
    // The sound system on the root sets itself here; null plays nothing.
    ISoundSeam* Sound() const { return sound_; }
    void Sound(ISoundSeam* sound) { sound_ = sound; }

    bool IsHitUI() const;
    void Navigate(const std::string& uri);

    void SuspendEscape() { ++preventEscape_; }
    void ResumeEscape() { --preventEscape_; }
    int32_t preventEscape() const { return preventEscape_; }
    void SuspendBackgroundRequest() { ++suspendBackgroundRequest_; }
    void ResumeBackgroundRequest() { --suspendBackgroundRequest_; }
    int32_t suspendBackgroundRequest() const { return suspendBackgroundRequest_; }
    int64_t lastHeartbeat() const { return lastHeartbeatMs_; }

    // --- pop-view registry
    // The template "PopView/{name}" copied and started; the open one of its ViewName instead;
    // null without a template. The copy is returned before it is shown.
    PopView* ShowView(const std::string& popViewName, Platform::Ref<Platform::RectTransform> owner = {});
    PopView* ShowView(PopView* view, Platform::Ref<Platform::RectTransform> owner = {});
    void CloseView(PopView* popView);
    void CloseAll(bool canCloseByBlank);
    PopView* FindPopView(const std::string& viewName) const;
    PopViewGroup* FindGroup(const std::string& groupName) const;
    PopView* ActivePopView(const std::string& name);
    // The open views, oldest first (gone ones left out).
    std::vector<PopView*> OpenViews() const;

    // --- ready-made views
    MessageBox* MessageBoxPrefab();
    // Stacked at once. Confirm runs `confirmHandler`, cancel and close run `cancelHandler`; each
    // then closes the box.
    PopView* ShowMessageBox(const std::string& text, MessageBoxStyle style, std::function<void()> confirmHandler,
                            std::function<void()> cancelHandler);
    PopView* ShowErrorView(const std::string& message);
    // One button that retries the failed request; neither a blank tap nor a close button.
    PopView* ShowRetryView(std::shared_ptr<Zentro::Glimmark::Model::IRetryHandler> handler);
    // Empty: the default connecting text. The heartbeat is held until the view returned closes
    // (once per call, also when an open one is returned).
    PopView* ShowConnectingView(const std::string& message);
    ConnectingPopView* ConnectingPrefab();
    ToastView* Toast(const std::string& message);
    ToastView* ToastPrefab();

    // --- tooltips
    // The template "ToolTips/{name}" copied and shown beside `host`; null without a template.
    ToolTip* ShowToolTip(const std::string& tooltipPrefab, Platform::Ref<Platform::RectTransform> host,
                         ToolTipPosition position);
    void ShowToolTip(ToolTip* tooltip, Platform::Ref<Platform::RectTransform> host, ToolTipPosition position);
    // Beside the host on the side asked for, kept on screen.
    void ReplaceToolTip(ToolTip* tooltip, Platform::Ref<Platform::RectTransform> host, ToolTipPosition position);
    void Close(ToolTip* tooltip);

protected:
    void OnFirstFrame() override;
    void OnApplicationPauseCore(bool pause) override;
    void OnUpdate() override;
    void OnRootGone() override;

private:
    friend class PopView;
    void ShowAnimation(PopView& view);
    void Remove(PopView& view);
    // The destroy hook of a view that the root still knew.
    void Forget(PopView& view);
    void ReactivateNewest(PopViewGroup& group);
    void HandleEscapeKey();
    void Heartbeat();

    std::vector<std::unique_ptr<PopViewGroup>> groups_;
    std::vector<Platform::Ref<PopView>> popViews_;
    bool isPlayerInfoEnabled_ = true;
    bool preventPopLevelUp_ = false;
    int32_t preventEscape_ = 0;
    int32_t suspendBackgroundRequest_ = 0;
    int64_t lastHeartbeatMs_ = 0;
    bool ownsTimeTick_ = false;
    ISoundSeam* sound_ = nullptr;
    Platform::Ref<MessageBox> messageBoxPrefab_;
    Platform::Ref<ConnectingPopView> connectingPrefab_;
    Platform::Ref<ToastView> toastPrefab_;
};
