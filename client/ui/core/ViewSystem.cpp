/*
 * Runs the UI root: first-frame start-up, the Escape and heartbeat checks of each frame, and the
 * life of pop views. A ready-made view is copied from its template, filled in and passed to
 * ShowView, which files it in its group, registers it in popViews_ and animates it in. CloseView
 * takes it out of both lists, and Remove ends it once any close animation is over. Forget keeps
 * the lists right for a view destroyed by another way. Two counters, which EscapeToken raises and
 * lowers, hold back Escape handling and the heartbeat.
 */
#include "client/ui/core/ViewSystem.h"

#include <algorithm>

#include "client/ui/bridge/ClientServices.h"
#include "client/ui/core/UIHooks.h"
#include "client/ui/language/LanguagePack.h"
#include "client/ui/navigation/GameScene.h"
#include "client/ui/navigation/NavigationManager.h"
#include "client/ui/navigation/TopBanner.h"
#include "client/ui/pool/PoolManager.h"
#include "client/ui/popview/PopView.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/language/Language.h"
#include "client/ui/views/ConnectingPopView.h"
#include "client/ui/views/LoadingView.h"
#include "client/ui/views/MessageBox.h"
#include "client/ui/views/ToastView.h"
#include "client/ui/views/ToolTip.h"
#include "model/account/IRetryHandler.h"
#include "dataengine/DataManage.h"
#include "dataengine/TimerManager.h"
#include "platform/engine/Engine.h"
#include "platform/media/DeviceInfo.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"

using namespace Platform;
namespace DataEngine = Zentro::Glimmark::DataEngine;

namespace {

// Registers a built-in template only where the path is still free, so one put there earlier stays
// in use.
void RegisterMissing(const char* path, void (*registerTemplate)(Resources&)) {
    Resources& resources = Resources::Instance();
    if (!resources.Contains(path)) registerTemplate(resources);
}

}  // namespace

// Copies only what is set on the root object; the registry, groups, counters and cached prefabs
// start empty in the copy. The groups are held by unique_ptr, so a defaulted copy would not
// compile.
ViewSystem::ViewSystem(const ViewSystem& o)
    : UIDispatcher(o),
      TopBanner(o.TopBanner),
      PopLayer(o.PopLayer),
      TopMostLayer(o.TopMostLayer),
      RootCanvas(o.RootCanvas),
      Channel(o.Channel) {}

// Null when no root is current, and also when the current dispatcher is not a ViewSystem.
ViewSystem* ViewSystem::Current() { return dynamic_cast<ViewSystem*>(UIDispatcher::Current()); }

::TopBanner* ViewSystem::Banner() const {
    Component* c = TopBanner.Get();
    return c && !c->IsBeingDestroyed() ? dynamic_cast<::TopBanner*>(c) : nullptr;
}

void ViewSystem::IsPlayerInfoEnabled(bool enabled) {
    if (enabled == isPlayerInfoEnabled_) return;
    // Remembered even when no banner is set, so the getter gives the last value asked for.
    isPlayerInfoEnabled_ = enabled;
    if (Component* banner = TopBanner.Get()) banner->GetNode().SetActive(enabled);
}

TimerSystem& ViewSystem::TimerSystem() {
    // The timer component is added on first use, so callers get a reference and need no null
    // check.
    if (auto* t = GetNode().GetComponent<Platform::TimerSystem>()) return *t;
    return GetNode().AddComponent<Platform::TimerSystem>();
}

bool ViewSystem::IsHitUI() const { return EventSystem::IsHitUI(); }

void ViewSystem::Navigate(const std::string& uri) { NavigationManager::Instance().Navigate(uri); }

// ---------------------------------------------------------------- start-up, frame, end

