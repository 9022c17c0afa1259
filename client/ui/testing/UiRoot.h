#pragma once
// The UI root as the game's first scene holds it: a canvas with the pop-up and top-most layers
// and the view system that places views on them. Shared by the UI tests and benchmarks.
#include "client/ui/core/ViewSystem.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace UiTesting {

inline ViewSystem& BuildRoot(Platform::Engine& e) {
    using namespace Platform;
    Node& root = e.CreateNode("UIRoot");
    Canvas& canvas = root.AddComponent<Canvas>();
    Node& pop = e.CreateNode("PopLayer", &root);
    RectTransform::Of(pop).Stretch();
    Node& top = e.CreateNode("TopMostLayer", &root);
    RectTransform::Of(top).Stretch();
    ViewSystem& vs = root.AddComponent<ViewSystem>();
    vs.PopLayer = RectTransform::Of(pop);
    vs.TopMostLayer = RectTransform::Of(top);
    vs.RootCanvas = canvas;
    return vs;
}

}  // namespace UiTesting
