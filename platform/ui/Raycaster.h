#pragma once
// Finds the top-most graphic under a screen point: canvases from the top-most down, each tree in
// reverse drawing order. A subtree is passed through when it is inactive, when a canvas group
// there does not block raycasts, or when the point lies outside a mask on the way; a graphic
// counts when it takes hits, contains the point and every raycast filter on it and above accepts.
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/Graphic.h"

namespace Platform {

class Canvas;

struct RaycastResult {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    Node* node() const { return graphic ? &graphic->GetNode() : nullptr; }
};

class Raycaster {
public:
    static bool Raycast(Engine& engine, Vec2 screen, RaycastResult& result);
    // Every canvas that draws: the top canvas of each branch of the loaded scenes and the kept
    // objects, in drawing order (sorting layer, sorting order, then scene order).
    static void CollectCanvases(Engine& engine, std::vector<Canvas*>& out);
};

}  // namespace Platform
