#include "client/app/guide/GuideMask.h"

#include "client/ui/core/ViewSystem.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/views/ViewTemplates.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Selectable.h"

using namespace Platform;

namespace {

Ref<GuideMask>& CurrentSlot() {
    static Ref<GuideMask> current;
    return current;
}

// The group of ring and hand: the ring's parent.
Node* HandGroup(const Ref<Image>& circle) {
    Image* ring = circle.Get();
    return ring ? ring->GetNode().Parent() : nullptr;
}

}  // namespace

GuideMask::GuideMask(const GuideMask& o) : PopView(o), Circle(o.Circle), Hand(o.Hand), AutoClose(o.AutoClose) {}

GuideMask* GuideMask::Current() { return CurrentSlot().Get(); }

GuideMask* GuideMask::CreateInstanceIfNeed() {
    if (GuideMask* open = Current(); open && !open->IsBeingDestroyed() && !open->IsClosing()) return open;
    ViewSystem* root = ViewSystem::Current();
    if (!root) return nullptr;
    Resources& resources = Resources::Instance();
    if (!resources.Contains(std::string("PopView/") + Name)) RegisterTemplate(resources);
    auto* mask = dynamic_cast<GuideMask*>(root->ShowView(Name, root->TopMostLayer));
    CurrentSlot() = mask;
    return mask;
}

GuideMask* GuideMask::Hightlight(Node& control) {
    GuideMask* mask = CreateInstanceIfNeed();
    if (!mask) return nullptr;
    mask->AutoClose = true;
    mask->Focus(control);
    return mask;
}

void GuideMask::Focus(Node& control) {
    sourceVisual = control;
    if (Node* old = copiedVisual.Get()) GetEngine().Destroy(*old);
    copiedVisual = {};

    Node& copy = GetEngine().Instantiate(control, &GetNode());
    copiedVisual = copy;
    RectTransform* from = RectTransform::Find(control);
    RectTransform* to = RectTransform::Find(copy);
    if (from && to) {
        const Vec2 size = from->Size();
        to->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
        to->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
    }
    copy.SetLocalScale(control.LocalScale());
    copy.SetPosition(control.Position());
    copy.SetActive(true);

    Platform::CanvasGroup* group = copy.GetComponent<Platform::CanvasGroup>();
    if (!group) group = &copy.AddComponent<Platform::CanvasGroup>();
    group->alpha = 0;
    group->interactable = true;
    group->blocksRaycasts = true;
    // The copy stands for the control even while the mask itself is held untouchable.
    group->ignoreParentGroups = true;

    const Ref<GuideMask> self(this);
    if (auto* button = copy.GetComponentInChildren<Button>(true)) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            if (GuideMask* mask = self.Get()) mask->HighlightVisualClicked();
        });
    } else if (auto* toggle = copy.GetComponentInChildren<Toggle>(true)) {
        toggle->onValueChanged.RemoveAllListeners();
        toggle->onValueChanged.AddListener([self](bool isOn) {
            if (GuideMask* mask = self.Get()) mask->HighlightVisualToggled(isOn);
        });
    }
    FollowSource();
}

void GuideMask::HighlightVisualClicked() {
    Node* copy = copiedVisual.Get();
    Node* source = sourceVisual.Get();
    Button* copied = copy ? copy->GetComponentInChildren<Button>(true) : nullptr;
    Button* real = source ? source->GetComponentInChildren<Button>(true) : nullptr;
    // Listeners of the set-up have already run on the copy; only a button whose work was added at
    // run time (and so not copied) needs the real one pressed.
    if (copied && real && copied->onClick.PersistentListenerCount() == 0) real->onClick.Invoke();
    AfterHighlightTap();
}

void GuideMask::HighlightVisualToggled(bool isOn) {
    Node* copy = copiedVisual.Get();
    Node* source = sourceVisual.Get();
    Toggle* copied = copy ? copy->GetComponentInChildren<Toggle>(true) : nullptr;
    Toggle* real = source ? source->GetComponentInChildren<Toggle>(true) : nullptr;
    if (copied && real) real->isOn(isOn);
    AfterHighlightTap();
}

void GuideMask::AfterHighlightTap() {
    OnClick();
    RemoveHighlightVisual(true);
    if (AutoClose) Close();
}

void GuideMask::OnClick() { click_->Raise(*this); }

void GuideMask::RemoveHighlightVisual(bool hideHand) {
    if (Node* copy = copiedVisual.Get()) GetEngine().Destroy(*copy);
    copiedVisual = {};
    if (hideHand)
        if (Node* group = HandGroup(Circle)) group->SetActive(false);
}

