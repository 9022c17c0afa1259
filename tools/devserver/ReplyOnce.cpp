/*
 * Applies an attempt outside the lock and hands its reply to the copies through a shared slot.
 * Answer enters the slot before it calls apply, so a copy finds it and sleeps on answered_ until
 * done is set. slots_ and order_ change together under mutex_, so both name the same attempts.
 */
#include "tools/devserver/ReplyOnce.h"

namespace Zentro::Glimmark::DevServer {

ReplyOnce::Reply ReplyOnce::Answer(int32_t user, const std::string& op, int64_t firstSent,
                                   const std::function<Reply()>& apply) {
    Key key{user, op, firstSent};
    std::shared_ptr<Slot> slot;
    {
        std::unique_lock lock(mutex_);
        if (auto it = slots_.find(key); it != slots_.end()) {
            std::shared_ptr<Slot> first = it->second;  // stays while waiting, even if pushed out
            answered_.wait(lock, [&] { return first->done; });
            return first->reply;
        }
        slot = std::make_shared<Slot>();
        slots_.emplace(key, slot);
        auto& order = order_[user];
        order.push_back(key);
        if (order.size() > kPerUser) {
            slots_.erase(order.front());
            order.pop_front();
        }
    }
    // The lock is released by now, so other attempts can go ahead while this one is applied.
    Reply reply = apply();
    std::lock_guard lock(mutex_);
    slot->reply = reply;
    slot->done = true;
    answered_.notify_all();
    return reply;
}

void ReplyOnce::Clear() {
    std::lock_guard lock(mutex_);
    // Slots in progress are held by their callers; only the lookup goes.
    slots_.clear();
    order_.clear();
}

}  // namespace Zentro::Glimmark::DevServer
