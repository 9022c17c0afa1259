#pragma once
// What becomes of a failed request that offers a retry. The data road queues the retry box; its
// confirm sends the request again with the same handlers, so that attempt's outcome reaches them.
// Any other end of the box (another button, closed, destroyed with its node, never shown, or a
// confirm that goes to a place instead) ends the request, and no handler hears of it.
#include <functional>
#include <memory>

namespace Zentro::Glimmark::Model {
class RespBase;
}

class RetryOutcome {
public:
    // From a request's failed handler, on the main thread. `ended` runs once when the request has
    // ended without a retry to come: at once for a reply that offers none, else when its box goes
    // without one. After a retry it does not run: the retried request's handlers watch again.
    static void Watch(const std::shared_ptr<Zentro::Glimmark::Model::RespBase>& reply, std::function<void()> ended);
};
