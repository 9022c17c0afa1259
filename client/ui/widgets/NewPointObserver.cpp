/*
 * Carries a changed point list from the data engine's event to the NewPoint on the same node: the
 * subscription made on the first frame queues each list, and the queued call later sets IsNew.
 * Both lambdas hold a Ref, so a call that outlives the observer finds nothing to run on.
 */
#include "client/ui/widgets/NewPointObserver.h"

#include <algorithm>

#include "client/ui/core/UIDispatcher.h"
#include "client/ui/widgets/NewPoint.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"

using Zentro::Glimmark::DataEngine::DataManage;

void NewPointObserver::OnFirstFrame() {
    const Platform::Ref<NewPointObserver> self(this);
    subscription_ = DataManage::PointChangedEventHandler::Scoped(
        DataManage::Current().PointChanged(), [self](DataManage*, const PointList& points) {
            UIDispatcher::Queue([self, points] {
                if (NewPointObserver* observer = self.Get()) observer->OnPointChanged(points);
            });
        });
}

void NewPointObserver::OnDestroyed() {
    destroyed_ = true;
    subscription_.Reset();
}

void NewPointObserver::OnPointChanged(const PointList& points) {
    if (destroyed_ || IsBeingDestroyed()) return;
    NewPoint* dot = GetNode().GetComponent<NewPoint>();
    if (!dot) return;
    // Stays false for a null list, an empty one or no Functions, so each of these clears the dot.
    bool any = false;
    if (points)
        for (Zentro::Glimmark::Model::FunctionType f : Functions)
            if (std::find(points->begin(), points->end(), static_cast<int32_t>(f)) != points->end()) {
                any = true;
                break;
            }
    dot->IsNew = any;
}