void ViewSystem::OnFirstFrame() {
    // A duplicate root has already asked for its own destruction in OnCreate; without this check
    // it could run the start-up steps a second time.
    if (!IsCurrentRoot()) return;
    RegisterMissing(MessageBox::Path, &MessageBox::RegisterTemplate);
    RegisterMissing("PopView/LoadingView", &LoadingView::RegisterTemplate);
    RegisterMissing(ConnectingPopView::Path, &ConnectingPopView::RegisterTemplate);
    RegisterMissing(ToastView::Path, &ToastView::RegisterTemplate);

    Engine& engine = GetEngine();
    // The server clock ticks first in every frame; a hook someone else set stays theirs.
    if (!engine.HasFirstInFrameHook()) {
        engine.SetFirstInFrameHook([] { DataEngine::TimerManager::SharedInstance().DoTimeTick(); });
        // Remembered so that OnRootGone clears only a hook that was set here.
        ownsTimeTick_ = true;
    }

    Input::multiTouchEnabled(false);
    engine.SetTargetFrameRate(60);
    if (EventSystem* events = GetNode().GetComponentInChildren<EventSystem>(true)) {
        events->GetNode().SetActive(true);
        events->SetEnabled(true);
    }
    UIHooks& hooks = UIHooks::Instance();
    if (hooks.SetupDataLoader) hooks.SetupDataLoader(Channel);
    if (hooks.CreateStoryManager) hooks.CreateStoryManager();
    // The interval counts from start-up, not from login, so a player who logs in later than one
    // interval is refreshed at the next check.
    lastHeartbeatMs_ = engine.WallMs();
    if (Platform::Analytics* analytics = ClientServices::Instance().Analytics)
        analytics->Start(ClientServices::AnalyticsKey(),
                         DeviceInfo::Instance().platform == RuntimePlatform::IPhone ? "App Store" : "Android Official");
}

void ViewSystem::OnApplicationPauseCore(bool pause) {
    if (DeviceInfo::Instance().isEditor) return;
    // Falls to 1 frame per second while paused and returns to the 60 set at start-up.
    GetEngine().SetTargetFrameRate(pause ? 1 : 60);
}

void ViewSystem::OnUpdate() {
    // The server clock was ticked in the engine's first-in-frame hook.
    HandleEscapeKey();
    Heartbeat();
}

void ViewSystem::HandleEscapeKey() {
    if (preventEscape_ > 0 || !Input::GetKeyUp(KeyCode::Escape)) return;
    // Walks a copy, because a handler may close views and so change popViews_ during the loop. The
    // newest view is asked first; the first to return true takes the key, and the scene gets it
    // only when no view does.
    const std::vector<Ref<PopView>> views = popViews_;
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
        PopView* view = it->Get();
        if (view && !view->IsBeingDestroyed() && view->HandleEscape()) return;
    }
    if (GameScene* scene = NavigationManager::Instance().ActiveScene()) scene->HandleEscape();
}

void ViewSystem::Heartbeat() {
    DataEngine::DataManage& data = DataEngine::DataManage::Current();
    const std::optional<bool> valid = data.IsAccountValid();
    // An empty optional counts the same as an invalid account. Returning here leaves
    // lastHeartbeatMs_ alone, so time keeps counting during a hold and the refresh can follow as
    // soon as the hold ends.
    if (!valid || !*valid || suspendBackgroundRequest_ > 0) return;
    auto* constants = data.GameConfig();
    const int64_t interval = constants ? constants->HeartBeatInteval() : 0;
    if (interval <= 0) return;
    const int64_t now = GetEngine().WallMs();
    // The interval is in seconds, the clock in milliseconds: with 60, a gap of 60000 still waits
    // and 60001 refreshes. After a gap of several intervals just one refresh goes out, since the
    // mark moves to now.
    if (now - lastHeartbeatMs_ <= interval * 1000) return;
    lastHeartbeatMs_ = now;
    if (auto& refresh = UIHooks::Instance().RefreshUserDetail) refresh();
}

void ViewSystem::OnRootGone() {
    Engine& engine = GetEngine();
    if (ownsTimeTick_) engine.SetFirstInFrameHook(nullptr);
    ownsTimeTick_ = false;
    // Static state outlives this component; a root created later in the process would otherwise
    // start with what this one left behind.
    NavigationManager::Reset();
    PoolManager::Reset();
    LanguagePack::Reset();
    ConnectingPopView::HideContent = false;
    ResourceLoader::UnloadAllAssetBundle();
}

// ---------------------------------------------------------------- pop-view registry

std::vector<PopView*> ViewSystem::OpenViews() const {
    std::vector<PopView*> out;
    for (const Ref<PopView>& r : popViews_)
        if (PopView* v = r.Get(); v && !v->IsBeingDestroyed()) out.push_back(v);
    return out;
}

// Gives the oldest open match. A view in its close animation has already left the registry, so it
// is not found and a new one of the same name can open meanwhile.
PopView* ViewSystem::FindPopView(const std::string& viewName) const {
    for (PopView* v : OpenViews())
        if (v->ViewName == viewName) return v;
    return nullptr;
}

