/*
 * Copies IsNew to the dot node's active state, writing only on a difference.
 */
#include "client/ui/widgets/NewPoint.h"

#include "platform/engine/Node.h"

void NewPoint::OnFrame() {
    Platform::Image* dot = New.Get();
    if (!dot) return;
    Platform::Node& node = dot->GetNode();
    if (node.ActiveSelf() != IsNew) node.SetActive(IsNew);
}
