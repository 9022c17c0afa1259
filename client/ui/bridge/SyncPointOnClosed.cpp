/*
 * Subscribes to the view's closed event on the first frame and syncs the user points when it is
 * raised.
 */
#include "client/ui/bridge/SyncPointOnClosed.h"

#include "dataengine/DataManage.h"

void SyncPointOnClosed::OnFirstFrame() {
    popview = GetNode().GetComponent<PopView>();
    PopView* view = popview.Get();
    if (!view) return;
    subscription_ = Platform::Event<>::Scoped(view->Closed(), [this] {
        // Dropped first, so a second raise cannot sync again.
        subscription_.Reset();
        Zentro::Glimmark::DataEngine::DataManage::Current().SyncUserPoints();
    });
}
