/*
 * Drives one aim marker: a pooled picture whose two brackets close over a unit, slide to another,
 * pulse and go back to the pool. Play or Clone obtains the picture, and Reaim, Shake and Destroy
 * then work on that instance through aimAnimation. Play, Reaim and Shake leave their movement in
 * tween_, which a caller reads through Tween() to know how long to wait. A marker without a
 * picture still keeps its target and offset.
 */
#include "client/battle/effects/AimEffect.h"

#include <array>

#include "battle/RandomHelper.h"
#include "client/battle/effectlayer/EffectUtility.h"
#include "client/battle/units/BattleUnit.h"
#include "client/ui/animation/EmptyAnimation.h"
#include "client/ui/pool/PoolManager.h"
#include "client/ui/resources/ResourceLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/Node.h"
#include "platform/media/Resources.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

namespace Zentro::Glimmark::Effects {

namespace {

// Closed, the two frame an enemy card (124 x 164) with room to spare.
constexpr Vec2 BracketSize{72, 184};
constexpr Color BracketTint{1, 0.32f, 0.22f, 1};

// The first two images of the instance, depth first; null where the template has fewer.
std::array<Image*, 2> Brackets(const TweenAnimation& animation) {
    std::array<Image*, 2> out{};
    const std::vector<Image*> images = animation.GetNode().GetComponentsInChildren<Image>(true);
    for (size_t i = 0; i < out.size() && i < images.size(); ++i) out[i] = images[i];
    return out;
}

// Dereferences the unit, so callers rule out null first; z becomes 0 whatever the unit's own
// depth.
Vec3 Above(const BattleUnit* unit, Vec2 offset) {
    const Vec3 at = unit->GetNode().Position();
    return {at.x + offset.x, at.y + offset.y, 0};
}

// The bracket's anchored x to 0 and its turn undone, both in CloseSeconds.
Tween CloseBracket(Image& bracket, float fromX) {
    Node& node = bracket.GetNode();
    RectTransform& rect = RectTransform::Of(node);
    rect.anchoredPosition({fromX, 0});
    node.SetLocalEulerAngles({0, 0, 90});
    // Only the slide is returned to the caller; the turn runs for the same CloseSeconds, so
    // waiting for one covers both.
    Tweens::LocalRotate(node, {0, 0, 0}, AimEffect::CloseSeconds, RotateMode::Shortest);
    // The lambdas outlive this call, hence a pointer captured by value. The setter reads y anew at
    // each step, so the slide drives x alone.
    RectTransform* r = &rect;
    return Tweens::To<float>([r] { return r->anchoredPosition().x; },
                             [r](float x) { r->anchoredPosition({x, r->anchoredPosition().y}); }, 0.f,
                             AimEffect::CloseSeconds)
        .SetTarget(rect);
}

}  // namespace

AimEffect::AimEffect(BattleUnit* target) : target_(target) {}

BattleUnit* AimEffect::Target() const { return target_.Get(); }
void AimEffect::Target(BattleUnit* target) { target_ = target; }
TweenAnimation* AimEffect::Animation() const { return aimAnimation.Get(); }

// Each axis ranges from -0.20 to 0.19: draws of 5, then 30, yield (-0.15, 0.10).
Vec2 AimEffect::RandomOffset() {
    IRandomSource& random = RandomHelper::ViewSource();
    const int32_t x = random.Random(40);
    const int32_t y = random.Random(40);
    return {static_cast<float>(x - 20) / 100, static_cast<float>(y - 20) / 100};
}

void AimEffect::Play() {
    offset_ = RandomOffset();
    BattleUnit* target = Target();
    // A target without a unit view gets no marker picture; its hits still come.
    TweenAnimation* animation = target ? TakeOnLayer(TemplateName) : nullptr;
    aimAnimation = animation;
    if (animation) {
        Node& node = animation->GetNode();
        // A pooled instance may still carry the scale of a pulse cut short by Destroy.
        node.SetLocalScale({1, 1, 1});
        node.SetPosition(Above(target, offset_));
        const std::array<Image*, 2> brackets = Brackets(*animation);
        if (brackets[0]) CloseBracket(*brackets[0], -BracketOpen);
        if (brackets[1]) tween_ = CloseBracket(*brackets[1], BracketOpen);
    }
    EffectUtility::PlaySound(Sound, 0);
}

void AimEffect::Reaim(BattleUnit* target) { Reaim(target, RandomOffset()); }

void AimEffect::Reaim(BattleUnit* target, Vec2 offset) {
    Target(target);
    offset_ = offset;
    TweenAnimation* animation = Animation();
    if (!animation) {
        EngineLog::Warning(NoAnimationWarning);
        // Emptied so that a caller waiting on Tween() does not wait for an earlier movement.
        tween_ = {};
        return;
    }
    // A target gone from the field leaves the marker where it is.
    tween_ = target ? Tweens::Move(animation->GetNode(), Above(target, offset), ReaimSeconds) : Platform::Tween{};
}

void AimEffect::Shake() {
    TweenAnimation* animation = Animation();
    if (!animation) {
        tween_ = {};
        return;
    }
    Node& node = animation->GetNode();
    const Vec3 at = node.Position();
    // Both tweens go out and back in two 0.12 s loops, and Join runs them side by side: 0.24 s in
    // total, ending at the scale and place they began with.
    Sequence shake = Tweens::NewSequence();
    shake.Append(Tweens::Scale(node, {ShakeScale, ShakeScale, ShakeScale}, ShakeSeconds).SetLoops(2, LoopType::Yoyo))
        .Join(Tweens::Move(node, {at.x, at.y + ShakeRise, at.z}, ShakeSeconds).SetLoops(2, LoopType::Yoyo))
        .SetTarget(node);
    tween_ = shake;
}

// Plays no sound and starts no tween, so the copy's Tween() is empty until it is reaimed or
// shaken. If this marker has no picture, the copy takes none either.
Model::Ptr<AimEffect> AimEffect::Clone() const {
    auto copy = std::make_shared<AimEffect>(Target());
    copy->offset_ = offset_;
    TweenAnimation* mine = Animation();
    TweenAnimation* animation = mine ? TakeOnLayer(TemplateName) : nullptr;
    copy->aimAnimation = animation;
    if (animation) {
        Node& node = animation->GetNode();
        node.SetLocalScale({1, 1, 1});
        node.SetPosition(mine->GetNode().Position());
        for (Image* bracket : Brackets(*animation))
            if (bracket) {
                // The state Play's closing ends in; a reused instance may have its brackets left
                // open or turned.
                RectTransform::Of(bracket->GetNode()).anchoredPosition({0, 0});
                bracket->GetNode().SetLocalEulerAngles({0, 0, 0});
            }
    }
    return copy;
}

void AimEffect::Destroy() {
    // A movement still running would carry the parked picture along into its next use.
    tween_.Kill();
    tween_ = {};
    // The reference is cleared afterwards, so a second call does not return the same picture
    // twice.
    if (TweenAnimation* animation = Animation()) PoolManager::Pool().Destroy(animation);
    aimAnimation = nullptr;
}

void AimEffect::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(TemplateName, [](Engine& e, Node& root) {
        RectTransform::Of(root).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {2 * BracketOpen, BracketSize.y}, {0, 0});
        root.AddComponent<EmptyAnimation>();
        // Left is created first because Brackets goes by that order: index 0 opens from -85, index
        // 1 from +85. Closed, the pair spans 144 x 184, which leaves 10 units on each side of a
        // 124 x 164 card.
        for (const bool left : {true, false}) {
            Node& bracket = e.CreateTemplate(left ? "Left" : "Right", &root);
            // Closed, the brackets meet at the centre: each has its inner edge on its pivot.
            RectTransform::Of(bracket).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {left ? 1.f : 0.f, 0.5f}, BracketSize, {0, 0});
            Image& image = bracket.AddComponent<Image>();
            image.raycastTarget = false;
            image.color = BracketTint;
            if (SpritePtr art = ResourceLoader::LoadSprite(left ? "Effect/AimBracketLeft" : "Effect/AimBracketRight"))
                image.sprite(art);
        }
    });
}

}  // namespace Zentro::Glimmark::Effects
