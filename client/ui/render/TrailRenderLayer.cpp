/*
 * Copies the sorting settings to the node's trail once, so later changes to them don't reach it.
 */
#include "client/ui/render/TrailRenderLayer.h"

#include "platform/engine/Node.h"

void TrailRenderLayer::OnFirstFrame() {
    trail = GetNode().GetComponent<Platform::TrailRenderer>();
    if (Platform::TrailRenderer* t = trail.Get()) {
        t->sortingLayerName = SortingLayerName;
        t->sortingOrder = SortingOrder;
    }
}
