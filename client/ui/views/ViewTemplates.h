#pragma once
// The pieces the framework's view templates share: a dimming, tap-catching background over the
// whole view, a panel, texts in the font, and buttons with their caption as first text child.
#include <string>

#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace ViewTemplates {

// The view's own node: stretched over its parent, dimmed by `dim`, catching taps.
Platform::Image& Background(Platform::Node& root, float dim);
// A centred panel of the size given, under `parent`.
Platform::Node& Panel(Platform::Engine& engine, Platform::Node& parent, const std::string& name, Platform::Vec2 size);
Platform::Text& Label(Platform::Engine& engine, Platform::Node& parent, const std::string& name,
                      const std::string& text, int fontSize);
Platform::Button& MakeButton(Platform::Engine& engine, Platform::Node& parent, const std::string& name,
                             const std::string& caption, Platform::Vec2 size, Platform::Vec2 position);

}  // namespace ViewTemplates
