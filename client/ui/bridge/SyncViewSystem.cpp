/*
 * Connects the data engine to the UI root. The two show calls return a SyncPopView at once and
 * queue a step that creates the view and stores it in that handle, so the handle is empty until
 * the step has run. Routines and timers go directly to the current ViewSystem, and without one
 * they are not started. The constructor attaches the reply queue, while Register separately makes
 * this object the model's view system.
 */
#include "client/ui/bridge/SyncViewSystem.h"

#include "client/ui/bridge/ClientServices.h"
#include "client/ui/bridge/SyncPopView.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/language/Language.h"
#include "client/ui/navigation/NavigationManager.h"
#include "client/ui/views/MessageBox.h"
#include "dataengine/ReplyDispatcher.h"
#include "model/account/ProviderManage.h"
#include "platform/engine/Engine.h"

using namespace Platform;
namespace Model = Zentro::Glimmark::Model;
namespace DataEngine = Zentro::Glimmark::DataEngine;

namespace {

// Wraps the platform's routine handle in the model's interface, so StopCoroutine can get it back
// by a cast.
struct RootRoutine final : Model::IRoutine {
    explicit RootRoutine(RoutineHandle h) : handle(std::move(h)) {}
    RoutineHandle handle;
};

// The box's confirm step: an address outside the game, a place in it, or the retry.
void Confirm(const std::string& path, const std::shared_ptr<Model::IRetryHandler>& handler) {
    // A path takes precedence over the handler: with both given, confirming does not retry. A
    // colon marks an outside address, so "shop/daily" is navigated to inside the game. With
    // neither, confirming does nothing more.
    if (!path.empty()) {
        if (path.find(':') != std::string::npos)
            ClientServices::Instance().OpenUrl(path);
        else
            NavigationManager::Instance().Navigate(path);
    } else if (handler) {
        handler->Retry();
    }
}

}  // namespace

SyncViewSystem::SyncViewSystem(Engine& engine) : engine_(engine) {
    DataEngine::ReplyDispatcher::Attach(&engine.MainThread());
}

SyncViewSystem::~SyncViewSystem() {
    DataEngine::ReplyDispatcher::Detach(&engine_.MainThread());
    // SI() may give null here, and another bridge may have registered since; only this object's
    // own registration is cleared.
    if (Model::ProviderManage* pm = Model::ProviderManage::SI(); pm && pm->ViewSystem() == this)
        pm->ViewSystem(nullptr);
}

void SyncViewSystem::Register() { Model::ProviderManage::SharedInstance()->ViewSystem(this); }

bool SyncViewSystem::SupportCoroutine() { return ViewSystem::Current() != nullptr; }

std::shared_ptr<Model::IPopView> SyncViewSystem::ShowConnectingView() {
    auto handle = std::make_shared<SyncPopView>();
    UIDispatcher::Queue([handle] {
        ViewSystem* root = ViewSystem::Current();
        // The request may have been closed while this step waited, or the root may be absent;
        // either way the handle stays empty.
        if (handle->IsClosed || !root) return;
        handle->PopView = root->ShowConnectingView({});
    });
    return handle;
}

std::shared_ptr<Model::IPopView> SyncViewSystem::ShowMsgView(Model::MessageBoxType msgType, const std::string& msg,
                                                             const std::string& path,
                                                             std::shared_ptr<Model::IRetryHandler> handler) {
    auto handle = std::make_shared<SyncPopView>();
    // Everything is captured by value because the caller has returned by the time this runs.
    UIDispatcher::Queue([handle, msgType, msg, path, handler] {
        ViewSystem* root = ViewSystem::Current();
        // A Close from another thread after this check queues its own step, which runs on the main
        // thread after this one and finds the view stored below.
        if (handle->IsClosed || !root) return;
        // Every type other than mbtOkCancel gets the single-button style, mbtRetry included.
        const MessageBoxStyle style =
            msgType == Model::MessageBoxType::mbtOkCancel ? MessageBoxStyle::OKCancel : MessageBoxStyle::OK;
        PopView* shown = root->ShowMessageBox(msg, style, [path, handler] { Confirm(path, handler); }, nullptr);
        if (msgType == Model::MessageBoxType::mbtRetry)
            if (auto* box = dynamic_cast<MessageBox*>(shown)) {
                if (Text* caption = MessageBox::Caption(box->ConfirmButton.Get()))
                    caption->text(Language::Get("Common.RetryLabel", "重试"));
                // With this off and the close button hidden, a retry box is left with its confirm
                // button as the way on.
                box->CloseByTouchBlank = false;
                if (Button* close = box->CloseButton.Get()) close->GetNode().SetActive(false);
            }
        handle->PopView = shown;
    });
    return handle;
}

std::string SyncViewSystem::GetLanguage(const std::string& key, const std::string& defaultText) {
    return Language::Get(key, defaultText);
}

std::shared_ptr<Model::IRoutine> SyncViewSystem::StartCoroutine(Model::RoutineStep routine) {
    ViewSystem* root = ViewSystem::Current();
    if (!root) return nullptr;
    RoutineHandle h = root->StartRoutine(RoutineStep(std::move(routine)));
    // Null tells the caller that no routine is running, the same answer as without a root.
    if (!h) return nullptr;
    return std::make_shared<RootRoutine>(std::move(h));
}

void SyncViewSystem::StopCoroutine(const std::shared_ptr<Model::IRoutine>& routine) {
    if (!ViewSystem::Current()) return;
    // A null routine or one of another type fails the cast and is ignored.
    if (auto* r = dynamic_cast<RootRoutine*>(routine.get())) r->handle.Stop();
}

void SyncViewSystem::RegisterTimer(int32_t interval, std::any state, std::function<void(const std::any&)> callback) {
    // Without a root the timer is dropped and the callback is never called.
    if (ViewSystem* root = ViewSystem::Current())
        root->TimerSystem().Register(interval, std::move(state), std::move(callback));
}
