/*
 * Keeps a View record for each connecting view and message box, and hosts routines and timers on
 * one engine node. The record is shared by the lists in Shared, by the Handle returned to the
 * caller and by the job that marks it shown. That job waits in the main-thread queue until
 * ViewRootHost drains it, so a new view is recorded at once but counts as shown only after a frame
 * has run. The engine must outlive this object, because the destructor still uses it.
 */
#include "dataengine/testing/HeadlessViewSystem.h"

#include "dataengine/ReplyDispatcher.h"
#include "model/account/ProviderManage.h"
#include "platform/engine/TimerSystem.h"

namespace Zentro::Glimmark::DataEngine::Testing {

namespace {

// Plays the UI dispatcher: runs the main-thread queue once per frame, and hosts the routines.
class ViewRootHost final : public Platform::Component {
    GLIM_COMPONENT(ViewRootHost)

protected:
    void OnFrame() override { GetEngine().MainThread().Drain(); }
};

// Carries the engine's handle through the model's IRoutine interface, so that StopCoroutine can
// get it back with a cast.
class RoutineRef final : public Model::IRoutine {
public:
    explicit RoutineRef(Platform::RoutineHandle h) : handle(std::move(h)) {}
    Platform::RoutineHandle handle;
};

}  // namespace

// Held by the system and by each Handle, so a handle can still lock the mutex and close its view
// after the system is destroyed. The mutex guards both lists and the changing state of the views
// in them.
struct HeadlessViewSystem::Shared {
    std::mutex mutex;
    std::vector<std::shared_ptr<View>> connecting;
    std::vector<std::shared_ptr<View>> boxes;
};

class HeadlessViewSystem::Handle final : public Model::IPopView {
public:
    Handle(std::shared_ptr<Shared> shared, std::shared_ptr<View> view)
        : shared_(std::move(shared)), view_(std::move(view)) {}

    void Close() override {
        std::lock_guard lock(shared_->mutex);
        // Counts repeated calls too, so closing twice gives 2. Confirm and TapBeside set closed
        // without touching this count.
        ++view_->closeCalls;
        view_->closed = true;
    }
    void SetConfirmText(const std::string& text) override {
        std::lock_guard lock(shared_->mutex);
        view_->confirmText = text;
    }
    void SetCancelText(const std::string&) override {}

private:
    std::shared_ptr<Shared> shared_;
    std::shared_ptr<View> view_;
};

HeadlessViewSystem::HeadlessViewSystem(Platform::Engine& engine)
    : engine_(engine), shared_(std::make_shared<Shared>()) {
    Platform::Node& root = engine.CreateNode("UIRoot");
    // StartCoroutine and RegisterTimer look these two components up on the root and use them
    // without a null check, so both must be added here.
    root.AddComponent<ViewRootHost>();
    root.AddComponent<Platform::TimerSystem>();
    engine.KeepAcrossLoads(root);
    root_ = Platform::Ref<Platform::Node>(root);
    ReplyDispatcher::Attach(&engine.MainThread());
}

HeadlessViewSystem::~HeadlessViewSystem() {
    ReplyDispatcher::Detach(&engine_.MainThread());
    // Clears the bridge only while it still points here, so destroying an older system does not
    // unregister one that replaced it.
    if (Model::ProviderManage* pm = Model::ProviderManage::SI(); pm && pm->ViewSystem() == this)
        pm->ViewSystem(nullptr);
}

void HeadlessViewSystem::Register() { Model::ProviderManage::SharedInstance()->ViewSystem(this); }

void HeadlessViewSystem::DestroyRoot() {
    if (Platform::Node* root = root_.Get()) engine_.Destroy(*root);
}

bool HeadlessViewSystem::SupportCoroutine() { return root_.Alive(); }

std::shared_ptr<Model::IPopView> HeadlessViewSystem::Open(std::shared_ptr<View> view) {
    auto handle = std::make_shared<Handle>(shared_, view);
    // The job holds Shared weakly: if the system and all its handles are gone before the queue
    // runs, it does nothing.
    std::weak_ptr<Shared> weak = shared_;
    engine_.MainThread().Queue([weak, view] {
        auto shared = weak.lock();
        if (!shared) return;
        std::lock_guard lock(shared->mutex);
        if (!view->closed) view->shown = true;  // a handle closed before its view showed keeps it hidden
    });
    return handle;
}

std::shared_ptr<Model::IPopView> HeadlessViewSystem::ShowConnectingView() {
    auto view = std::make_shared<View>();
    view->isConnecting = true;
    {
        // The lock ends before Open, whose queued job takes the same mutex.
        std::lock_guard lock(shared_->mutex);
        shared_->connecting.push_back(view);
    }
    return Open(view);
}

std::shared_ptr<Model::IPopView> HeadlessViewSystem::ShowMsgView(Model::MessageBoxType msgType, const std::string& msg,
                                                                 const std::string& path,
                                                                 std::shared_ptr<Model::IRetryHandler> handler) {
    auto view = std::make_shared<View>();
    // Keeps the requested type, so a retry box can still be told from a plain one although both
    // get boxKind mbtSure.
    view->msgType = static_cast<int32_t>(msgType);
    view->boxKind = msgType == Model::MessageBoxType::mbtOkCancel ? Model::MessageBoxType::mbtOkCancel
                                                                  : Model::MessageBoxType::mbtSure;
    view->msg = msg;
    view->path = path;
    view->handler = std::move(handler);
    if (msgType == Model::MessageBoxType::mbtRetry) {
        view->confirmText = GetLanguage("Common.RetryLabel", "重试");
        view->closeButtonHidden = true;
        view->closesOnTapBeside = false;
    }
    {
        std::lock_guard lock(shared_->mutex);
        shared_->boxes.push_back(view);
    }
    return Open(view);
}

std::string HeadlessViewSystem::GetLanguage(const std::string&, const std::string& defaultText) { return defaultText; }

std::shared_ptr<Model::IRoutine> HeadlessViewSystem::StartCoroutine(Model::RoutineStep routine) {
    Platform::Node* root = root_.Get();
    // With no live root there is no host to step the routine, so the caller gets null and the
    // routine never runs.
    if (!root || !root_.Alive()) return nullptr;
    Platform::RoutineHandle h = root->GetComponent<ViewRootHost>()->StartRoutine(std::move(routine));
    if (!h) return nullptr;
    return std::make_shared<RoutineRef>(std::move(h));
}

void HeadlessViewSystem::StopCoroutine(const std::shared_ptr<Model::IRoutine>& routine) {
    // A null pointer or another kind of IRoutine makes the cast yield null, and the call does
    // nothing.
    if (auto* r = dynamic_cast<RoutineRef*>(routine.get())) r->handle.Stop();
}

void HeadlessViewSystem::RegisterTimer(int32_t interval, std::any state,
                                       std::function<void(const std::any&)> callback) {
    Platform::Node* root = root_.Get();
    // Once the root is gone the callback is dropped without notice and never runs.
    if (!root || !root_.Alive()) return;
    root->GetComponent<Platform::TimerSystem>()->Register(interval, std::move(state), std::move(callback));
}

std::vector<std::shared_ptr<HeadlessViewSystem::View>> HeadlessViewSystem::ConnectingViews() const {
    std::lock_guard lock(shared_->mutex);
    // Copies the list but not the views: a later close shows up in the records a test already
    // holds.
    return shared_->connecting;
}

std::vector<std::shared_ptr<HeadlessViewSystem::View>> HeadlessViewSystem::Boxes() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->boxes;
}

