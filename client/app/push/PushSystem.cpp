/*
 * Rebuilds the whole set of local notifications from account and timer state on a pause or quit,
 * rather than editing what is pending. The component claims a process-wide slot on creation, and
 * its first-frame and pause callbacks do nothing without it. Schedule hands over all four kinds,
 * so its null and editor checks cover them together. The remote token takes its own path: the
 * service's callback stores it, and RegisterPushToken sends it on later.
 */
#include "client/app/push/PushSystem.h"

#include "client/app/push/ProcessInstance.h"
#include "client/ui/bridge/ClientServices.h"
#include "client/ui/core/ChannelHelper.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/language/Language.h"
#include "dataengine/DataManage.h"
#include "dataengine/HttpGameCenter.h"
#include "dataengine/LogHelper.h"
#include "dataengine/TimerManager.h"
#include "model/core/Format.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/Ref.h"
#include "platform/media/DeviceInfo.h"

namespace DataEngine = Zentro::Glimmark::DataEngine;
namespace Model = Zentro::Glimmark::Model;

namespace {

constexpr int64_t SecondMs = 1000;
constexpr int64_t HourMs = 3600 * SecondMs;
constexpr int64_t DayMs = 24 * HourMs;

ProcessInstance& Live() {
    static ProcessInstance live;
    return live;
}

// The start of the local day of a stamp (stamps count the local wall clock itself).
int64_t DayStart(int64_t stamp) {
    int64_t days = stamp / DayMs;
    // Division truncates toward zero, so a negative stamp with a remainder would land on the
    // following day: -1 / DayMs is 0, and the decrement makes it -1, giving -86400000.
    if (stamp % DayMs < 0) --days;
    return days * DayMs;
}

}  // namespace

PushSystem* PushSystem::Current() { return static_cast<PushSystem*>(Live().Get()); }

DataEngine::TimerManager& PushSystem::Timers() {
    if (auto* timers = dynamic_cast<DataEngine::TimerManager*>(DataEngine::ITimerManage::Current())) return *timers;
    return DataEngine::TimerManager::SharedInstance();
}

// A duplicate keeps isCurrent_ false while its node is being destroyed, so its later callbacks
// leave the live instance's notifications alone.
void PushSystem::OnCreate() { isCurrent_ = Live().Claim(*this); }

void PushSystem::OnDestroyed() {
    if (isCurrent_) Live().Release(*this);
}

void PushSystem::OnFirstFrame() {
    if (!isCurrent_ || Platform::DeviceInfo::Instance().isEditor) return;
    const ViewSystem* root = ViewSystem::Current();
    Platform::PushService* push = ClientServices::Instance().Push;
    if (push && root && ChannelHelper::IsUseXinge(root->Channel)) {
        // The callback holds a Ref, not a raw pointer, because the token may arrive after the
        // component is gone; Get() then yields null and the token is dropped.
        const Platform::Ref<PushSystem> self(*this);
        push->Register([self](const std::string& token) {
            if (PushSystem* p = self.Get()) p->BindToken(token);
        });
    }
    // The stand-in needs no local-push registration before it schedules.
    StartRoutine(CancelAfterStart());
}

Platform::Routine PushSystem::CancelAfterStart() {
    co_await Platform::WaitRealtime{CancelDelaySeconds};
    CancelAllLocalNotifications();
}

void PushSystem::OnAppPause(bool paused) {
    if (!isCurrent_) return;
    CancelAllLocalNotifications();
    if (paused) RegisterNotifications();
}

void PushSystem::CancelAllLocalNotifications() {
    if (Platform::DeviceInfo::Instance().isEditor) return;
    if (Platform::PushService* push = ClientServices::Instance().Push) push->CancelAllLocalNotifications();
}

void PushSystem::Schedule(const std::string& key, const std::string& text, int64_t nowMs, int64_t atMs) {
    Platform::PushService* push = ClientServices::Instance().Push;
    if (!push || Platform::DeviceInfo::Instance().isEditor) return;
    // The platform takes a delay in whole seconds.
    const int64_t delaySeconds = (atMs - nowMs) / SecondMs;
    // Rebuilt from nowMs, so the stamp lies a whole number of seconds ahead: 1500 ms away becomes
    // nowMs + 1000.
    push->ScheduleLocalNotification(key, text, nowMs + delaySeconds * SecondMs);
}

void PushSystem::RegisterNotifications() {
    // Cancelling comes before the account check, so an invalid account ends with nothing pending,
    // and a pause followed by a quit does not schedule everything twice.
    CancelAllLocalNotifications();
    DataEngine::DataManage& data = DataEngine::DataManage::Current();
    const std::optional<bool> valid = data.IsAccountValid();
    if (!valid || !*valid) return;
    Platform::Engine* engine = Platform::Engine::Current();
    if (!engine) return;
    const int64_t now = engine->WallMs();
    DataEngine::TimerManager& timers = Timers();

    // Free energy: the hours are meant on the server's clock.
    const int64_t offset = timers.getServerTime() - now;
    const std::string freeText = Language::Get(FreeEnergyKey, FreeEnergyText);
    const Model::List<int32_t> hours = data.GetFreeEnergys();
    for (int32_t d = 0; d < FreeEnergyDays; ++d) {
        const int64_t date = DayStart(now) + d * DayMs;
        for (int32_t h : hours) {
            if (h < 0 || h > 23) {
                // Reported on the first day only, so a bad hour warns once per call and not seven
                // times.
                if (d == 0) Platform::EngineLog::Warning(Model::Format("Free-energy hour {0} skipped", h));
                continue;
            }
            // With the server 30 minutes ahead, offset is 1800000 and hour 18 becomes 17:30 on the
            // device.
            const int64_t moment = date + h * HourMs - offset;
            if (moment <= now) continue;
            Schedule(FreeEnergyKey, freeText, now, moment);
        }
    }

    // Energy full.
    if (const int64_t remaining = timers.getEnergyLastTime(); remaining > 0)
        Schedule(RecoveryEnergyKey, Language::Get(RecoveryEnergyKey, RecoveryEnergyText), now, now + remaining);

    // Town-hall tasks.
    const std::string townText = Language::Get(TownTaskKey, TownTaskText);
    for (const Model::Ptr<Model::TownTask>& task : timers.GetTownLastTime()) {
        // Null entries and finished countdowns are skipped; lastTime() is the time left in
        // milliseconds, hence the addition to now.
        if (!task || task->lastTime() <= 0) continue;
        Schedule(TownTaskKey, Model::Format(townText, task->taskName()), now, now + task->lastTime());
    }

    // Come back.
    Schedule(ComeBackKey, Language::Get(ComeBackKey, ComeBackText), now, now + ComeBackDays * DayMs);
}

void PushSystem::RegisterPushToken() {
    if (deviceToken_.empty()) return;
    DataEngine::HttpGameCenter().registerPushToken(deviceToken_, Platform::DeviceInfo::Instance().bundleIdentifier,
                                                   nullptr);
}

void PushSystem::BindToken(const std::string& token) {
    DataEngine::Log::LogHelper::Debug("Bind token: {0}", token);
    // A later token replaces the earlier one; nothing is sent here.
    deviceToken_ = token;
}
