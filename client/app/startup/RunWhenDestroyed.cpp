/*
 * Hangs the action on the node as a component; an empty one is skipped.
 */
#include "client/app/startup/RunWhenDestroyed.h"

void RunWhenDestroyed::Add(Platform::Node& node, std::function<void()> action) {
    node.AddComponent<RunWhenDestroyed>().action = std::move(action);
}

void RunWhenDestroyed::OnDestroyed() {
    if (action) action();
}
