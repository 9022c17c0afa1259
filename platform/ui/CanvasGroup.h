#pragma once
// Settings for a whole subtree: its alpha multiplies down the tree, and it can stop the subtree
// from being interactable or from taking pointer hits (hits then pass through to what is below).
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"

namespace Platform {

class CanvasGroup final : public Component {
    GLIM_COMPONENT(CanvasGroup)

public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The product of the alphas of the enabled groups on the node and its ancestors.
    static float EffectiveAlpha(const Node& node);
    static bool AllowsInteraction(const Node& node);
    static bool AllowsRaycasts(const Node& node);
};

}  // namespace Platform
