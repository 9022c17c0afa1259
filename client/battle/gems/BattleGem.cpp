/*
 * Ties a pooled gem view to one cell at a time and plays its animations. SetupCell subscribes to
 * the cell, whose notices then drive the chain overlays and the glow, while the board calls the
 * fades, spin, bounce and destroy effects directly. Visuals that outlast the gem are pooled
 * objects of their own, placed on another parent. OnDestroy stops tweens and drops the cell and
 * subscribers when the gem is parked, and OnInstantiate restores its look for the next use.
 */
#include "client/battle/gems/BattleGem.h"

#include <algorithm>

#include "client/battle/effectlayer/BattleEffectLayer.h"
#include "client/battle/gems/BattleChain.h"
#include "client/battle/gems/BattleGemShadow.h"
#include "client/battle/gems/BreakChainAnimation.h"
#include "client/battle/gems/GemArt.h"
#include "client/battle/gems/ViewTweens.h"
#include "client/battle/scene/Battle.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/pool/PoolManager.h"
#include "client/ui/sound/Sounds.h"
#include "model/core/Format.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;
using Zentro::Glimmark::ChainingType;
namespace Glimmark = Zentro::Glimmark;

namespace {

// Where the gem's passing visuals go: the battle's effect layer, else beside the gem's board.
Node& EffectParent(Node& gem) {
    if (Battle* battle = Battle::Current())
        if (BattleEffectLayer* layer = battle->EffectLayer.Get()) return layer->GetNode();
    // Without an effect layer, the board's own parent is used. A gem with no such grandparent
    // carries the visual itself.
    Node* board = gem.Parent();
    return board && board->Parent() ? *board->Parent() : gem;
}

// Put on the effect layer over the gem, scale 1, keeping its place on screen.
void PlaceOver(Node& visual, Node& gem) {
    // The parent changes before scale and position are set, because the local scale is relative to
    // the new parent. Being the last sibling draws the visual over the others there.
    visual.SetParent(&EffectParent(gem), false);
    visual.SetLocalScale({1, 1, 1});
    visual.SetPosition(gem.Position());
    visual.SetAsLastSibling();
}

// Returns the shadow once its fade has ended; run on the UI root, since the gem that started it
// goes back to the pool first.
Routine ReturnWhenDone(Tween fade, Ref<Node> shadow) {
    co_await fade;
    // The shadow may have been destroyed while the fade ran, so it is checked again after the
    // wait.
    if (shadow.Alive()) PoolManager::Pool().Destroy(shadow);
}

}  // namespace

void BattleGem::RemapRefs(const CloneMap& m) {
    m.Remap(GemImage);
    m.Remap(GemLight);
    m.Remap(VerticalChain);
    m.Remap(HorizontalChain);
}

// The template already adds a group; one is created here only for a node that lacks it.
CanvasGroup& BattleGem::CanvasGroup() {
    if (auto* group = GetNode().GetComponent<Platform::CanvasGroup>()) return *group;
    return GetNode().AddComponent<Platform::CanvasGroup>();
}

// Drops the old cell's subscriptions before binding, so a gem given a new cell no longer reacts to
// the previous one. A null cell still shows the image but leaves the gem unbound and its name
// unchanged.
void BattleGem::SetupCell(const Glimmark::Model::Ptr<Glimmark::Cell>& cell, SpritePtr image) {
    Unbind();
    cell_ = cell;
    if (Image* picture = GemImage.Get()) picture->sprite(std::move(image));
    if (!cell_) return;
    GetNode().SetName(Glimmark::Model::Format("Cell({0}, {1})", cell_->Column(), cell_->Row()));
    // The handlers hold a Ref instead of a bare pointer, so a notice that arrives after the gem is
    // gone finds nothing and does nothing.
    Ref<BattleGem> self = this;
    chainSub_ = cell_->ChainChanged.Subscribe([self](const Glimmark::Cell& c) {
        if (BattleGem* gem = self.Get()) gem->OnChainChanged(c);
    });
    burningSub_ = cell_->BurningChanged.Subscribe([self](const Glimmark::Cell& c, const Glimmark::BurningEventArgs& e) {
        if (BattleGem* gem = self.Get()) gem->OnBurningChanged(c, e);
    });
}

// The subscriptions are removed through cell_, so it is released last. A second call finds no cell
// and changes nothing, which lets SetupCell, OnDestroy and OnDestroyed all call this freely.
void BattleGem::Unbind() {
    if (cell_) {
        cell_->ChainChanged.Unsubscribe(chainSub_);
        cell_->BurningChanged.Unsubscribe(burningSub_);
    }
    chainSub_ = burningSub_ = 0;
    cell_.reset();
}

void BattleGem::Dark() {
    if (Image* picture = GemImage.Get()) picture->color = DarkColor;
}

