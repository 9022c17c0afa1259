#pragma once
// Where transfers that finish on a worker thread hand their outcome: the main-thread queue of the
// frame loop that owns the account (the view bridge attaches it; a headless run attaches the queue
// it pumps). Replies are therefore merged and continued only on that thread. An outcome that
// arrives while no queue is attached (after the loop has gone) is dropped with a warning: nobody
// is left to take it.
#include <functional>

namespace Platform {
class MainQueue;
}

namespace Zentro::Glimmark::DataEngine {

class ReplyDispatcher {
public:
    static void Attach(Platform::MainQueue* queue);
    // Only detaches `queue` when it is the attached one.
    static void Detach(Platform::MainQueue* queue);
    static bool IsAttached();
    // From any thread; false when no queue is attached (the action is dropped).
    static bool Post(std::function<void()> action);
};

}  // namespace Zentro::Glimmark::DataEngine
