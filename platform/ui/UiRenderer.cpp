/*
 * Draws every canvas tree into a surface and then the overlays on top. Each frame canvases are
 * collected and either drawn to the screen or, when their camera has a target texture, rendered
 * there. Alpha and clip travel down the recursion: a node changes them for its subtree and puts
 * them back before its siblings are drawn.
 */
#include "platform/ui/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DebugOverlay.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Raycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Renderer.h"

namespace Platform {
namespace {

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

template <class F>
void ForEachOverlay(Node& node, F&& f) {
    if (!node.ActiveInHierarchy()) return;
    for (size_t i = 0; i < node.ComponentCount(); ++i) {
        Component& c = node.ComponentAt(i);
        if (auto* o = dynamic_cast<IOverlayDrawer*>(&c); o && c.IsActiveAndEnabled()) f(*o);
    }
    for (size_t i = 0; i < node.ChildCount(); ++i) ForEachOverlay(node.Child(i), f);
}

}  // namespace

// Expects the surface's clip to be `clip` already, and leaves both clip and ctx.alpha as it found
// them.
void UiRenderer::DrawNode(Node& node, DrawContext& ctx, const PixelRect* clip) {
    if (!node.ActiveInHierarchy()) return;
    const float alphaBefore = ctx.alpha;
    // Must outlive the recursion below, because childClip may point to it.
    PixelRect own{};
    const PixelRect* childClip = clip;
    // Groups and masks are handled before anything is drawn, so their place among the node's
    // components does not affect its graphics.
    for (size_t i = 0; i < node.ComponentCount(); ++i) {
        Component& c = node.ComponentAt(i);
        if (!c.IsEnabled()) continue;
        if (auto* g = dynamic_cast<CanvasGroup*>(&c)) {
            // Under a parent at 0.5, a group at 0.5 draws at 0.25, or at 0.5 when it ignores its
            // parents.
            ctx.alpha = g->ignoreParentGroups ? g->alpha : ctx.alpha * g->alpha;
        } else if (dynamic_cast<Mask*>(&c)) {
            if (auto* rt = node.GetComponent<RectTransform>()) {
                const auto corners = rt->GetWorldCorners();
                // The clip is the upright box around the four corners, so a rotated mask clips to
                // its bounds, not its outline.
                float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
                for (const Vec3& w : corners) {
                    const Vec2 s = ctx.ToScreenPoint(w);
                    x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
                }
                own = {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                       static_cast<int>(std::lround(x1 - x0)), static_cast<int>(std::lround(y1 - y0))};
                if (clip) own = Intersect(own, *clip);
                childClip = &own;
            }
        }
    }
    // The node's own graphics are drawn under the incoming clip; its mask limits only its
    // children.
    if (ctx.alpha > 0) {
        for (size_t i = 0; i < node.ComponentCount(); ++i) {
            Component& c = node.ComponentAt(i);
            if (!c.IsActiveAndEnabled()) continue;
            if (auto* g = dynamic_cast<Graphic*>(&c))
                g->Draw(ctx);
            else if (auto* r = dynamic_cast<Renderer*>(&c))
                r->Render(ctx);
        }
    }
    // Children even when hidden: a group below that ignores its parents' groups shows anyway.
    if (childClip != clip) ctx.surface->SetClip(childClip);
    for (size_t i = 0; i < node.ChildCount(); ++i) DrawNode(node.Child(i), ctx, childClip);
    if (childClip != clip) ctx.surface->SetClip(clip);
    ctx.alpha = alphaBefore;
}

void UiRenderer::DrawCanvas(Canvas& canvas, Surface& target) {
    DrawContext ctx;
    ctx.surface = &target;
    ctx.view = canvas.View();
    ctx.view.screen = {static_cast<float>(target.Width()), static_cast<float>(target.Height())};
    ctx.Prepare();
    // The viewport is a fraction of the target with y up, while pixels count from the top, hence 1
    // - yMax. The lower half of a 720-pixel target starts at row 360.
    const PixelRect viewport{static_cast<int>(std::lround(ctx.view.viewport.x * ctx.view.screen.x)),
                             static_cast<int>(std::lround((1 - ctx.view.viewport.yMax()) * ctx.view.screen.y)),
                             static_cast<int>(std::lround(ctx.view.viewport.width * ctx.view.screen.x)),
                             static_cast<int>(std::lround(ctx.view.viewport.height * ctx.view.screen.y))};
    target.SetClip(&viewport);
    DrawNode(canvas.GetNode(), ctx, &viewport);
    target.SetClip(nullptr);
}

void UiRenderer::Render(Engine& engine, Surface& screen) {
    screen.Clear(clearColor);
    Raycaster::CollectCanvases(engine, canvases_);
    for (Canvas* c : canvases_) {
        Camera* cam = c->worldCamera.Get();
        if (cam && cam->targetTexture) {
            // This clears the texture and draws all canvases of that camera, so the picture is
            // complete after each call even when several canvases share the camera.
            RenderCamera(engine, *cam, *cam->targetTexture);
            continue;
        }
        DrawCanvas(*c, screen);
    }
    DebugOverlay overlay(screen);
    auto draw = [&](IOverlayDrawer& o) { o.OnOverlay(overlay); };
    for (size_t s = 0; s < engine.SceneCount(); ++s)
        for (size_t i = 0; i < engine.SceneAt(s).RootCount(); ++i) ForEachOverlay(engine.SceneAt(s).Root(i), draw);
    // The kept scene is walked separately, after the numbered scenes, so its overlays land on top.
    for (size_t i = 0; i < engine.KeptScene().RootCount(); ++i) ForEachOverlay(engine.KeptScene().Root(i), draw);
    screen.Flush();
}

void UiRenderer::RenderCamera(Engine& engine, Camera& camera, Surface& target) {
    target.Clear(camera.backgroundColor);
    // A list of its own, since Render is still looping over canvases_ when it calls this. Being
    // static, it is shared by all renderers, so calls must not overlap.
    static std::vector<Canvas*> all;
    Raycaster::CollectCanvases(engine, all);
    for (Canvas* c : all)
        if (c->worldCamera.Get() == &camera) DrawCanvas(*c, target);
    target.Flush();
}

}  // namespace Platform
