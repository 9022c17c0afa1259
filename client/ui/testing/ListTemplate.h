#pragma once
// A vertical scroll view built as a template, as a screen's list is: copy it with Instantiate,
// since its fields are read when the copy wakes. Shared by the UI tests and benchmarks.
#include "client/ui/list/VirtualizingVerticalScrollView.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace UiTesting {

// A centred list of `size` listing copies of `item`: a masked viewport and its content stretched
// across the top, scrolled vertically only.
inline VirtualizingVerticalScrollView& VerticalListTemplate(Platform::Engine& e, Platform::Vec2 size,
                                                            Platform::RectTransform& item) {
    using namespace Platform;
    Node& list = e.CreateTemplate("List");
    RectTransform::Of(list).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, {0, 0});
    Node& viewport = e.CreateTemplate("Viewport", &list);
    RectTransform::Of(viewport).Stretch();
    viewport.AddComponent<Mask>();
    Node& content = e.CreateTemplate("Content", &viewport);
    RectTransform::Of(content).Set({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
    ScrollRect& scroll = list.AddComponent<ScrollRect>();
    scroll.content = RectTransform::Of(content);
    scroll.viewport = RectTransform::Of(viewport);
    scroll.horizontal = false;
    auto& view = list.AddComponent<VirtualizingVerticalScrollView>();
    view.Item = item;
    return view;
}

}  // namespace UiTesting
