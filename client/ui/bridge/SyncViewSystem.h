#pragma once
// The client's view bridge for the data engine: connecting views and message boxes for requests
// and failures, language texts, step routines and one-shot timers on the UI root. The view
// requests may come from any thread and only queue work; the rest runs on the main thread.
#include "model/account/IViewSystem.h"

namespace Platform {
class Engine;
}

class SyncViewSystem final : public Zentro::Glimmark::Model::IViewSystem {
public:
    // Routes the data engine's worker replies to the engine's main-thread queue while it lives.
    explicit SyncViewSystem(Platform::Engine& engine);
    ~SyncViewSystem() override;
    SyncViewSystem(const SyncViewSystem&) = delete;
    SyncViewSystem& operator=(const SyncViewSystem&) = delete;

    // Becomes the model's view bridge (and stops being it when destroyed).
    void Register();

    bool SupportCoroutine() override;
    std::shared_ptr<Zentro::Glimmark::Model::IPopView> ShowConnectingView() override;
    std::shared_ptr<Zentro::Glimmark::Model::IPopView> ShowMsgView(
        Zentro::Glimmark::Model::MessageBoxType msgType, const std::string& msg, const std::string& path,
        std::shared_ptr<Zentro::Glimmark::Model::IRetryHandler> handler) override;
    std::string GetLanguage(const std::string& key, const std::string& defaultText) override;
    std::shared_ptr<Zentro::Glimmark::Model::IRoutine> StartCoroutine(
        Zentro::Glimmark::Model::RoutineStep routine) override;
    void StopCoroutine(const std::shared_ptr<Zentro::Glimmark::Model::IRoutine>& routine) override;
    void RegisterTimer(int32_t interval, std::any state, std::function<void(const std::any&)> callback) override;

private:
    Platform::Engine& engine_;
};