// Goes dark at once, so the gem stays dark through the delay and then brightens. With no picture,
// the returned tween is empty.
Tween BattleGem::FadeLight(float delay) {
    fadeTween.Kill();
    Dark();
    Image* picture = GemImage.Get();
    if (!picture) return {};
    fadeTween = ViewTweens::Colour(*picture, LitColor, FadeSeconds).SetDelay(delay);
    return fadeTween;
}

// Unlike FadeLight, sets no starting colour, so the fade carries on from the brightness that the
// killed tween left.
Tween BattleGem::FadeDark(float delay) {
    fadeTween.Kill();
    Image* picture = GemImage.Get();
    if (!picture) return {};
    fadeTween = ViewTweens::Colour(*picture, DarkColor, FadeSeconds).SetDelay(delay);
    return fadeTween;
}

// Fades the whole canvas group, so the picture, glow and chains vanish together whatever their
// colours. Hide and Show share alphaTween_, and each kills the other's fade so that the two never
// pull alpha in opposite directions.
void BattleGem::Hide() {
    alphaTween_.Kill();
    alphaTween_ = ViewTweens::Fade(CanvasGroup(), 0, HideSeconds).SetUnscaled();
}

void BattleGem::Show() {
    alphaTween_.Kill();
    alphaTween_ = ViewTweens::Fade(CanvasGroup(), 1, ShowSeconds).SetUnscaled();
}

// Runs three effects at once: a shadow growing from 80 to 120 units while fading over 0.3 seconds,
// the gem shrinking from 80 to 32 units over 0.2, and the chain burst if the cell is chained. The
// cell must still be bound here, since BreakChain reads its chaining.
Tween BattleGem::PlayDestroyAnimation() {
    Image* picture = GemImage.Get();
    // A gem being destroyed takes no more presses; OnInstantiate turns them back on.
    if (picture) picture->raycastTarget = false;
    PoolManager& pool = PoolManager::Pool();
    if (auto* shadow = pool.Instantiate<BattleGemShadow>(); shadow && picture) {
        shadow->SetupCell(cell_, picture->sprite());
        Node& node = shadow->GetNode();
        PlaceOver(node, GetNode());
        Tweens::Scale(node, {ShadowScale, ShadowScale, 1}, ShadowSeconds);
        if (Image* flash = shadow->Image.Get()) {
            Tween fade = ViewTweens::Alpha(*flash, 0, ShadowSeconds);
            if (ViewSystem* root = ViewSystem::Current())
                root->StartRoutine(ReturnWhenDone(fade, Ref<Node>(node)));
            else
                fade.OnComplete([shadow = Ref<Node>(node)] { PoolManager::Pool().Destroy(shadow); });
        }
    }
    ViewTweens::PlaySound(Sounds::SD_GEM_DESTROY);
    Tween shrink = Tweens::Scale(GetNode(), {ShrinkTo, ShrinkTo, 1}, ShrinkSeconds);
    BreakChain();
    return shrink;
}

// Does nothing for an unbound or unchained gem. The burst lasts 0.6 seconds, longer than the gem's
// shrink, so its completion handler captures the burst's node and not the gem. An empty fade would
// never complete, so in that case the burst goes back at once.
void BattleGem::BreakChain() {
    if (!cell_ || cell_->Chaining() == ChainingType::None) return;
    ViewTweens::PlaySound(Sounds::SD_CHAIN_BREAK);
    auto* burst = PoolManager::Pool().Instantiate<BreakChainAnimation>();
    if (!burst) return;
    PlaceOver(burst->GetNode(), GetNode());
    Tween fade = burst->PlayBreakAnimation();
    Ref<Node> node = burst->GetNode();
    if (fade)
        fade.OnComplete([node] { PoolManager::Pool().Destroy(node); });
    else
        PoolManager::Pool().Destroy(node);
}

void BattleGem::Burning() {
    Image* picture = GemImage.Get();
    if (!picture) return;
    burningTween.Kill();
    Node& node = picture->GetNode();
    // Starts upright, since a killed spin may have stopped at any angle. The linear ease keeps the
    // speed even where one turn meets the next, and the loop count of -1 repeats until the tween
    // is killed.
    node.SetLocalEulerAngles({0, 0, 0});
    burningTween = Tweens::LocalRotate(node, {0, 0, 360}, SpinSeconds, RotateMode::Full)
                       .SetEase(Ease::Linear)
                       .SetLoops(-1, LoopType::Restart);
}