PopViewGroup* ViewSystem::FindGroup(const std::string& groupName) const {
    for (const auto& g : groups_)
        if (g->GroupName == groupName) return g.get();
    return nullptr;
}

PopView* ViewSystem::ActivePopView(const std::string& name) {
    if (name.empty()) return nullptr;
    PopView* view = FindPopView(name);
    // Raises the view among its siblings only; its place in popViews_, and so in the Escape order,
    // stays the same.
    if (view) view->GetNode().SetAsLastSibling();
    return view;
}

PopView* ViewSystem::ShowView(const std::string& popViewName, Ref<RectTransform> owner) {
    PopView* prefab = ResourceLoader::Load<PopView>("PopView/" + popViewName);
    if (!prefab) return nullptr;
    // The template's own name is checked before copying, so no instance is made when that view is
    // open. The open one is returned where it stands: it is not raised, and `owner` goes unused.
    if (!prefab->ViewName.empty())
        if (PopView* open = FindPopView(prefab->ViewName)) return open;
    Node& copy = GetEngine().Instantiate(prefab->GetNode());
    PopView* view = copy.GetComponent<PopView>();
    view->Show(owner);
    return view;
}

PopView* ViewSystem::ShowView(PopView* view, Ref<RectTransform> owner) {
    if (!view) return nullptr;
    // Here the instance already exists, so if another open view has its name, the new one is
    // destroyed and the open one raised. Callers must go on with the returned pointer, not the one
    // they passed in. Views without a name skip this and can be open several times.
    if (!view->ViewName.empty())
        if (PopView* open = FindPopView(view->ViewName); open && open != view) {
            open->GetNode().SetAsLastSibling();
            GetEngine().Destroy(view->GetNode());
            return open;
        }
    if (!view->Group.empty()) {
        if (PopViewGroup* group = FindGroup(view->Group)) {
            // Erased first so that a view shown again is listed once, as the newest;
            // ReactivateNewest relies on that order. With A and B in the group, showing C gives A,
            // B, C and switches A and B off.
            std::erase(group->PopViews, Ref<PopView>(view));
            group->PopViews.push_back(view);
            for (const Ref<PopView>& member : group->PopViews)
                if (PopView* m = member.Get(); m && m != view) m->GetNode().SetActive(false);
        } else {
            auto fresh = std::make_unique<PopViewGroup>();
            fresh->GroupName = view->Group;
            fresh->PopViews.push_back(view);
            groups_.push_back(std::move(fresh));
        }
    }
    // An owner that is null or gone falls back to PopLayer, and without that the view gets no
    // parent.
    RectTransform* parent = owner.Get() ? owner.Get() : PopLayer.Get();
    Node& node = view->GetNode();
    if (parent && node.Parent() == &parent->GetNode())
        node.SetAsLastSibling();
    else
        RectTransform::Of(node).SetParent(parent ? &parent->GetNode() : nullptr, false);
    node.SetLocalScale({1, 1, 1});
    RectTransform::Of(node).Stretch();
    // Registered before the animation, so Escape and lookups by name already reach the view while
    // it scales in.
    popViews_.push_back(view);
    ShowAnimation(*view);
    return view;
}

// Without an animation OnShowed runs at once, inside ShowView. Otherwise the view stays disabled
// until the 0.25 second scale ends, and OnShowed runs then.
void ViewSystem::ShowAnimation(PopView& view) {
    RectTransform* content = view.Content.Get();
    if (!view.UseShowAnimation || !content) {
        view.OnShowed();
        return;
    }
    view.set_IsEnabled(false);
    if (Image* image = view.GetNode().GetComponent<Image>()) {
        // The image's own alpha is saved as the goal of the fade before it is zeroed: an image at
        // 0.6 goes from 0 to 0.6, not to 1.
        const float alpha = image->color.a;
        image->color.a = 0;
        Tweens::Alpha([image] { return image->color; }, [image](Color c) { image->color = c; }, alpha, 0.3)
            .SetTarget(view.GetNode())
            .SetUnscaled(view.IsIndependentUpdate);
    }
    content->GetNode().SetLocalScale({0, 0, 1});
    // The view can be destroyed while the tween runs, so the completion step holds a Ref and
    // checks it again.
    const Ref<PopView> ref(view);
    Tweens::Scale(content->GetNode(), {1, 1, 1}, 0.25)
        .SetEase(Ease::OutBack)
        .SetUnscaled(view.IsIndependentUpdate)
        .OnComplete([ref] {
            if (PopView* v = ref.Get(); v && !v->IsBeingDestroyed()) {
                v->set_IsEnabled(true);
                v->OnShowed();
            }
        });
}

