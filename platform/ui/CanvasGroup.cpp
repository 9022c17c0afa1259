/*
 * Folds the enabled groups from a node up to the root into one answer, ending early when the
 * callback returns false or a group cuts off its parents.
 */
#include "platform/ui/CanvasGroup.h"

namespace Platform {
namespace {

template <class F>
void ForGroups(const Node& node, F&& f) {
    for (const Node* n = &node; n; n = n->Parent()) {
        bool stop = false;
        for (size_t i = 0; i < n->ComponentCount(); ++i) {
            auto* g = dynamic_cast<CanvasGroup*>(&n->ComponentAt(i));
            if (!g || !g->IsEnabled() || g->IsBeingDestroyed()) continue;
            if (!f(*g)) return;
            // The cut takes effect after this node's remaining components, so other groups on the
            // same node still count.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const Node& node) {
    float a = 1;
    ForGroups(node, [&](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
    bool ok = true;
    // The assignment is also the return value: the first false is kept and ends the walk.
    ForGroups(node, [&](const CanvasGroup& g) { return ok = g.interactable; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const Node& node) {
    bool ok = true;
    ForGroups(node, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

}  // namespace Platform
