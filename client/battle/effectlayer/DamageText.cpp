/*
 * Builds, fills and plays a pooled floating number. RegisterTemplate makes a root holding this
 * component and a stretched label child with the text and its gradient. For each use, Setup comes
 * first, because it stores the rise that Animate reads when its routine runs. PlayDamageAnimation
 * then starts that routine, whose sequence scales and lifts the root and finally returns it to the
 * pool.
 */
#include "client/battle/effectlayer/DamageText.h"

#include "client/battle/effectlayer/Gradient.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/pool/PoolManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/media/Resources.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

// A search that finds nothing is not remembered: the call returns null and the next one searches
// again.
Text* DamageText::Text() {
    if (!text) text = GetNode().GetComponentInChildren<Platform::Text>(true);
    return text.Get();
}

void DamageText::Setup(const std::string& displayText, int fontSize, Color color1, Color color2, float rise) {
    if (Platform::Text* t = Text()) {
        t->text(displayText);
        t->fontSize(fontSize);
        if (auto* gradient = t->GetNode().GetComponent<Gradient>()) {
            gradient->TopColor = color1;
            gradient->BottomColor = color2;
            // The two colours are plain fields whose change notifies nobody, so the text has to be
            // told to rebuild.
            t->SetLayoutDirty();
        }
    }
    raise = rise;
}

void DamageText::PlayDamageAnimation(bool isCritical) {
    // On the UI root: the number finishes even when the effect or the unit that showed it is gone.
    if (ViewSystem* views = ViewSystem::Current()) views->StartRoutine(Animate(isCritical));
}

// The stages run one after another: 0.1 + 0.15 + 0.3 = 0.55 s for a normal number, 0.15 + 0.2 +
// 0.3 = 0.65 s for a critical one. NormalSeconds and CriticalSeconds repeat these sums and must
// change with them.
Routine DamageText::Animate(bool isCritical) {
    Node& node = GetNode();
    // A reused number still has the scale its last use ended with, 1 or 1.5, so it is reset here.
    node.SetLocalScale({0.5f, 0.5f, 1});
    RectTransform* rt = &RectTransform::Of(node);
    // The goal is fixed from the position at this moment, so the number must be placed before it
    // is played: from y 0 with a raise of 50 it ends at y 50.
    const Vec2 to = rt->anchoredPosition() + Vec2{0, raise};
    // One sequence, handed back at its end: the number lives exactly its time.
    Sequence stages = Tweens::NewSequence();
    if (isCritical) {
        stages.Append(Tweens::Scale(node, {2.5f, 2.5f, 1}, 0.15));
        stages.Append(Tweens::Scale(node, {1.5f, 1.5f, 1.5f}, 0.2).SetEase(Ease::OutBack));
    } else {
        stages.Append(Tweens::Scale(node, {1.5f, 1.5f, 1}, 0.1));
        stages.Append(Tweens::Scale(node, {1, 1, 1}, 0.15));
    }
    stages.Append(
        Tweens::To<Vec2>([rt] { return rt->anchoredPosition(); }, [rt](Vec2 v) { rt->anchoredPosition(v); }, to, 0.3)
            .SetEase(Ease::Linear));
    Ref<Node> self(node);
    stages.SetTarget(node).OnComplete([self] {
        if (self.Alive()) PoolManager::Pool().Destroy(self);
    });
    co_await stages;
}

void DamageText::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(Path, [](Engine& engine, Node& root) {
        RectTransform::Of(root).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {240, 60}, {0, 0});
        auto& number = root.AddComponent<DamageText>();
        Node& label = engine.CreateTemplate("Text", &root);
        RectTransform::Of(label).Stretch();
        auto& text = label.AddComponent<Platform::Text>();
        text.alignment(TextAnchor::MiddleCenter);
        text.horizontalOverflow(HorizontalWrapMode::Overflow);
        text.fontSize(30);
        text.raycastTarget = false;
        label.AddComponent<Gradient>();
        // Points at the template's own label; RemapRefs redirects it in a clone, so a copy writes
        // to its own text.
        number.text = &text;
    });
}