void ViewSystem::CloseView(PopView* popView) {
    if (!popView) return;
    // A view outside the registry is already closing or was never shown, so a second close during
    // the animation does nothing.
    auto it = std::find(popViews_.begin(), popViews_.end(), Ref<PopView>(popView));
    if (it == popViews_.end()) return;
    TEventArgs<bool> e(false);
    popView->OnClosing(e);
    // A handler that sets Data to true refuses the close. Nothing has been changed at this point,
    // so the view simply stays registered.
    if (e.Data) return;
    // Leaves the registry before any animation starts. The group's previous member stays hidden
    // until Remove, when this view has finished closing.
    std::erase(popViews_, Ref<PopView>(popView));
    if (!popView->Group.empty())
        if (PopViewGroup* group = FindGroup(popView->Group)) std::erase(group->PopViews, Ref<PopView>(popView));
    popView->closing_ = true;
    RectTransform* content = popView->Content.Get();
    if (!popView->UseCloseAnimation || !content) {
        Remove(*popView);
        return;
    }
    // Blocks Escape during the 0.15 second close animation, so the key cannot act on the view or
    // scene underneath.
    popView->closeToken_ = EscapeToken(this, EscapeToken::Kind::Escape);
    popView->set_IsEnabled(false);
    if (Image* image = popView->GetNode().GetComponent<Image>())
        Tweens::Alpha([image] { return image->color; }, [image](Color c) { image->color = c; }, 0, 0.2)
            .SetTarget(popView->GetNode())
            .SetUnscaled(popView->IsIndependentUpdate);
    const Ref<PopView> ref(popView);
    Tweens::Scale(content->GetNode(), {0, 0, 1}, 0.15)
        .SetUnscaled(popView->IsIndependentUpdate)
        .OnComplete([this, ref] {
            if (PopView* v = ref.Get(); v && !v->IsBeingDestroyed()) {
                Remove(*v);
                v->closeToken_.Release();
            }
        });
}

void ViewSystem::Remove(PopView& view) {
    if (view.removed_) return;
    // Set before the node is destroyed, so that Forget does not reactivate a group member a second
    // time.
    view.removed_ = true;
    if (!view.Group.empty())
        if (PopViewGroup* group = FindGroup(view.Group)) {
            std::erase(group->PopViews, Ref<PopView>(view));
            // The group's next view is active again by the time OnClosed runs.
            ReactivateNewest(*group);
        }
    view.OnClosed();
    GetEngine().Destroy(view.GetNode());
}

void ViewSystem::Forget(PopView& view) {
    const Ref<PopView> ref(view);
    const bool wasOpen = std::find(popViews_.begin(), popViews_.end(), ref) != popViews_.end();
    std::erase(popViews_, ref);
    if (view.Group.empty()) return;
    PopViewGroup* group = FindGroup(view.Group);
    if (!group) return;
    std::erase(group->PopViews, ref);
    // Gone without the removal step: open, or in its close animation.
    if ((wasOpen || view.closing_) && !view.removed_) ReactivateNewest(*group);
}

void ViewSystem::ReactivateNewest(PopViewGroup& group) {
    // Dead entries go first, because back() is used below without a null check. A group left empty
    // stays in groups_ and is found again by its name.
    std::erase_if(group.PopViews, [](const Ref<PopView>& r) { return !r.Alive(); });
    if (!group.PopViews.empty()) group.PopViews.back()->GetNode().SetActive(true);
}

void ViewSystem::CloseAll(bool canCloseByBlank) {
    // A copy, since CloseView erases from popViews_ while this loop runs.
    const std::vector<Ref<PopView>> views = popViews_;
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
        PopView* view = it->Get();
        if (!view || view->IsBeingDestroyed() || view->isClosed()) continue;
        // Closing a newer view may have closed this one as well, so each entry is looked up again
        // in the live registry.
        if (std::find(popViews_.begin(), popViews_.end(), *it) == popViews_.end()) continue;
        // With the flag set, views that do not allow a blank tap stay open. Without it every
        // remaining view is tried, though OnClosing can still refuse.
        if (canCloseByBlank && !view->CloseByTouchBlank) continue;
        CloseView(view);
    }
}

