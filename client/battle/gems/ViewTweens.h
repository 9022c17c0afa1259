#pragma once
// The tweens and pieces the board and its gem views share: fades, colours, sizes and anchored
// moves on the UI elements (each tween targets the element's node, so killing the node's tweens
// kills them), the board's sounds, and a child node that is a template piece under a template.
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Tween.h"

namespace Platform {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace Platform

namespace ViewTweens {

Platform::Tween Fade(Platform::CanvasGroup& group, float to, double duration);
Platform::Tween Colour(Platform::Graphic& graphic, Platform::Color to, double duration);
Platform::Tween Alpha(Platform::Graphic& graphic, float to, double duration);
Platform::Tween Size(Platform::RectTransform& rect, Platform::Vec2 to, double duration);
Platform::Tween AnchoredMove(Platform::RectTransform& rect, Platform::Vec2 to, double duration);

// "Audio/{name}" through the UI root's sound seam at that volume; nothing without a root.
void PlaySound(const std::string& name, float volume = 1);

Platform::Node& Child(Platform::Engine& engine, Platform::Node& parent, const std::string& name);

}  // namespace ViewTweens
