#pragma once
// The client's view bridge as the model and the data engine see it.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "model/account/IPopView.h"
#include "model/account/IRetryHandler.h"
#include "model/data/Enumerations.h"

namespace Zentro::Glimmark::Model {

// One step of a step-wise routine, called once per frame on the main thread; the routine ends
// when a step returns false. The frame loop's own routine type lives above the model.
using RoutineStep = std::function<bool()>;

// The opaque handle of a started routine; only the view bridge that made it knows what it holds.
class IRoutine {
public:
    virtual ~IRoutine() = default;
};

class IViewSystem {
public:
    virtual ~IViewSystem() = default;

    // True while the UI root exists, so that step-wise routines can run on the frame loop.
    virtual bool SupportCoroutine() = 0;

    // ShowConnectingView and ShowMsgView may be called from any thread: they return the handle at
    // once and queue the view to the main thread.
    virtual std::shared_ptr<IPopView> ShowConnectingView() = 0;
    // On confirm: a non-empty `path` with ":" opens outside the game, any other non-empty `path`
    // navigates in the game, and an empty one tells `handler` (when given) to retry.
    virtual std::shared_ptr<IPopView> ShowMsgView(MessageBoxType msgType, const std::string& msg,
                                                  const std::string& path, std::shared_ptr<IRetryHandler> handler) = 0;

    // The rest run on the main thread.
    virtual std::string GetLanguage(const std::string& key, const std::string& defaultText) = 0;
    // Null when no UI root exists.
    virtual std::shared_ptr<IRoutine> StartCoroutine(RoutineStep routine) = 0;
    virtual void StopCoroutine(const std::shared_ptr<IRoutine>& routine) = 0;
    // Calls `callback` once with `state` on the main thread after at least `interval` ms; nothing
    // happens when no UI root exists.
    virtual void RegisterTimer(int32_t interval, std::any state, std::function<void(const std::any&)> callback) = 0;
};

}  // namespace Zentro::Glimmark::Model
