#pragma once
// Showing and hiding an element: one with a canvas group stays active and only turns invisible
// and untouchable (cheap, keeps its state); one without is deactivated.
namespace Platform {
class Node;
}

namespace UIExtensions {

void Show(Platform::Node& target);
void Hide(Platform::Node& target);
void SetActive(Platform::Node& target, bool active);

}  // namespace UIExtensions
