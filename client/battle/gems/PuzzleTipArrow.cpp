/*
 * Animates the hint arrow in and out and builds its template. Show and Hide share one sequence and
 * each kills the running one first, so a Hide during the pop-in shrinks the arrow from whatever
 * scale it has reached. The node goes back to the pool only when the shrinking ends.
 */
#include "client/battle/gems/PuzzleTipArrow.h"

#include "client/battle/gems/GemArt.h"
#include "client/battle/gems/ViewTweens.h"
#include "client/ui/pool/PoolManager.h"
#include "client/ui/sound/Sounds.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

void PuzzleTipArrow::Show() {
    sequence.Kill();
    ViewTweens::PlaySound(Sounds::SD_PUZZLE_TIP);
    GetNode().SetLocalScale({0, 0, 1});
    sequence = Tweens::NewSequence();
    sequence.Append(Tweens::Scale(GetNode(), {1, 1, 1}, PopSeconds));
    if (Image* light = Light.Get()) {
        light->color = {1, 1, 1, 1};
        // Appended after the scaling, so the light starts to fade once the arrow has its full
        // size: 0.3 s of growth, then 0.3 s of fading.
        sequence.Append(ViewTweens::Alpha(*light, 0, PopSeconds));
    }
    sequence.SetTarget(GetNode());
}

void PuzzleTipArrow::Hide() {
    sequence.Kill();
    // The callback runs later, so it holds a reference it can check instead of a bare node.
    Ref<Node> self = GetNode();
    sequence = Tweens::NewSequence();
    sequence.Append(Tweens::Scale(GetNode(), {0, 0, 1}, HideSeconds)).AppendCallback([self] {
        if (self.Alive()) PoolManager::Pool().Destroy(self);
    });
    sequence.SetTarget(GetNode());
}

void PuzzleTipArrow::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(Path, [](Engine& engine, Node& root) {
        RectTransform::Of(root).Set({0, 1}, {0, 1}, {0.5f, 0.5f}, {96, 48}, {0, 0});
        Image& arrow = root.AddComponent<Image>();
        arrow.sprite(GemArt::Arrow());
        arrow.raycastTarget = false;
        PuzzleTipArrow& tip = root.AddComponent<PuzzleTipArrow>();
        Node& glow = engine.CreateTemplate("Light", &root);
        RectTransform::Of(glow).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {150, 90}, {0, 0});
        Image& light = glow.AddComponent<Image>();
        light.sprite(GemArt::Glow());
        light.color = {1, 1, 1, 0};
        light.raycastTarget = false;
        tip.Light = light;
    });
}
