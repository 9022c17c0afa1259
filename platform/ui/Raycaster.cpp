/*
 * Answers which graphic lies under a screen point by gathering the canvases of the engine's scenes
 * and its kept scene, sorting them and searching each tree from the last canvas back. The
 * pass-through state of canvas groups travels down the recursion, masks cut off a node with its
 * whole branch, and raycast filters are asked last, for a graphic already known to contain the
 * point. The first hit ends the search.
 */
#include "platform/ui/Raycaster.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SortingLayers.h"

namespace Platform {
namespace {

void FindCanvases(Node& node, std::vector<Canvas*>& out) {
    if (!node.ActiveInHierarchy()) return;
    if (auto* c = node.GetComponent<Canvas>(); c && c->IsActiveAndEnabled()) {
        out.push_back(c);
        // Nested canvases are not listed: Visit reaches their graphics through this one. A
        // disabled canvas does not stop the descent, so one below it can still be found.
        return;
    }
    for (size_t i = 0; i < node.ChildCount(); ++i) FindCanvases(node.Child(i), out);
}

bool FiltersAccept(const Node& node, Vec2 screen, const CameraView& view) {
    // The walk starts at the graphic's own node and goes on past the canvas up to the root.
    for (const Node* n = &node; n; n = n->Parent())
        for (size_t i = 0; i < n->ComponentCount(); ++i) {
            Component& c = n->ComponentAt(i);
            if (auto* f = dynamic_cast<IRaycastFilter*>(&c); f && c.IsActiveAndEnabled())
                if (!f->IsRaycastLocationValid(screen, view)) return false;
        }
    return true;
}

bool Contains(const Node& node, const RectTransform& rt, Vec2 screen, const CameraView& view) {
    const Vec3 world = view.ScreenToWorld(screen);
    const Vec3 local = node.InverseTransformPoint(world);
    // The node's origin is the pivot and rect() is relative to the pivot, so the local point
    // compares directly; its depth is dropped.
    return rt.rect().Contains({local.x, local.y});
}

// `passed`: a group above lets hits through. A group that ignores its parents' groups decides for
// its subtree alone, as it does for drawing, so a passed subtree is still searched for one.
Graphic* Visit(Node& node, Vec2 screen, const CameraView& view, bool passed) {
    if (!node.ActiveInHierarchy()) return nullptr;
    bool passesHere = false, ignoresParents = false;
    for (size_t i = 0; i < node.ComponentCount(); ++i) {
        Component& c = node.ComponentAt(i);
        if (!c.IsEnabled()) continue;
        if (auto* g = dynamic_cast<CanvasGroup*>(&c)) {
            passesHere = passesHere || !g->blocksRaycasts;
            ignoresParents = ignoresParents || g->ignoreParentGroups;
        }
        // A mask without a RectTransform clips nothing, and a disabled one was skipped above.
        if (dynamic_cast<Mask*>(&c))
            if (auto* rt = node.GetComponent<RectTransform>(); rt && !Contains(node, *rt, screen, view)) return nullptr;
    }
    // With passed true from above, a blocking group that ignores its parents gives false || (true
    // && false) = false, so hits count again from here down.
    passed = passesHere || (passed && !ignoresParents);
    for (size_t i = node.ChildCount(); i-- > 0;)
        if (Graphic* g = Visit(node.Child(i), screen, view, passed)) return g;
    // This check has to follow the child loop, since a group further down may have turned hits
    // back on.
    if (passed) return nullptr;
    for (size_t i = node.ComponentCount(); i-- > 0;) {
        auto* g = dynamic_cast<Graphic*>(&node.ComponentAt(i));
        if (!g || !g->IsActiveAndEnabled() || !g->raycastTarget) continue;
        auto* rt = node.GetComponent<RectTransform>();
        if (!rt || !Contains(node, *rt, screen, view)) continue;
        if (!FiltersAccept(node, screen, view)) continue;
        return g;
    }
    return nullptr;
}

}  // namespace

void Raycaster::CollectCanvases(Engine& engine, std::vector<Canvas*>& out) {
    out.clear();
    for (size_t s = 0; s < engine.SceneCount(); ++s) {
        Scene& scene = engine.SceneAt(s);
        for (size_t i = 0; i < scene.RootCount(); ++i) FindCanvases(scene.Root(i), out);
    }
    const Scene& kept = engine.KeptScene();
    for (size_t i = 0; i < kept.RootCount(); ++i) FindCanvases(kept.Root(i), out);
    // A stable insertion sort: there are few canvases, and std::stable_sort takes a heap buffer
    // every frame.
    auto before = [](const Canvas* a, const Canvas* b) {
        const int la = SortingLayers::IndexOf(a->sortingLayerName), lb = SortingLayers::IndexOf(b->sortingLayerName);
        if (la != lb) return la < lb;
        return a->sortingOrder < b->sortingOrder;
    };
    // Equal canvases are never swapped: sorting orders 1, 0, 1 in one layer become 0, 1, 1 with
    // the two 1s still in scene order.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t k = i; k > 0 && before(out[k], out[k - 1]); --k) std::swap(out[k], out[k - 1]);
}

bool Raycaster::Raycast(Engine& engine, Vec2 screen, RaycastResult& result) {
    // Static so that its storage is reused between calls; it is refilled before use, so no pointer
    // from an earlier call is read.
    static std::vector<Canvas*> canvases;
    CollectCanvases(engine, canvases);
    result = {};
    for (size_t i = canvases.size(); i-- > 0;) {
        Canvas* c = canvases[i];
        if (Graphic* g = Visit(c->GetNode(), screen, c->View(), false)) {
            result = {g, c};
            return true;
        }
    }
    return false;
}

}  // namespace Platform
