/*
 * Show and Hide both go through SetActive. With a canvas group the node's own active flag is not
 * touched, so Show does not activate a node that was deactivated by other means.
 */
#include "client/ui/animation/UIExtensions.h"

#include "platform/engine/Node.h"
#include "platform/ui/CanvasGroup.h"

namespace UIExtensions {

void SetActive(Platform::Node& target, bool active) {
    if (auto* group = target.GetComponent<Platform::CanvasGroup>()) {
        group->alpha = active ? 1.f : 0.f;
        group->interactable = active;
        group->blocksRaycasts = active;
    } else {
        target.SetActive(active);
    }
}

void Show(Platform::Node& target) { SetActive(target, true); }
void Hide(Platform::Node& target) { SetActive(target, false); }

}  // namespace UIExtensions