int32_t HeadlessViewSystem::OpenConnectingViews() const {
    std::lock_guard lock(shared_->mutex);
    int32_t n = 0;
    // The condition adds 1 or 0, so of three views, one not yet shown and one closed, the result
    // is 1.
    for (const auto& v : shared_->connecting) n += v->shown && !v->closed;
    return n;
}

bool HeadlessViewSystem::Confirm(const std::shared_ptr<View>& box) {
    std::shared_ptr<Model::IRetryHandler> handler;
    std::string path;
    {
        std::lock_guard lock(shared_->mutex);
        if (!box || !box->shown || box->closed) return false;
        box->closed = true;
        // The handler and path are copied out so that the action runs after the lock is released.
        // Retry may open or close views, which locks this mutex again, and a std::mutex cannot be
        // locked twice by one thread.
        handler = box->handler;
        path = box->path;
    }
    // The path wins over the handler: "a:b" is recorded as opened, "shop" as a navigation, and in
    // both cases Retry is not called.
    if (path.find(':') != std::string::npos) {
        openedUrls_.push_back(path);
    } else if (!path.empty()) {
        navigations_.push_back(path);
    } else if (handler) {
        handler->Retry();
    }
    return true;
}

bool HeadlessViewSystem::TapBeside(const std::shared_ptr<View>& box) {
    std::lock_guard lock(shared_->mutex);
    // A tap only closes the box; neither its path nor its handler is used.
    if (!box || !box->shown || box->closed || !box->closesOnTapBeside) return false;
    box->closed = true;
    return true;
}

void HeadlessViewSystem::ClearRecords() {
    std::lock_guard lock(shared_->mutex);
    // Handles keep their own views alive, so closing one after this still works but no longer
    // shows in the lists.
    shared_->connecting.clear();
    shared_->boxes.clear();
    openedUrls_.clear();
    navigations_.clear();
}

}  // namespace Zentro::Glimmark::DataEngine::Testing
