/*
 * Moves two half-screen panels by mirroring their vertical position, once to close and once to
 * open. OnShowed starts Collapse, which raises Collapsed when the halves have met; ExpandAndClose
 * then starts Expand, which ends by closing the view. Escape is held from the start of Collapse
 * until after that close.
 */
#include "client/ui/views/LoadingView.h"

#include "client/ui/core/ISoundSeam.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/views/ViewTemplates.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

using namespace Platform;

namespace {

// Moves a half to the mirror image of its vertical anchored position, on real time.
Tween Mirror(RectTransform& part, Ease ease) {
    // Both directions use this: a half at y 284 goes to -284, and the next call brings it back to
    // 284. Unscaled time keeps it moving while game time is stopped.
    RectTransform* rt = &part;
    const Vec2 from = rt->anchoredPosition();
    Tween t = Tweens::To<Vec2>([rt] { return rt->anchoredPosition(); }, [rt](Vec2 v) { rt->anchoredPosition(v); },
                               Vec2{from.x, -from.y}, LoadingView::MoveSeconds);
    t.SetEase(ease).SetUnscaled().SetTarget(part.GetNode());
    return t;
}

}  // namespace

void LoadingView::OnShowed() {
    PopView::OnShowed();
    StartRoutine(Collapse());
}

Routine LoadingView::Collapse() {
    escapeToken_ = EscapeToken(ViewSystem::Current(), EscapeToken::Kind::Escape);
    co_await NextFrame{};
    if (ViewSystem* root = ViewSystem::Current())
        if (ISoundSeam* sound = root->Sound()) sound->PlaySound(Sound);
    const Vec2 size = RectTransform::Of(GetNode()).Size();
    Tween top, bottom;
    if (RectTransform* t = TopPart.Get()) {
        // Places the half just outside its edge, using the real height. At 1136 the top half is
        // 568 high with its centre 284 above the top edge; mirrored to -284 it fills the upper
        // 568.
        t->Set({0, 1}, {1, 1}, {0.5f, 0.5f}, {0, size.y / 2}, {0, size.y / 4});
        top = Mirror(*t, Ease::InQuad);
    }
    if (RectTransform* b = BottomPart.Get()) {
        b->Set({0, 0}, {1, 0}, {0.5f, 0.5f}, {0, size.y / 2}, {0, -size.y / 4});
        bottom = Mirror(*b, Ease::InQuad);
    }
    co_await WaitRealtime{DustsAfter};
    if (ParticleSystem* dusts = Dusts.Get()) {
        dusts->GetNode().SetActive(true);
        dusts->Play();
    }
    // The dust starts at 0.25 s and this ends at 0.45 s, just after the 0.4 s move.
    co_await WaitRealtime{CollapsedAfterDusts};
    // Set before raising, so a handler that asks IsCollapsed already gets true.
    collapsedRaised_ = true;
    collapsed_->Raise();
}

void LoadingView::ExpandAndClose() {
    // A second call would mirror the halves again in the middle of their move, so it is ignored.
    if (expanding_) return;
    expanding_ = true;
    StartRoutine(Expand());
}

Routine LoadingView::Expand() {
    co_await WaitRealtime{ExpandDelay};
    Tween top, bottom;
    if (RectTransform* t = TopPart.Get()) top = Mirror(*t, Ease::OutQuad);
    if (RectTransform* b = BottomPart.Get()) bottom = Mirror(*b, Ease::OutQuad);
    // Both tweens are already running, so the second wait only covers what is left of it. A
    // missing part leaves its tween empty, and that is skipped.
    if (top) co_await top;
    if (bottom) co_await bottom;
    Close();
    escapeToken_.Release();
}

void LoadingView::OnDestroyed() {
    // A fresh event drops the subscribers, yet Collapsed() still has an object to return.
    collapsed_ = std::make_unique<Event<>>();
    escapeToken_.Release();
    PopView::OnDestroyed();
}

void LoadingView::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(std::string("PopView/") + Name, [](Engine& engine, Node& root) {
        // Transparent, but it catches every tap while it is up.
        ViewTemplates::Background(root, 0);
        LoadingView& view = root.AddComponent<LoadingView>();
        view.CloseByTouchBlank = false;
        view.BlockEscape = true;
        view.IsIndependentUpdate = true;
        auto half = [&](const char* name, Vec2 anchor, float y) -> RectTransform& {
            Node& part = engine.CreateTemplate(name, &root);
            RectTransform& rt = RectTransform::Of(part);
            rt.Set({0, anchor.y}, {1, anchor.y}, {0.5f, 0.5f}, {0, 568}, {0, y});
            Image& image = part.AddComponent<Image>();
            image.sprite(Resources::Instance().Load<Sprite>("Resource/Panel"));
            image.color = {0.62f, 0.56f, 0.8f, 1};
            return rt;
        };
        view.TopPart = half("TopPart", {0, 1}, 284);
        view.BottomPart = half("BottomPart", {0, 0}, -284);
        Node& dusts = engine.CreateTemplate("Dusts", &root);
        dusts.SetActive(false);
        view.Dusts = dusts.AddComponent<ParticleSystem>();
    });
}