void GuideMask::ShowHand(Vec3 worldPosition) {
    Node* group = HandGroup(Circle);
    if (!group) return;
    group->SetPosition(worldPosition);
    if (!group->ActiveSelf()) group->SetActive(true);
}

void GuideMask::Suspend() { GetNode().SetActive(false); }

void GuideMask::Resume() { GetNode().SetActive(true); }

void GuideMask::FollowSource() {
    Node* copy = copiedVisual.Get();
    Node* source = sourceVisual.Get();
    if (!copy || !source || copy->IsBeingDestroyed() || source->IsBeingDestroyed()) return;
    const Vec3 at = source->Position();
    Node* group = HandGroup(Circle);
    if (!group || group->Parent() != copy->Parent()) {
        copy->SetPosition(at);
        ShowHand(at);
        return;
    }
    // Copy and pointer share the mask as parent: one conversion places both, every frame.
    const Vec3 local = copy->Parent() ? copy->Parent()->InverseTransformPoint(at) : at;
    copy->SetLocalPosition(local);
    group->SetLocalPosition(local);
    if (!group->ActiveSelf()) group->SetActive(true);
}

void GuideMask::OnCreate() {
    PopView::OnCreate();
    // Started here so that a suspended mask, shown again, does not start a second set.
    if (Image* ring = Circle.Get()) {
        // One tween drives the ring's growth to twice its size and its fade to nothing.
        Node* node = &ring->GetNode();
        const float alpha = ring->color.a;
        ringPulse_ = Tweens::To<float>([] { return 0.0f; },
                                       [ring, node, alpha](float t) {
                                           node->SetLocalScale({1 + t, 1 + t, 1});
                                           ring->color.a = alpha * (1 - t);
                                       },
                                       1.0f, 0.8)
                         .SetTarget(*node)
                         .SetLoops(-1, LoopType::Restart)
                         .SetEase(Ease::Linear);
    }
    if (RectTransform* hand = Hand.Get()) {
        const float y = hand->anchoredPosition().y;
        handBob_ = Tweens::To<float>([hand] { return hand->anchoredPosition().y; },
                                     [hand](float v) {
                                         Vec2 p = hand->anchoredPosition();
                                         p.y = v;
                                         hand->anchoredPosition(p);
                                     },
                                     y + 20, 0.4)
                       .SetTarget(hand->GetNode())
                       .SetLoops(-1, LoopType::Yoyo);
    }
}

void GuideMask::OnFrame() {
    PopView::OnFrame();
    FollowSource();
}

void GuideMask::OnClosed() {
    PopView::OnClosed();
    if (CurrentSlot().Get() == this) CurrentSlot() = {};
    sourceVisual = {};
    copiedVisual = {};
}

void GuideMask::OnDestroyed() {
    if (CurrentSlot().Get() == this) CurrentSlot() = {};
    PopView::OnDestroyed();
}

void GuideMask::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(std::string("PopView/") + Name, [](Engine& engine, Node& root) {
        // A light dimming: the highlighted control shows through it (its copy is invisible).
        ViewTemplates::Background(root, 0.45f);
        GuideMask& mask = root.AddComponent<GuideMask>();
        mask.ViewName = Name;
        mask.UseShowAnimation = false;
        mask.UseCloseAnimation = false;
        mask.CloseByTouchBlank = false;
        // Escape must not step round the guide either.
        mask.BlockEscape = true;

        Node& group = engine.CreateTemplate("Pointer", &root);
        RectTransform::Of(group).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        group.SetActive(false);
        Node& ring = engine.CreateTemplate("Circle", &group);
        RectTransform::Of(ring).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {96, 96}, {0, 0});
        Image& ringImage = ring.AddComponent<Image>();
        // The built-in light ring, tinted warm.
        ringImage.sprite(ResourceLoader::LoadSprite("GuideRing"));
        ringImage.color = ringImage.sprite() ? Color{1, 0.9f, 0.45f, 1} : Color{1, 0.9f, 0.4f, 0.6f};
        ringImage.raycastTarget = false;
        mask.Circle = ringImage;
        Node& hand = engine.CreateTemplate("Hand", &group);
        // Below the ring, its finger pointing up at the control; the bob brings the tip into the ring.
        RectTransform::Of(hand).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {72, 72}, {0, -84});
        Image& handImage = hand.AddComponent<Image>();
        handImage.sprite(ResourceLoader::LoadSprite("GuideHand"));
        handImage.color = handImage.sprite() ? Color{1, 0.95f, 0.8f, 1} : Color{1, 0.85f, 0.6f, 1};
        handImage.raycastTarget = false;
        mask.Hand = RectTransform::Of(hand);
    });
}
