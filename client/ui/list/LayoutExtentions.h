#pragma once
// Layout utilities the whole client uses: re-parenting, stretching, rectangle tests and centring
// a scroll view on a point of its content.
#include <string>

#include "platform/media/Sprite.h"
#include "platform/ui/RectTransform.h"

namespace Platform {
class Button;
class Component;
class ScrollRect;
}  // namespace Platform

namespace LayoutExtentions {

// Keeps the world position; under the same parent it only moves to the end (drawn on top).
void SetParentEx(Platform::RectTransform& transform, Platform::RectTransform& parent);
void DestroyAllChildren(Platform::RectTransform& parent);
void FillInParent(Platform::RectTransform& visual);
Platform::RectTransform* GetRectTransform(Platform::Component& component);
void SetText(Platform::Button& button, const std::string& text);
// Strict: touching edges do not overlap.
bool IntersectsWith(const Platform::Rect& rect1, const Platform::Rect& rect2);
bool Contains(const Platform::Rect& rect, const Platform::Rect& subRect);
void ScrollToCenter(Platform::ScrollRect& scrollRect, Platform::Vec2 position, bool animate);

}  // namespace LayoutExtentions
