/*
 * Keeps a star count and, when it changes, walks the node's children to show as many from the
 * front.
 */
#include "client/ui/widgets/StarList.h"

#include "platform/engine/Node.h"

void StarList::Star(int32_t value) {
    if (value == star) return;
    star = value;
    ShowStar();
}

void StarList::ShowStar() {
    Platform::Node& node = GetNode();
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        // The comparison is signed, so a count of -1 hides all children instead of turning into a
        // huge unsigned number.
        const bool shown = static_cast<int64_t>(i) < star;
        if (node.Child(i).ActiveSelf() != shown) node.Child(i).SetActive(shown);
    }
}
