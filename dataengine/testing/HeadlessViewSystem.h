#pragma once
// The view bridge of tests and the headless client: the UI root is a node of the engine with a
// host for step routines, the main-thread timers and the drain of the main-thread queue (the part
// the UI dispatcher plays in the client). Views are not drawn: every connecting view and message
// box is recorded, and a test confirms a box or taps beside it.
//
// Boxes follow the view bridge's rules: msgType 1 gives an OkCancel box, anything else a Sure box;
// a retry box (msgType 2) reads "Common.RetryLabel" on its confirm button, hides its close button
// and cannot be dismissed by a tap beside it. Confirming a box with a path containing ":" opens it
// outside the game, any other non-empty path navigates, and an empty path calls the retry handler.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "model/account/IViewSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"

namespace Zentro::Glimmark::DataEngine::Testing {

class HeadlessViewSystem final : public Model::IViewSystem {
public:
    // One record per view asked for; read and changed on the main thread, shown when the queue runs.
    struct View {
        bool isConnecting = false;
        Model::MessageBoxType boxKind = Model::MessageBoxType::mbtSure;
        int32_t msgType = 0;
        std::string msg;
        std::string path;
        std::shared_ptr<Model::IRetryHandler> handler;
        std::string confirmText;
        bool closeButtonHidden = false;
        bool closesOnTapBeside = true;
        bool shown = false;
        bool closed = false;
        int32_t closeCalls = 0;
    };

    // Makes the UI root in `engine` (kept across scene loads) and attaches the engine's main-thread
    // queue to the reply dispatcher. Does not register itself as the model's view bridge.
    explicit HeadlessViewSystem(Platform::Engine& engine);
    ~HeadlessViewSystem() override;
    HeadlessViewSystem(const HeadlessViewSystem&) = delete;
    HeadlessViewSystem& operator=(const HeadlessViewSystem&) = delete;

    // Registers with the model's service locator (and unregisters when destroyed).
    void Register();
    // Destroys the UI root: SupportCoroutine turns false, as before the root exists.
    void DestroyRoot();

    bool SupportCoroutine() override;
    std::shared_ptr<Model::IPopView> ShowConnectingView() override;
    std::shared_ptr<Model::IPopView> ShowMsgView(Model::MessageBoxType msgType, const std::string& msg,
                                                 const std::string& path,
                                                 std::shared_ptr<Model::IRetryHandler> handler) override;
    std::string GetLanguage(const std::string& key, const std::string& defaultText) override;
    std::shared_ptr<Model::IRoutine> StartCoroutine(Model::RoutineStep routine) override;
    void StopCoroutine(const std::shared_ptr<Model::IRoutine>& routine) override;
    void RegisterTimer(int32_t interval, std::any state, std::function<void(const std::any&)> callback) override;

    // ---- what a test sees and does
    std::vector<std::shared_ptr<View>> ConnectingViews() const;
    std::vector<std::shared_ptr<View>> Boxes() const;
    // Connecting views shown and not closed.
    int32_t OpenConnectingViews() const;
    // Confirms a shown box (main thread); false when it is not open.
    bool Confirm(const std::shared_ptr<View>& box);
    // Taps beside a shown box; true when that closed it.
    bool TapBeside(const std::shared_ptr<View>& box);
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
    const std::vector<std::string>& Navigations() const { return navigations_; }
    void ClearRecords();

private:
    class Handle;
    std::shared_ptr<Model::IPopView> Open(std::shared_ptr<View> view);

    Platform::Engine& engine_;
    Platform::Ref<Platform::Node> root_;
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::vector<std::string> openedUrls_;
    std::vector<std::string> navigations_;
};

}  // namespace Zentro::Glimmark::DataEngine::Testing
