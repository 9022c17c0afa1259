#pragma once
// The push bridge: registers the device for remote pushes, sends its token to the account centre
// after the game-server login, and schedules the game's local notifications whenever the
// application goes to the background or quits (and removes them when it comes back). One per
// process, on a node kept across scene loads.
//
// The platform's push service is the client's stand-in (ClientServices::Push): there is no
// activity or application context to hand it, so those handles do not exist here. Now is the
// engine clock's local wall time; the server's time is the registered timer manager's.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace Zentro::Glimmark::DataEngine {
class TimerManager;
}

class PushSystem : public Platform::Component {
    GLIM_COMPONENT(PushSystem)

public:
    static constexpr const char* FreeEnergyKey = "Push.FreeEnergy";
    static constexpr const char* FreeEnergyText = "亲爱的Glimmark，您有免费的体力可以领取哦~";
    static constexpr const char* RecoveryEnergyKey = "Push.RecoveryEnergy";
    static constexpr const char* RecoveryEnergyText = "亲爱的Glimmark，您的体力已恢复~";
    static constexpr const char* TownTaskKey = "Push.TownHallTaskCompleted";
    static constexpr const char* TownTaskText = "{0}任务完成，您的队伍已经返回啦~";
    static constexpr const char* ComeBackKey = "Push.ComeBackNotification";
    static constexpr const char* ComeBackText = "亲爱的Glimmark，您已经离开3天了，威廉他们都很想念您呢~";
    // Days of free-energy notifications, today included.
    static constexpr int32_t FreeEnergyDays = 7;
    static constexpr int32_t ComeBackDays = 3;
    // After the start, the previous run's notifications go.
    static constexpr double CancelDelaySeconds = 1.0;

    // The live instance, or none.
    static PushSystem* Current();
    // The timer manager whose server clock the notifications read: the one registered with the
    // data road when it is a TimerManager, else the shared one.
    static Zentro::Glimmark::DataEngine::TimerManager& Timers();

    const std::string& deviceToken() const { return deviceToken_; }

    // Cancels, then (with a valid account) schedules free energy, energy full, town tasks and the
    // come-back reminder.
    void RegisterNotifications();
    // Sends the known token to the account centre, without a handler; nothing without one.
    void RegisterPushToken();
    void CancelAllLocalNotifications();
    // The push service's callback with the device's token.
    void BindToken(const std::string& token);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnAppPause(bool paused) override;
    void OnDestroyed() override;

private:
    Platform::Routine CancelAfterStart();
    // `atMs` truncated to whole seconds from `nowMs`, as the platform counts its delays.
    void Schedule(const std::string& key, const std::string& text, int64_t nowMs, int64_t atMs);

    std::string deviceToken_;
    bool isCurrent_ = false;
};