// ---------------------------------------------------------------- ready-made views

MessageBox* ViewSystem::MessageBoxPrefab() {
    // Kept after the first successful load; after a failed one the next call tries again.
    if (!messageBoxPrefab_) messageBoxPrefab_ = ResourceLoader::Load<MessageBox>(MessageBox::Path);
    return messageBoxPrefab_.Get();
}

PopView* ViewSystem::ShowMessageBox(const std::string& text, MessageBoxStyle style,
                                    std::function<void()> confirmHandler, std::function<void()> cancelHandler) {
    MessageBox* prefab = MessageBoxPrefab();
    if (!prefab) return nullptr;
    MessageBox* box = GetEngine().Instantiate(prefab->GetNode()).GetComponent<MessageBox>();
    if (Text* t = box->MessageText.Get()) t->text(text);
    box->Style(style);
    const Ref<MessageBox> ref(box);
    // The handler runs before the close and may itself destroy the box, so the listener holds a
    // Ref and checks it afterwards. A button that is not set is skipped.
    auto wire = [ref](const Ref<Button>& button, std::function<void()> handler) {
        if (Button* b = button.Get())
            b->onClick.AddListener([ref, handler] {
                if (handler) handler();
                if (MessageBox* m = ref.Get()) m->Close();
            });
    };
    wire(box->ConfirmButton, std::move(confirmHandler));
    wire(box->CancelButton, cancelHandler);
    wire(box->CloseButton, cancelHandler);
    box->isLoaded_ = true;
    return ShowView(box, {});
}

PopView* ViewSystem::ShowErrorView(const std::string& message) {
    return ShowMessageBox(message, MessageBoxStyle::OK, nullptr, nullptr);
}

PopView* ViewSystem::ShowRetryView(std::shared_ptr<Zentro::Glimmark::Model::IRetryHandler> handler) {
    PopView* shown = ShowMessageBox(Language::Get("ConnectFail", "连接失败，请重试"), MessageBoxStyle::OK,
                                    [handler] {
                                        if (handler) handler->Retry();
                                    },
                                    nullptr);
    // A missing template gives null; the cast then fails and the null is passed on.
    auto* box = dynamic_cast<MessageBox*>(shown);
    if (!box) return shown;
    box->CloseByTouchBlank = false;
    if (Button* close = box->CloseButton.Get()) close->GetNode().SetActive(false);
    if (Text* caption = MessageBox::Caption(box->ConfirmButton.Get())) caption->text(Language::Get("RetryLabel", "重试"));
    return box;
}

ConnectingPopView* ViewSystem::ConnectingPrefab() {
    if (!connectingPrefab_) connectingPrefab_ = ResourceLoader::Load<ConnectingPopView>(ConnectingPopView::Path);
    return connectingPrefab_.Get();
}

PopView* ViewSystem::ShowConnectingView(const std::string& message) {
    ConnectingPopView* prefab = ConnectingPrefab();
    if (!prefab) return nullptr;
    auto* view = GetEngine().Instantiate(prefab->GetNode()).GetComponent<ConnectingPopView>();
    view->Setup(message.empty() ? Language::Get("Common.Connecting.Label", "正在连接，请稍候...") : message);
    view->isLoaded_ = true;
    PopView* shown = ShowView(view, {});
    // The hold goes on the view ShowView returned, not on the new copy, which is destroyed when a
    // view of the same name is already open.
    if (auto* connecting = dynamic_cast<ConnectingPopView*>(shown)) connecting->HoldBackgroundRequests();
    return shown;
}

ToastView* ViewSystem::ToastPrefab() {
    if (!toastPrefab_) toastPrefab_ = ResourceLoader::Load<ToastView>(ToastView::Path);
    return toastPrefab_.Get();
}

ToastView* ViewSystem::Toast(const std::string& message) {
    ToastView* prefab = ToastPrefab();
    if (!prefab) return nullptr;
    auto* toast = GetEngine().Instantiate(prefab->GetNode()).GetComponent<ToastView>();
    toast->Setup(message);
    toast->isLoaded_ = true;
    // A toast sits in TopMostLayer but is still registered in popViews_, so Escape and CloseAll
    // visit it too.
    return dynamic_cast<ToastView*>(ShowView(toast, TopMostLayer));
}

