/*
 * Moves a link between open and closed. Build lays the halves out already turned apart, Remember
 * records those angles, Expand turns both halves to zero, and Reset restores the recorded angles.
 * The shared isExpanded flag makes a repeated Expand or Reset return at once.
 */
#include "client/battle/gems/BattleChain.h"

#include "client/battle/gems/GemArt.h"
#include "client/battle/gems/ViewTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

using namespace Platform;

namespace {

// The link's two halves start turned apart, each about its inner end.
constexpr float OpenAngle = 35;

// The pivot is the inner edge, so a turn swings the outer end. With width 34, the left half (pivot
// 1, x 4) covers -30 to 4 and the right (pivot 0, x -4) covers -4 to 30, overlapping by 8 once
// closed.
RectTransform& Half(Engine& engine, Node& parent, const char* name, float pivotX, float x, float angle) {
    Node& node = ViewTweens::Child(engine, parent, name);
    RectTransform& rect = RectTransform::Of(node);
    rect.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {pivotX, 0.5f}, {34, 16}, {x, 0});
    node.SetLocalEulerAngles({0, 0, angle});
    Image& image = node.AddComponent<Image>();
    image.sprite(GemArt::ChainHalf());
    image.raycastTarget = false;
    return rect;
}

}  // namespace

BattleChain& BattleChain::Build(Engine& engine, Node& parent, const char* name, bool vertical) {
    Node& node = ViewTweens::Child(engine, parent, name);
    RectTransform::Of(node).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 24}, {0, 0});
    node.SetLocalEulerAngles({0, 0, vertical ? 90.f : 0.f});
    BattleChain& chain = node.AddComponent<BattleChain>();
    chain.Left = Half(engine, node, "Left", 1, 4, OpenAngle);
    chain.Right = Half(engine, node, "Right", 0, -4, -OpenAngle);
    // Starts hidden, and Expand does not activate the node, so the caller has to.
    node.SetActive(false);
    return chain;
}

void BattleChain::OnCreate() { Remember(); }

// Only the first call records, so angles read in mid-turn never replace the open ones.
void BattleChain::Remember() {
    if (remembered_) return;
    remembered_ = true;
    if (RectTransform* left = Left.Get()) leftRotation_ = left->localEulerAngles();
    if (RectTransform* right = Right.Get()) rightRotation_ = right->localEulerAngles();
}

void BattleChain::Expand() {
    if (isExpanded) return;
    Remember();
    for (const Ref<RectTransform>& half : {Left, Right})
        if (RectTransform* rect = half.Get()) Tweens::LocalRotate(rect->GetNode(), {0, 0, 0}, ExpandSeconds);
    isExpanded = true;
}

void BattleChain::Reset() {
    if (!isExpanded) return;
    isExpanded = false;
    if (RectTransform* left = Left.Get()) {
        // Stops a closing turn that is still running, which would otherwise overwrite the angle
        // set next.
        Tweens::KillTarget(left->GetNode());
        left->localEulerAngles(leftRotation_);
    }
    if (RectTransform* right = Right.Get()) {
        Tweens::KillTarget(right->GetNode());
        right->localEulerAngles(rightRotation_);
    }
}
