#include "dataengine/ReplyDispatcher.h"

#include <mutex>

#include "platform/engine/EngineLog.h"
#include "platform/engine/MainQueue.h"

namespace Zentro::Glimmark::DataEngine {

namespace {

// Held while posting, so a queue is never used after its owner detached it.
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
Platform::MainQueue*& Current() {
    static Platform::MainQueue* q = nullptr;
    return q;
}

}  // namespace

void ReplyDispatcher::Attach(Platform::MainQueue* queue) {
    std::lock_guard lock(Mutex());
    Current() = queue;
}

void ReplyDispatcher::Detach(Platform::MainQueue* queue) {
    std::lock_guard lock(Mutex());
    if (Current() == queue) Current() = nullptr;
}

bool ReplyDispatcher::IsAttached() {
    std::lock_guard lock(Mutex());
    return Current() != nullptr;
}

bool ReplyDispatcher::Post(std::function<void()> action) {
    {
        std::lock_guard lock(Mutex());
        if (Platform::MainQueue* q = Current()) {
            q->Queue(std::move(action));
            return true;
        }
    }
    Platform::EngineLog::Warning("A transfer finished with no main-thread queue to take it; dropped");
    return false;
}

}  // namespace Zentro::Glimmark::DataEngine
