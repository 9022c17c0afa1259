#pragma once
// The parts the login views' templates share: pieces placed from the top of their parent, input
// fields with a placeholder, and text links. Each shown text has a language key; the text given
// is its default.
#include <string>

#include "platform/engine/Engine.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

class VirtualizingVerticalScrollView;

namespace LoginTemplates {

// A page's own node, over the whole of its parent.
Platform::Node& PageNode(Platform::Engine& engine, Platform::Node& parent, const std::string& name);
// The page's line naming the account logged in, under its title.
Platform::Text& CurrentLoginLabel(Platform::Engine& engine, Platform::Node& page);
// Centred across, `top` units from the parent's top edge to the piece's centre.
void PlaceFromTop(Platform::Node& node, Platform::Vec2 size, float top, float x = 0);
Platform::Text& Title(Platform::Engine& engine, Platform::Node& parent, const std::string& key, const std::string& text,
                      float top);
Platform::InputField& Field(Platform::Engine& engine, Platform::Node& parent, const std::string& name,
                            const std::string& key, const std::string& placeholder, float top,
                            Platform::InputField::ContentType type = Platform::InputField::ContentType::Standard);
Platform::Button& TextButton(Platform::Engine& engine, Platform::Node& parent, const std::string& name,
                             const std::string& key, const std::string& caption, Platform::Vec2 size, float top,
                             float x = 0);
// A caption without a background that still takes taps.
Platform::Button& Link(Platform::Engine& engine, Platform::Node& parent, const std::string& name,
                       const std::string& key, const std::string& caption, float top, float x);
// A vertical list of `cell`-sized items placed from the top: a dark ground, a masked viewport and
// the content stretched across its top. Spacing, margins and the item template are the caller's.
VirtualizingVerticalScrollView& VerticalList(Platform::Engine& engine, Platform::Node& parent, Platform::Vec2 size,
                                             float top, Platform::Vec2 cell);
// The label's text follows its language key when it is created.
void Keyed(Platform::Text& label, const std::string& key);

}  // namespace LoginTemplates