// ---------------------------------------------------------------- tooltips

ToolTip* ViewSystem::ShowToolTip(const std::string& tooltipPrefab, Ref<RectTransform> host, ToolTipPosition position) {
    ToolTip* prefab = ResourceLoader::Load<ToolTip>("ToolTips/" + tooltipPrefab);
    if (!prefab) return nullptr;
    auto* tip = GetEngine().Instantiate(prefab->GetNode()).GetComponent<ToolTip>();
    tip->Show(host, position);
    return tip;
}

// Tooltips are not entered in popViews_, so neither CloseAll nor the Escape loop reaches them;
// Close(ToolTip*) destroys them.
void ViewSystem::ShowToolTip(ToolTip* tooltip, Ref<RectTransform> host, ToolTipPosition position) {
    if (!tooltip) return;
    Node& node = tooltip->GetNode();
    RectTransform* layer = PopLayer.Get();
    if (layer && node.Parent() == &layer->GetNode())
        node.SetAsLastSibling();
    else
        RectTransform::Of(node).SetParent(layer ? &layer->GetNode() : nullptr, false);
    node.SetLocalScale({1, 1, 1});
    ReplaceToolTip(tooltip, host, position);
    Tweens::PunchScale(node, {0.05f, 0.05f, 0}, 0.4, 10, 1).SetUnscaled();
}

// Works in screen pixels: the host's position is projected, shifted to the chosen side, clamped
// and turned back into a world position. Without a host the tooltip stays where it is.
void ViewSystem::ReplaceToolTip(ToolTip* tooltip, Ref<RectTransform> host, ToolTipPosition position) {
    RectTransform* hostRect = host.Get();
    if (!tooltip || !hostRect) return;
    // The active scene's camera; without one the screen's default view.
    const Camera* camera = nullptr;
    if (GameScene* scene = NavigationManager::Instance().ActiveScene()) camera = scene->UICamera.Get();
    const CameraView view = camera ? camera->View() : Canvas::DefaultView();
    const Vec3 hostWorld = hostRect->position();
    Vec3 p = view.WorldToScreen(hostWorld);

    const Canvas* canvas = Canvas::Of(hostRect->GetNode());
    const Vec2 canvasSize = canvas ? canvas->CanvasSize() : Vec2{};
    // Without a usable canvas size there is no scale to compute, so the tooltip goes right onto
    // the host, unshifted and unclamped.
    if (canvasSize.x > 0 && canvasSize.y > 0) {
        const float screenW = view.screen.x, screenH = view.screen.y;
        const float sx = screenW / canvasSize.x, sy = screenH / canvasSize.y;
        const Vec2 hs = hostRect->Size();
        const Vec2 ts = RectTransform::Of(tooltip->GetNode()).Size();
        switch (position) {
            // Sizes are in canvas units and get scaled, while the gap of 10 is in pixels. With sy
            // 2, a host 100 high and a tooltip 60 high, the shift is 2 * 160 / 2 + 10 = 170, which
            // treats both positions as centres.
            case ToolTipPosition::Top: p.y += sy * (hs.y + ts.y) / 2 + 10; break;
            case ToolTipPosition::Right: p.x += sx * (hs.x + ts.x) / 2 + 10; break;
            case ToolTipPosition::Bottom: p.y -= sy * (hs.y + ts.y) / 2 + 10; break;
            case ToolTipPosition::None: break;
        }
        const float halfW = sx * ts.x / 2, halfH = sy * ts.y / 2;
        // On a screen 1920 wide with halfW 150, x 1850 becomes 1770. For a tooltip larger than the
        // screen the later test wins: the right and bottom edges are kept and the left and top run
        // over.
        if (p.x - halfW < 0) p.x = halfW;
        if (p.x + halfW > screenW) p.x = screenW - halfW;
        if (p.y + halfH > screenH) p.y = screenH - halfH;
        if (p.y - halfH < 0) p.y = halfH;
    }
    Vec3 world = view.ScreenToWorld({p.x, p.y});
    // The screen point carries no depth, so the host's z is put back to keep the tooltip in the
    // host's plane.
    world.z = hostWorld.z;
    tooltip->GetNode().SetPosition(world);
}

void ViewSystem::Close(ToolTip* tooltip) {
    if (tooltip && !tooltip->IsBeingDestroyed()) GetEngine().Destroy(tooltip->GetNode());
}