void BattleGem::PlayBounceAnimation() {
    bounceTween.Kill();
    Image* picture = GemImage.Get();
    if (!picture) return;
    RectTransform& rect = picture->rectTransform();
    // A killed bounce can leave the picture part of the way up, so it is put back at rest before
    // the new one starts.
    rect.anchoredPosition({0, 0});
    Sequence bounce = Tweens::NewSequence();
    bounce.Append(ViewTweens::AnchoredMove(rect, {0, BounceHeight}, BounceUpSeconds).SetEase(Ease::OutQuad))
        .Append(ViewTweens::AnchoredMove(rect, {0, 0}, BounceDownSeconds).SetEase(Ease::OutQuad));
    // Identified by the picture: killing the picture's tweens kills the bounce.
    bounce.SetTarget(picture->GetNode());
    bounceTween = bounce;
}

void BattleGem::OnPointerDown(PointerEventData&) { mouseDown_->Raise(*this); }

// VerticalAndHorizontal passes both tests below. Expand ignores a link that is already closed, so
// a change from Vertical to both animates only the horizontal overlay.
void BattleGem::OnChainChanged(const Glimmark::Cell& cell) {
    ViewTweens::PlaySound(Sounds::SD_CHAIN);
    const ChainingType kind = cell.Chaining();
    auto expand = [](const Ref<BattleChain>& chain) {
        if (BattleChain* overlay = chain.Get()) {
            overlay->GetNode().SetActive(true);
            overlay->Expand();
        }
    };
    if (kind == ChainingType::Vertical || kind == ChainingType::VerticalAndHorizontal) expand(VerticalChain);
    if (kind == ChainingType::Horizontal || kind == ChainingType::VerticalAndHorizontal) expand(HorizontalChain);
}

// Glow alpha is the burnt share: with a total of 10 and 4 left it is 1 - 4/10 = 0.6. A total of
// zero or less is skipped, which avoids dividing by zero; a negative remainder counts as 0 and
// gives full glow.
void BattleGem::OnBurningChanged(const Glimmark::Cell&, const Glimmark::BurningEventArgs& e) {
    Image* light = GemLight.Get();
    if (!light || e.Total() <= 0) return;
    const float left = std::max(0.f, static_cast<float>(e.Left()));
    light->color = {1, 1, 1, std::clamp(1 - left / static_cast<float>(e.Total()), 0.f, 1.f)};
}

// Undoes what the last use left behind: darkening, disabled presses, spin angle, glow, shrink and
// closed chains.
void BattleGem::OnInstantiate() {
    if (Image* picture = GemImage.Get()) {
        picture->color = LitColor;
        picture->raycastTarget = true;
        picture->GetNode().SetLocalEulerAngles({0, 0, 0});
    }
    if (Image* light = GemLight.Get()) light->color = {1, 1, 1, 0};
    GetNode().SetLocalScale({1, 1, 1});
    // A gem parked while the board was faded out comes back visible.
    CanvasGroup().alpha = 1;
    for (const Ref<BattleChain>& chain : {VerticalChain, HorizontalChain})
        if (BattleChain* overlay = chain.Get(); overlay && overlay->GetNode().ActiveSelf()) {
            overlay->Reset();
            overlay->GetNode().SetActive(false);
        }
}

// The endless spin has to be killed here, as it never finishes by itself. Unbinding keeps a parked
// gem from reacting to a cell it no longer shows.
void BattleGem::OnDestroy() {
    burningTween.Kill();
    Unbind();
    if (Image* picture = GemImage.Get()) Tweens::KillTarget(picture->GetNode());
    Tweens::KillTarget(GetNode());
    mouseDown_.emplace();
}

// Covers a gem destroyed outright, without passing through the pool.
void BattleGem::OnDestroyed() { Unbind(); }

void BattleGem::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(Path, [](Engine& engine, Node& root) {
        // Anchored to the parent's top left corner but pivoted at its own centre, so a position
        // gives the gem's centre measured from that corner.
        RectTransform::Of(root).Set({0, 1}, {0, 1}, {0.5f, 0.5f}, {80, 80}, {0, 0});
        root.AddComponent<Platform::CanvasGroup>();
        BattleGem& gem = root.AddComponent<BattleGem>();

        Node& image = engine.CreateTemplate("GemImage", &root);
        RectTransform::Of(image).Stretch();
        Image& picture = image.AddComponent<Image>();
        picture.preserveAspect = true;
        gem.GemImage = picture;

        Node& glow = engine.CreateTemplate("GemLight", &root);
        RectTransform::Of(glow).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {96, 96}, {0, 0});
        Image& light = glow.AddComponent<Image>();
        light.sprite(GemArt::Glow());
        light.color = {1, 1, 1, 0};
        // The glow is larger than the gem, 96 against 80, and would catch presses meant for the
        // picture or for a neighbour.
        light.raycastTarget = false;
        gem.GemLight = light;

        gem.VerticalChain = BattleChain::Build(engine, root, "VerticalChain", true);
        gem.HorizontalChain = BattleChain::Build(engine, root, "HorizontalChain", false);
    });
}
