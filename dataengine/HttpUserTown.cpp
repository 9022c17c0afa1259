/*
 * Sends the four town task requests and keeps local state in step with their replies. Each call
 * builds its parameters and hands doAsyncWeb the caller's two delegates; three of them also pass a
 * step that acts on a successful reply, either rebuilding the countdowns or taking a task out of
 * the view's list. The calls that need a task report a null one to the failure delegate and send
 * nothing.
 */
#include "dataengine/HttpUserTown.h"

#include <algorithm>
#include <optional>
#include <string>

#include "dataengine/ITimerManage.h"
#include "dataengine/MissingArgument.h"
#include "dataengine/ParamHelper.h"

namespace Zentro::Glimmark::DataEngine {

using Model::Ptr;
using Model::UserTown;

namespace {

// The view's list loses the task it handed in; a task it does not hold changes nothing.
template <class Reply>
HttpCompletedEventHandler<Reply> RemoveFrom(const Ptr<HttpUserTown::TownList>& list, const Ptr<UserTown>& town) {
    // Both pointers are captured by value because the reply comes after the call has returned, and
    // a caller may pass (*list)[0], a reference into the very list that shrinks here.
    return [list, town](const Ptr<Reply>& r) {
        if (!r || !r->isSuccess() || !list) return;
        // Compares pointers, not tids: another record with the same tid stays.
        auto at = std::find(list->begin(), list->end(), town);
        if (at != list->end()) list->erase(at);
    };
}

}  // namespace

void HttpUserTown::StartTownTask(const Ptr<UserTown>& town, const Ptr<CardList>& cards, Done<TownReply> completedEvent,
                                 Failed failedEvent) {
    static const std::string path = "Town/start_town_task";
    if (!town) return MissingArgument(failedEvent, path);
    // No team is no value at all, so the body carries no "cards".
    if (std::optional<std::string> ids = genCards(cards.get())) {
        town->cards(*ids);
    } else {
        // Drops text left from an earlier team: with "9" in the record, cards() reads empty
        // afterwards.
        town->Intenal_SP("cards", Model::Value(), Model::Value(town->cards()));
    }
    // The parameters are read from town here, so cards must be settled first.
    doAsyncWeb<TownReply>(getAccountByPath(path), ParamHelper::getObjectParam(town), std::move(completedEvent),
                          std::move(failedEvent));
}

void HttpUserTown::GetTownTaskList(Done<TownListReply> completedEvent, Failed failedEvent) {
    auto step = [](const Ptr<TownListReply>& r) {
        // An empty list passes this check and still clears the old countdowns; a failed reply
        // leaves them.
        if (!r || !r->isSuccess() || !r->list()) return;
        if (ITimerManage* timers = ITimerManage::Current()) timers->resetTownTimer(r->time(), r->list().get());
    };
    doAsyncWeb<TownListReply>(getAccountByPath("Town/get_town_task_list"), ParamHelper::getBaseParam(0),
                              std::move(completedEvent), std::move(failedEvent), true, step);
}

void HttpUserTown::GotTownItem(const Ptr<TownList>& list, const Ptr<UserTown>& gotTown,
                               Done<ResultReply> completedEvent, Failed failedEvent) {
    static const std::string path = "Town/got_town_item";
    if (!gotTown) return MissingArgument(failedEvent, path);
    doAsyncWeb<ResultReply>(getAccountByPath(path), ParamHelper::getObjectParam(gotTown), std::move(completedEvent),
                            std::move(failedEvent), true, RemoveFrom<ResultReply>(list, gotTown));
}

void HttpUserTown::CancelTownTask(const Ptr<TownList>& list, const Ptr<UserTown>& gotTown,
                                  Done<Model::RespBase> completedEvent, Failed failedEvent) {
    static const std::string path = "Town/cancel_town_task";
    if (!gotTown) return MissingArgument(failedEvent, path);
    doAsyncWeb<Model::RespBase>(getAccountByPath(path), ParamHelper::getObjectParam(gotTown), std::move(completedEvent),
                                std::move(failedEvent), true, RemoveFrom<Model::RespBase>(list, gotTown));
}

}  // namespace Zentro::Glimmark::DataEngine
