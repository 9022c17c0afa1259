/*
 * Draws the battle's gem board and turns taps and drags into exchanges on a puzzle model that it
 * holds weakly. Setup builds one pooled gem for each cell, and Enable opens input, starts the hint
 * countdown and listens for the model coming to rest. Input ends in Exchange, which only asks the
 * model. The visible changes are made by the Do... methods, and those that take time return a
 * controller whose completion is raised in a later frame or at the end of a tween. gemList links
 * cells to their gems, while burningBeforeStatic drives the match sound and the back light until
 * the board settles or is switched on or off.
 */
#include "client/battle/board/BattlePuzzle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/AnimationController.h"
#include "battle/BattleType.h"
#include "battle/Cell.h"
#include "battle/DestroyGroup.h"
#include "battle/director/Director.h"
#include "battle/spells/Spell.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "client/battle/effectlayer/BattleEffectLayer.h"
#include "client/battle/effectlayer/EffectUtility.h"
#include "client/battle/effects/EffectFactory.h"
#include "client/battle/gems/BattleGem.h"
#include "client/battle/gems/BattleGemBullet.h"
#include "client/battle/gems/BattleGemShadow.h"
#include "client/battle/gems/BreakChainAnimation.h"
#include "client/battle/gems/GemArt.h"
#include "client/battle/gems/PuzzleTipArrow.h"
#include "client/battle/gems/ViewTweens.h"
#include "client/battle/scene/Battle.h"
#include "client/battle/timing/DestroyAnimationControllerWrapper.h"
#include "client/battle/timing/TweenAnimationController.h"
#include "client/battle/units/BattleAlly.h"
#include "client/ui/animation/TweenAnimation.h"
#include "client/ui/pool/PoolManager.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/sound/Sounds.h"
#include "dataengine/LogHelper.h"
#include "model/core/Format.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Mask.h"

using namespace Platform;
namespace Glimmark = Zentro::Glimmark;
using Glimmark::AnimationController;
using Glimmark::DestroyAnimationController;

namespace {

// Screen-to-world conversions carry float noise of a few millionths: a drag of exactly the
// threshold must not count as beyond it.
constexpr float DragNoise = 1e-4f;

// Picks the markup by size of combo: 9 still gives a number at size 32, 10 moves to 36. From 20 to
// 29 the number has no size tag, so it takes the label's own font size, as it does in ChainFormat.
const char* ComboFormat(int32_t combo) {
    if (combo <= 9) return "<color='#FFD926'><size=32>{0}</size></color><size=18>COMBO</size>";
    if (combo <= 19) return "<color='#FFD926'><size=36>{0}</size></color><size=22>COMBO</size>";
    if (combo <= 29) return "<color='#FFD926'>{0}</color><size=24>COMBO</size>";
    return "<color='#FFD926'><size=60>{0}</size></color><size=30>COMBO</size>";
}
constexpr const char* ChainFormat = "<color='#FFD926'>{0}</color><size=24>CHAIN</size>";

// Gives null both when the layer is gone and when it has no CanvasGroup, so callers need a single
// test.
CanvasGroup* GroupOf(const Ref<RectTransform>& rect) {
    RectTransform* r = rect.Get();
    return r ? r->GetNode().GetComponent<CanvasGroup>() : nullptr;
}

}  // namespace

// Copies settings, art and prefab references only. Gems, selection, puzzle, scene, subscription
// and running hint are left out, so a clone never shares live gems with its source and needs its
// own Setup.
BattlePuzzle::BattlePuzzle(const BattlePuzzle& o)
    : Component(o),
      IPuzzleRenderer(o),
      Columns(o.Columns),
      Rows(o.Rows),
      GemSize(o.GemSize),
      GemSpace(o.GemSpace),
      GemImages(o.GemImages),
      SpriteDefault(o.SpriteDefault),
      Gem(o.Gem),
      Bullet(o.Bullet),
      Shadow(o.Shadow),
      BreakChainAnim(o.BreakChainAnim),
      ComboText(o.ComboText),
      PuzzleTipPrefab(o.PuzzleTipPrefab),
      BackLight(o.BackLight),
      GridLight(o.GridLight) {}

// Covers a board that goes away without OnDestroyed. Running after it is harmless, because
// UnsubscribeStatic clears what it has released.
BattlePuzzle::~BattlePuzzle() { UnsubscribeStatic(); }

// The copy constructor leaves these references pointing at the source's objects; here they pass
// through the clone map. A new node or component reference must be added both there and here.
// GemImages and SpriteDefault stay as copied.
void BattlePuzzle::RemapRefs(const CloneMap& m) {
    m.Remap(Gem);
    m.Remap(Bullet);
    m.Remap(Shadow);
    m.Remap(BreakChainAnim);
    m.Remap(ComboText);
    m.Remap(PuzzleTipPrefab);
    m.Remap(BackLight);
    m.Remap(GridLight);
}

Battle* BattlePuzzle::GetBattle() const { return battle.Get(); }
BattleGem* BattlePuzzle::SelectedGem() const { return selectedGem.Get(); }
PuzzleTipArrow* BattlePuzzle::ShownTip() const { return puzzleTipArrow.Get(); }

// --- creation

void BattlePuzzle::OnCreate() {
    PoolManager& pool = PoolManager::Pool();
    if (BattleGem* gem = Gem.Get()) pool.RegisterPrefab(*gem);
    if (BattleGemBullet* bullet = Bullet.Get()) pool.RegisterPrefab(*bullet);
    if (BattleGemShadow* shadow = Shadow.Get()) pool.RegisterPrefab(*shadow);
    if (BreakChainAnimation* burst = BreakChainAnim.Get()) pool.RegisterPrefab(*burst);
    // Registered under a name, unlike the others, because Text is a general type; LabelRoutine
    // asks the pool for the same ComboTextName.
    if (Text* label = ComboText.Get()) pool.RegisterPrefab(ComboTextName, *label);
    if (PuzzleTipArrow* arrow = PuzzleTipPrefab.Get()) pool.RegisterPrefab(*arrow);
    if (!Gem.Get()) return;
    pool.CacheInstances<BattleGem>(PrecreatedGems, &GetNode());
    // The pool makes its instances active; parked ones must not show until handed out.
    for (size_t i = 0; i < GetNode().ChildCount(); ++i) {
        Node& child = GetNode().Child(i);
        // The in-use test keeps gems that have already been handed out visible.
        if (child.GetComponent<BattleGem>() && !pool.IsInUse(child)) child.SetActive(false);
    }
}

void BattlePuzzle::OnDestroyed() {
    UnsubscribeStatic();
    PoolManager& pool = PoolManager::Pool();
    if (BattleGem* gem = Gem.Get()) pool.UnregisterPrefab(*gem);
    if (BattleGemBullet* bullet = Bullet.Get()) pool.UnregisterPrefab(*bullet);
    if (BattleGemShadow* shadow = Shadow.Get()) pool.UnregisterPrefab(*shadow);
    if (BreakChainAnimation* burst = BreakChainAnim.Get()) pool.UnregisterPrefab(*burst);
    if (PuzzleTipArrow* arrow = PuzzleTipPrefab.Get()) pool.UnregisterPrefab(*arrow);
}

// Makes the board node, its two light overlays and the art and prefab references. The node hangs
// from the middle of the parent's top edge, and its size is the grid at one Pitch() per cell plus
// the insets on both sides.
BattlePuzzle& BattlePuzzle::Build(Engine& engine, Node& parent) {
    Node& node = engine.CreateNode("Puzzle", &parent);
    BattlePuzzle& board = node.AddComponent<BattlePuzzle>();
    const float width = LeftInset * 2 + static_cast<float>(board.Columns) * board.Pitch();
    const float height = TopInset * 2 + static_cast<float>(board.Rows) * board.Pitch();
    RectTransform::Of(node).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {width, height}, {0, 0});
    // Enable and Disable switch input through this group's blocksRaycasts.
    node.AddComponent<CanvasGroup>();
    // New gems wait above the board: clipped, they do not show over the heroes' row.
    node.AddComponent<Mask>();
    Image& back = node.AddComponent<Image>();
    back.color = {0.05f, 0.06f, 0.1f, 0.55f};
    back.raycastTarget = false;

    // The overlay is stretched over the board, and grow is added to its size: 120 reaches 60 units
    // past the board on each side. It starts transparent until BackLightRoutine raises alpha, and
    // lets taps through to the gems.
    auto light = [&](const char* name, const SpritePtr& sprite, Vec2 grow) -> RectTransform& {
        Node& layer = engine.CreateNode(name, &node);
        RectTransform& rect = RectTransform::Of(layer);
        rect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, grow, {0, 0});
        CanvasGroup& group = layer.AddComponent<CanvasGroup>();
        group.alpha = 0;
        group.blocksRaycasts = false;
        Image& image = layer.AddComponent<Image>();
        image.sprite(sprite);
        image.raycastTarget = false;
        return rect;
    };
    board.BackLight = light("BackLight", GemArt::BackGlow(), {120, 120});
    board.GridLight = light("GridLight", GemArt::Grid(), {0, 0});

    // Colours count from 1, so colour c lands at index c - 1, which is how CreateCellObject looks
    // it up. The loading order must not change.
    for (int32_t color = 1; color <= 5; ++color) board.GemImages.push_back(ResourceLoader::LoadElement(color));
    board.SpriteDefault = Material::Default();
    board.Gem = ResourceLoader::Load<BattleGem>(BattleGem::Path);
    board.Bullet = ResourceLoader::Load<BattleGemBullet>(BattleGemBullet::Path);
    board.Shadow = ResourceLoader::Load<BattleGemShadow>(BattleGemShadow::Path);
    board.BreakChainAnim = ResourceLoader::Load<BreakChainAnimation>(BreakChainAnimation::Path);
    board.ComboText = ResourceLoader::Load<Text>(ComboTextPath);
    board.PuzzleTipPrefab = ResourceLoader::Load<PuzzleTipArrow>(PuzzleTipArrow::Path);
    return board;
}

void BattlePuzzle::RegisterTemplate(Resources& resources) {
    BattleGem::RegisterTemplate(resources);
    BattleGemBullet::RegisterTemplate(resources);
    BattleGemShadow::RegisterTemplate(resources);
    BreakChainAnimation::RegisterTemplate(resources);
    PuzzleTipArrow::RegisterTemplate(resources);
    resources.AddTemplate(ComboTextPath, [](Engine&, Node& root) {
        RectTransform::Of(root).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {240, 70}, {0, 0});
        CanvasGroup& group = root.AddComponent<CanvasGroup>();
        // Labels float over the board and must not take the taps meant for the gems below.
        group.blocksRaycasts = false;
        Text& label = root.AddComponent<Text>();
        label.fontSize(28);
        label.alignment(TextAnchor::MiddleCenter);
        // Needed for the colour and size tags in ComboFormat and ChainFormat.
        label.supportRichText(true);
        label.horizontalOverflow(HorizontalWrapMode::Overflow);
        label.raycastTarget = false;
    });
}

// --- the scene's operations

void BattlePuzzle::Setup(Battle* scene, Ptr<Glimmark::Puzzle> puzzle) {
    // Binds the board to a scene and a puzzle; without a puzzle argument the current director's is
    // used. If neither exists, BuildPuzzle leaves the board empty.
    battle = scene;
    if (!puzzle)
        if (auto director = Glimmark::Director::Current()) puzzle = director->Puzzle();
    puzzle_ = puzzle;
    // A board set up again hands its old gems back rather than leaving them on the screen.
    BuildPuzzle(true);
    // CreateCellObject darkens new gems only while the board is disabled, so this loop covers a
    // board set up again while enabled.
    for (const Ref<BattleGem>& gem : gemList)
        if (BattleGem* g = gem.Get()) g->Dark();
}

// A second call changes nothing, so the hint countdown is not restarted and the model is not
// subscribed to twice.
void BattlePuzzle::Enable() {
    if (isPuzzleEnable) return;
    isPuzzleEnable = true;
    if (auto* group = GetNode().GetComponent<CanvasGroup>()) group->blocksRaycasts = true;
    DelayAndShowPuzzleTip();
    burningBeforeStatic = 0;
    HideBackLightIfPassed();
    SubscribeStatic();
}

// The selection and a drag in progress are not cleared; OnGemMouseDown and ProcessDrag refuse to
// act while the board is disabled.
void BattlePuzzle::Disable() {
    if (!isPuzzleEnable) return;
    isPuzzleEnable = false;
    if (auto* group = GetNode().GetComponent<CanvasGroup>()) group->blocksRaycasts = false;
    StopPuzzleTip();
    burningBeforeStatic = 0;
    HideBackLightIfPassed();
    UnsubscribeStatic();
}

// Lights the gems in square rings from the centre outwards, then enables the board. With 6 columns
// and 5 rows the centre is (3, 2) and there are three rings; the third covers column 0, while its
// other side, column 6, is outside and skipped.
void BattlePuzzle::PlayEnableAnimation(std::function<void()> callback) {
    const int32_t cx = Columns / 2, cy = Rows / 2;
    Tween last;
    // Skips places outside the board or without a gem. last ends up as the tween of the gem lit
    // last, which belongs to the outermost ring that has gems.
    auto light = [&](int32_t column, int32_t row, float delay) {
        if (column < 0 || column >= Columns || row < 0 || row >= Rows) return;
        if (BattleGem* gem = GetGemAtPosition(column, row)) last = gem->FadeLight(delay);
    };
    light(cx, cy, 0);
    for (int32_t i = 1; i <= std::max(Rows, Columns) / 2; ++i) {
        const auto delay = static_cast<float>(EnableRingDelay * i);
        for (int32_t c = cx - i; c <= cx + i; ++c) {
            light(c, cy - i, delay);
            light(c, cy + i, delay);
        }
        // The corners were lit by the loop above, so the sides start and stop one row short and no
        // gem is lit twice.
        for (int32_t r = cy - i + 1; r <= cy + i - 1; ++r) {
            light(cx - i, r, delay);
            light(cx + i, r, delay);
        }
    }
    StartRoutine(EnableRoutine(last, std::move(callback)));
}

// A board without gems has no tween to wait for; it waits one frame instead, so the callback still
// never runs inside PlayEnableAnimation. The callback finds the board already enabled.
Routine BattlePuzzle::EnableRoutine(Tween last, std::function<void()> callback) {
    if (last)
        co_await last;
    else
        co_await NextFrame{};
    Enable();
    if (callback) callback();
}

void BattlePuzzle::DarkAll() {
    for (const Ref<BattleGem>& gem : gemList)
        if (BattleGem* g = gem.Get()) g->FadeDark(0);
}

// Changes only what is seen. Input is held back separately by IsPaused, which asks the scene.
void BattlePuzzle::Pause() {
    for (const Ref<BattleGem>& gem : gemList)
        if (BattleGem* g = gem.Get()) g->Hide();
}

void BattlePuzzle::Resume() {
    for (const Ref<BattleGem>& gem : gemList)
        if (BattleGem* g = gem.Get()) g->Show();
}

// A back light still within its minimum time is left on here; BackLightRoutine then finds the
// count below LightNeed and puts it out itself.
void BattlePuzzle::ResetBurningCount() {
    burningBeforeStatic = 0;
    HideBackLightIfPassed();
}

// --- layout and lookups

Vec2 BattlePuzzle::GetLocation(int32_t column, int32_t row) const {
    // Distance right and down from the board's top-left corner to a cell's own top-left corner;
    // row 0 is the top row.
    return {LeftInset + static_cast<float>(column) * Pitch(), TopInset + static_cast<float>(row) * Pitch()};
}

// Anchored position of a cell's centre, measured from the top-left corner with y pointing up,
// hence the minus signs. With GemSize 80 and both insets 5, cell (0, 0) gives (45, -45). Row -1 is
// valid and lies one pitch above the board.
Vec2 BattlePuzzle::GetCenter(int32_t column, int32_t row) const {
    const Vec2 inset = GetLocation(column, row);
    return {inset.x + GemSize / 2, -inset.y - GemSize / 2};
}

// Matches by cell identity, not position. A null cell gives null, so callers may pass the result
// of a failed lookup straight in.
BattleGem* BattlePuzzle::GetGem(const Cell* cell) const {
    if (!cell) return nullptr;
    for (const Ref<BattleGem>& gem : gemList)
        if (BattleGem* g = gem.Get(); g && g->Cell().get() == cell) return g;
    return nullptr;
}

// Goes by the place the model gives the cell now; during an exchange or a fall the gem may still
// be drawn elsewhere.
BattleGem* BattlePuzzle::GetGemAtPosition(int32_t column, int32_t row) const {
    for (const Ref<BattleGem>& gem : gemList)
        if (BattleGem* g = gem.Get(); g && g->Cell() && g->Cell()->Column() == column && g->Cell()->Row() == row)
            return g;
    return nullptr;
}

// The highest gem has the smallest row. An empty column gives null.
BattleGem* BattlePuzzle::GetTopGem(int32_t column) const {
    BattleGem* top = nullptr;
    for (const Ref<BattleGem>& gem : gemList)
        if (BattleGem* g = gem.Get(); g && g->Cell() && g->Cell()->Column() == column)
            if (!top || g->Cell()->Row() < top->Cell()->Row()) top = g;
    return top;
}

// GetCenter counts from the top-left corner, so the anchors must be there and the pivot in the
// gem's middle for the position to fit.
void BattlePuzzle::PlaceGem(BattleGem& gem, Vec2 center) {
    RectTransform& rect = RectTransform::Of(gem.GetNode());
    rect.anchorMin({0, 1});
    rect.anchorMax({0, 1});
    rect.pivot({0.5f, 0.5f});
    rect.sizeDelta({GemSize, GemSize});
    rect.anchoredPosition(center);
}

BattleGem* BattlePuzzle::CreateCellObject(const Ptr<Cell>& cell) {
    if (!cell) return nullptr;
    auto* gem = PoolManager::Pool().Instantiate<BattleGem>();
    if (!gem) return nullptr;
    // Colour 0 becomes -1, which turns into a huge unsigned index, fails the range test below and
    // gives a gem without a sprite.
    const auto index = static_cast<size_t>(cell->Color() - 1);
    gem->SetupCell(cell, index < GemImages.size() ? GemImages[index] : nullptr);
    Node& node = gem->GetNode();
    // A gem from the pool may still carry a tween from its last use, which would move or scale it
    // after it is placed.
    Tweens::KillTarget(node);
    RectTransform::Of(node).SetParent(&GetNode(), false);
    node.SetAsLastSibling();
    node.SetLocalScale({1, 1, 1});
    PlaceGem(*gem, GetCenter(cell->Column(), cell->Row()));
    // The handler holds a weak reference, so a pooled gem that outlives the board does not call
    // into it.
    Ref<BattlePuzzle> self = this;
    gem->MouseDown().Subscribe([self](BattleGem& tapped) {
        if (BattlePuzzle* board = self.Get()) board->OnGemMouseDown(tapped);
    });
    gemList.emplace_back(gem);
    if (!isPuzzleEnable) gem->Dark();
    return gem;
}

// Drops the selection if it is this gem, so a parked gem cannot be exchanged. gemList is left
// alone, which lets callers return gems while looping over it; they must erase or clear the
// entries themselves.
void BattlePuzzle::ReturnGem(BattleGem& gem) {
    if (selectedGem.Get() == &gem) selectedGem = {};
    PoolManager::Pool().Destroy(&gem);
}

// With dispose false the caller has already returned the old gems, as RebuildRoutine does;
// returning them again would hand them to the pool twice.
void BattlePuzzle::BuildPuzzle(bool dispose) {
    if (dispose)
        for (const Ref<BattleGem>& gem : gemList)
            if (BattleGem* g = gem.Get()) ReturnGem(*g);
    // Cleared before the puzzle is checked, so a vanished puzzle leaves an empty board rather than
    // entries for returned gems.
    gemList.clear();
    Ptr<Glimmark::Puzzle> puzzle = puzzle_.lock();
    if (!puzzle) return;
    for (int32_t column = 0; column < puzzle->Columns(); ++column)
        for (int32_t row = 0; row < puzzle->Rows(); ++row)
            if (Ptr<Cell> cell = puzzle->GetCell(column, row)) CreateCellObject(cell);
}

// --- input

bool BattlePuzzle::IsPaused() const {
    // A board without a scene counts as running.
    Battle* scene = battle.Get();
    return scene && scene->IsPause();
}

Vec3 BattlePuzzle::PointerWorld() const { return Camera::ScreenToWorld(Camera::Main(), Input::mousePosition()); }

void BattlePuzzle::OnGemMouseDown(BattleGem& gem) {
    if (!isPuzzleEnable || IsPaused()) return;
    BattleGem* selected = selectedGem.Get();
    // With a gem already selected, a press on another tries to exchange the two. If that is
    // refused, the pressed gem becomes the new selection; if it is accepted, nothing is selected
    // and dragging on has no effect until the next press.
    if (!selected || !Exchange(selected, &gem)) SelectCell(gem);
    dragBeginPoint = PointerWorld();
    isDragging = true;
}

void BattlePuzzle::SelectCell(BattleGem& gem) {
    const Ptr<Cell>& cell = gem.Cell();
    // A gem that is burning or moving cannot be selected, since Exchange would refuse it anyway.
    if (!cell || cell->IsBurning() || cell->IsMoving()) return;
    selectedGem = gem;
    // Finishing the old pulse brings its gem back to its starting scale. Otherwise pressing the
    // same gem quickly would start the new pulse from an enlarged scale and leave it there.
    selectPulse_.Complete();
    selectPulse_ = Tweens::Scale(gem.GetNode(), {SelectPulseScale, SelectPulseScale, 1}, SelectPulseSeconds)
                       .SetLoops(2, LoopType::Yoyo);
}

void BattlePuzzle::OnFrame() {
    // Letting go ends the drag but keeps the selection, so two gems can also be exchanged by
    // tapping one and then the other.
    if (Input::GetMouseButtonUp(0))
        isDragging = false;
    else if (isDragging)
        ProcessDrag();
}

// Turns a drag from the selected gem into an exchange with its neighbour. Horizontal movement is
// tested first and wins when both directions pass the threshold.
void BattlePuzzle::ProcessDrag() {
    BattleGem* selected = selectedGem.Get();
    if (!isPuzzleEnable || IsPaused() || !selected || !selected->Cell()) return;
    const Vec3 at = PointerWorld();
    int32_t column = selected->Cell()->Column(), row = selected->Cell()->Row();
    const float dx = at.x - dragBeginPoint.x;
    const float dy = at.y - dragBeginPoint.y;
    if (std::abs(dx) > DragThreshold + DragNoise)
        column += dx < 0 ? -1 : 1;
    else if (std::abs(dy) > DragThreshold + DragNoise)
        row += dy > 0 ? -1 : 1;
    else
        return;
    Ptr<Glimmark::Puzzle> puzzle = puzzle_.lock();
    Ptr<Cell> cell = puzzle ? puzzle->GetCell(column, row) : nullptr;
    // Exchange clears the selection whatever it returns, so one drag tries at most one exchange.
    // Towards an edge or a gap there is no target, the selection stays, and the player can still
    // drag another way.
    if (BattleGem* target = GetGem(cell.get())) Exchange(selected, target);
}

// Returns true once the request has been passed to the model, which says nothing about a match. No
// gem moves here; DoExchangeAnimation does the moving.
bool BattlePuzzle::Exchange(BattleGem* gem1, BattleGem* gem2) {
    selectedGem = {};
    if (!gem1 || !gem2 || !gem1->Cell() || !gem2->Cell()) {
        Zentro::Glimmark::DataEngine::Log::LogHelper::Debug("null cell.");
        return false;
    }
    const Ptr<Cell>& cell1 = gem1->Cell();
    const Ptr<Cell>& cell2 = gem2->Cell();
    // Both cells must be at rest and next to each other.
    if (cell1->IsBurning() || cell1->IsMoving() || cell2->IsBurning() || cell2->IsMoving() || !cell1->IsNear(*cell2))
        return false;
    Ptr<Glimmark::Puzzle> puzzle = puzzle_.lock();
    if (!puzzle) return false;
    puzzle->Exchange(cell1, cell2);
    return true;
}

// --- the core's operations

float BattlePuzzle::DestroyTimeScale() const {
    // Callers divide by this, so a missing director or a scale of zero or less gives 1. A scale of
    // 2 halves the exchange time.
    auto director = Glimmark::Director::Current();
    const float scale = director ? director->DestroyTimeScale() : 1.f;
    return scale > 0 ? scale : 1.f;
}

// Waiting a frame lets the caller receive the controller and attach to it before it completes.
Routine BattlePuzzle::CompleteLater(Ptr<AnimationController> controller) {
    co_await NextFrame{};
    controller->RaiseCompleted();
}

// Swaps the two gems' places on screen. If either gem is missing nothing moves, but the controller
// still completes, so whoever waits for it is not held up.
BattlePuzzle::Ptr<AnimationController> BattlePuzzle::DoExchangeAnimation(const Ptr<Cell>& cell1,
                                                                         const Ptr<Cell>& cell2) {
    // The hint may point at a pair that this exchange is about to change.
    StopPuzzleTip();
    auto controller = std::make_shared<AnimationController>();
    ViewTweens::PlaySound(Sounds::SD_EXCHANGE);
    BattleGem* gem1 = GetGem(cell1.get());
    BattleGem* gem2 = GetGem(cell2.get());
    if (!gem1 || !gem2) {
        StartRoutine(CompleteLater(controller));
        return controller;
    }
    RectTransform& rect1 = RectTransform::Of(gem1->GetNode());
    RectTransform& rect2 = RectTransform::Of(gem2->GetNode());
    // Both places are read before either tween starts, so each gem heads for where the other
    // stood.
    const Vec2 at1 = rect1.anchoredPosition(), at2 = rect2.anchoredPosition();
    const double seconds = ExchangeSeconds / DestroyTimeScale();
    ViewTweens::AnchoredMove(rect1, at2, seconds).SetEase(Ease::Linear);
    // Both moves take the same time, so completion needs to hang on only one of them.
    ViewTweens::AnchoredMove(rect2, at1, seconds).SetEase(Ease::Linear).OnComplete(CompleteOnce(controller));
    return controller;
}

BattlePuzzle::Ptr<DestroyAnimationController> BattlePuzzle::DoDestroyCellAnimation(const Ptr<Cell>& cell) {
    auto wrapper = std::make_shared<DestroyAnimationControllerWrapper>();
    // Taken before the wrapper is moved into the routine, after which the local pointer is empty.
    Ptr<DestroyAnimationController> controller = wrapper->Controller();
    StartRoutine(DestroyRoutine(cell, std::move(wrapper)));
    return controller;
}

// Shrinks the gem, sends a bullet to each ally of the cell's colour and returns the gem to the
// pool. Destroyed is raised once the bullets are started; Completed waits for the last bullet, or
// follows at once when there are none.
Routine BattlePuzzle::DestroyRoutine(Ptr<Cell> cell, std::shared_ptr<DestroyAnimationControllerWrapper> wrapper) {
    const Ptr<DestroyAnimationController> controller = wrapper->Controller();
    // A null cell finds no gem, so past the early exit below cell is known to be set.
    BattleGem* gem = GetGem(cell.get());
    if (!gem) {
        co_await NextFrame{};
        controller->RaiseDestroyed();
        controller->RaiseCompleted();
        co_return;
    }
    // The gem may be gone when the shrink ends, so it is looked up again through this weak
    // reference; the bullets then start from the board's position.
    Ref<BattleGem> shown = gem;
    const Tween shrink = gem->PlayDestroyAnimation();
    co_await shrink;
    gem = shown.Get();
    const Vec3 from = gem ? gem->GetNode().Position() : GetNode().Position();

    bool fired = false;
    if (Battle* scene = battle.Get())
        for (const Ref<BattleAlly>& ally : scene->Allies()) {
            BattleAlly* unit = ally.Get();
            if (!unit || !unit->Member() || !unit->Member()->Monster()) continue;
            if (static_cast<int32_t>(unit->Member()->Monster()->Element()) != cell->Color()) continue;
            fired = true;
            StartRoutine(BulletRoutine(cell, from, ally, wrapper));
        }

    if (gem) {
        // Off the list before it returns to the pool, so GetGem no longer finds it for this cell.
        std::erase(gemList, shown);
        ReturnGem(*gem);
    }
    controller->RaiseDestroyed();
    // With no bullet started, nothing else would raise Completed.
    if (!fired) controller->RaiseCompleted();
}

Routine BattlePuzzle::BulletRoutine(Ptr<Cell> cell, Vec3 from, Ref<BattleAlly> ally,
                                    std::shared_ptr<DestroyAnimationControllerWrapper> wrapper) {
    // Counts the bullets still under way for one cell. With two matching allies it goes to 2, and
    // the routine that brings it back to 0 raises Completed.
    ++wrapper->Count;
    ViewTweens::PlaySound(Sounds::SD_GEM_BULLET);
    if (auto* bullet = PoolManager::Pool().Instantiate<BattleGemBullet>()) {
        bullet->SetupCell(cell);
        Node& node = bullet->GetNode();
        const Ref<Node> flying = node;
        node.SetParent(&EffectParent(), false);
        node.SetLocalScale({1, 1, 1});
        node.SetPosition(from);
        node.SetAsLastSibling();
        // If the ally has gone, the bullet's target is its own start; the routine still runs on to
        // the count at its end.
        Vec3 to = from;
        if (BattleAlly* unit = ally.Get()) {
            Image* career = unit->Career.Get();
            to = career ? career->GetNode().Position() : unit->GetNode().Position();
        }
        // Speed-based, so the third argument is a speed and a farther ally is hit later.
        const Tween flight = Tweens::Move(node, to, BattleGemBullet::Speed).SetSpeedBased().SetEase(Ease::InQuad);
        co_await flight;
        if (flying.Alive()) PoolManager::Pool().Destroy(flying);
    } else {
        co_await NextFrame{};
    }
    if (BattleAlly* unit = ally.Get()) {
        // Several bullets can hit one ally in quick succession. Completing the earlier punch first
        // restores the scale, so the punches do not add up.
        Tweens::KillTarget(unit->GetNode(), true);
        Tweens::PunchScale(unit->GetNode(), {0.1f, 0.1f, 0}, PunchSeconds, 10, 1);
        auto director = Glimmark::Director::Current();
        // Without a director the battle is treated as PVE, and the attack number is shown.
        const bool pve = !director || director->BattleType() == Glimmark::BattleType::PVE;
        if (pve && unit->Member() && unit->Member()->DefaultSpell()) {
            Tween count = unit->UpdateAttack(unit->Member()->DefaultSpell()->GemAttack());
            unit->Expand();
            // Holds back Completed until the attack number has finished counting.
            if (count) co_await count;
        }
    }
    if (--wrapper->Count <= 0) wrapper->Controller()->RaiseCompleted();
}

// Drops a cell's gem to the cell's current place. A cell without a gem is a new one: its gem is
// made here and starts above the board.
BattlePuzzle::Ptr<AnimationController> BattlePuzzle::DoMoveCellAnimation(const Ptr<Cell>& cell) {
    auto controller = std::make_shared<AnimationController>();
    if (!cell) {
        StartRoutine(CompleteLater(controller));
        return controller;
    }
    BattleGem* gem = GetGem(cell.get());
    if (!gem) {
        // Looked up before the new gem is made; afterwards the new gem would itself be in gemList
        // and could be taken for the top one.
        BattleGem* top = GetTopGem(cell->Column());
        gem = CreateCellObject(cell);
        if (!gem) {
            StartRoutine(CompleteLater(controller));
            return controller;
        }
        if (Image* picture = gem->GemImage.Get()) picture->material(nullptr);
        const float above = GetCenter(cell->Column(), -1).y;
        // New gems queue up above one another. With a pitch of 80 and row -1 at y 35, a top gem
        // waiting at 35 puts this one at 115; a top gem resting at -285 would give -205, inside
        // the board, so 35 is used.
        const float start =
            top ? std::max(RectTransform::Of(top->GetNode()).anchoredPosition().y + Pitch(), above) : above;
        PlaceGem(*gem, {GetCenter(cell->Column(), 0).x, start});
    }
    Ref<BattleGem> moving = gem;
    // Captured by value, so the landing step needs nothing from the board.
    MaterialPtr landed = SpriteDefault;
    auto complete = CompleteOnce(controller);
    ViewTweens::AnchoredMove(RectTransform::Of(gem->GetNode()), GetCenter(cell->Column(), cell->Row()), FallSpeed)
        .SetSpeedBased()
        .SetEase(Ease::InQuad)
        .OnComplete([moving, landed, complete] {
            BattleGem* g = moving.Get();
            if (g)
                if (Image* picture = g->GemImage.Get()) picture->material(landed);
            // Runs even if the gem has gone, so the controller still completes. The bounce comes
            // after it and is not waited for.
            complete();
            if (g) g->PlayBounceAnimation();
        });
    return controller;
}

BattlePuzzle::Ptr<AnimationController> BattlePuzzle::DoRebuildAnimation() {
    auto controller = std::make_shared<AnimationController>();
    StartRoutine(RebuildRoutine(controller));
    return controller;
}

// A full turn is added to the current rotation, so the gems end at the angle they started from.
std::vector<Tween> BattlePuzzle::TurnAll(Ease ease) {
    std::vector<Tween> turns;
    for (const Ref<BattleGem>& gem : gemList)
        if (BattleGem* g = gem.Get())
            turns.push_back(
                Tweens::LocalRotate(g->GetNode(), {0, 0, 360}, RebuildSeconds, RotateMode::Add).SetEase(ease));
    return turns;
}

// An empty list counts as ended at once. The tweens are moved into the condition, so the caller
// need not keep them.
WaitUntil BattlePuzzle::AllEnded(std::vector<Tween> tweens) {
    return WaitUntil{[tweens = std::move(tweens)] {
        return std::none_of(tweens.begin(), tweens.end(), [](const Tween& t) { return t.IsActive(); });
    }};
}

// Spins the old gems, replaces them with gems for the model's cells, spins those, then completes.
Routine BattlePuzzle::RebuildRoutine(Ptr<AnimationController> controller) {
    // Awaiters named, not temporaries: g++ 12 frees a temporary awaiter's captures twice.
    WaitUntil spunOut = AllEnded(TurnAll(Ease::InQuad));
    // Never inside the call, even for a board without gems; the turns run meanwhile.
    co_await NextFrame{};
    co_await spunOut;
    for (const Ref<BattleGem>& gem : gemList)
        if (BattleGem* g = gem.Get()) ReturnGem(*g);
    selectedGem = {};
    // The cells are read now, after the first spin, so the new gems show the model as it stands at
    // this moment. The old gems are already returned, hence false.
    BuildPuzzle(false);
    WaitUntil spunIn = AllEnded(TurnAll(Ease::OutQuad));
    co_await spunIn;
    controller->RaiseCompleted();
}

// The count goes up even when the cell has no gem. It raises the sound's second argument from just
// above 0.5 to 1: the 3rd burning cell gives 0.6, and from the 15th on it stays at 1.
void BattlePuzzle::DoBurningAnimation(const Ptr<Cell>& cell) {
    if (BattleGem* gem = GetGem(cell.get())) gem->Burning();
    ++burningBeforeStatic;
    const float rise = std::min(static_cast<float>(burningBeforeStatic) / 15.f, 1.f);
    ViewTweens::PlaySound(Sounds::SD_GEM_MATCH, 0.5f + 0.5f * rise);
    if (burningBeforeStatic >= LightNeed) ShowBackLight();
}

// Puts the label at the group's highest cell, and at the rightmost one in a tie: of (1, 2), (3, 2)
// and (2, 4), given as column and row, it takes (3, 2). A group without cells shows nothing.
void BattlePuzzle::DoShowCombo(const Ptr<Glimmark::DestroyGroup>& group, int32_t combo) {
    if (!group) return;
    const Cell* at = nullptr;
    for (const Ptr<Cell>& cell : group->Cells())
        if (cell && (!at || cell->Row() < at->Row() || (cell->Row() == at->Row() && cell->Column() > at->Column())))
            at = cell.get();
    if (at) ShowLabel(*at, Glimmark::Model::Format(ComboFormat(combo), combo));
}

void BattlePuzzle::DoShowChain(const Ptr<Cell>& cell, int32_t chain) {
    if (cell) ShowLabel(*cell, Glimmark::Model::Format(ChainFormat, chain));
}

// --- labels

Node& BattlePuzzle::EffectParent() {
    // Without an effect layer the board's parent is preferred to the board, whose Mask would clip
    // bullets and labels at its edge.
    if (Battle* scene = Battle::Current())
        if (BattleEffectLayer* layer = scene->EffectLayer.Get()) return layer->GetNode();
    return GetNode().Parent() ? *GetNode().Parent() : GetNode();
}

void BattlePuzzle::ShowLabel(const Cell& cell, std::string text) {
    Vec3 at;
    if (BattleGem* gem = GetGem(&cell)) {
        // Follows the gem as drawn, which may still be falling towards its cell.
        at = gem->GetNode().Position();
    } else {
        const Vec2 center = GetCenter(cell.Column(), cell.Row());
        // GetCenter counts from the top-left corner, while local points count from the pivot. For
        // a board 500 wide and 600 high with its pivot at the top centre, r is at (-250, -600), so
        // centre (45, -45) becomes (-205, -45).
        const Rect r = RectTransform::Of(GetNode()).rect();
        at = GetNode().TransformPoint({r.x + center.x, r.y + r.height + center.y, 0});
    }
    StartRoutine(LabelRoutine(std::move(text), at));
}

// Slides a pooled label in from the right, holds it, then slides it back while fading it out.
Routine BattlePuzzle::LabelRoutine(std::string text, Vec3 at) {
    auto* label = PoolManager::Pool().Instantiate<Text>(ComboTextName);
    if (!label) co_return;
    label->text(std::move(text));
    Ref<Node> node = label->GetNode();
    node->SetParent(&EffectParent(), false);
    node->SetLocalScale({1, 1, 1});
    node->SetPosition(at);
    node->SetAsLastSibling();
    auto* group = node->GetComponent<CanvasGroup>();
    // The label's last use faded it to 0, and the pool may hand the same one out again.
    if (group) group->alpha = 1;
    // Read after the parent and world position are set, because the slides work in the new
    // parent's local space.
    const Vec3 home = node->LocalPosition();
    node->SetLocalPosition({home.x + LabelShift, home.y, home.z});
    const Tween slide = Tweens::LocalMove(*node.Get(), home, LabelSlideSeconds);
    co_await slide;
    co_await WaitSeconds{LabelHoldSeconds};
    // The label may have been removed during the slide or the hold; group belongs to the same node
    // and must not be used then.
    if (!node.Alive()) co_return;
    Tweens::LocalMove(*node.Get(), {home.x + LabelShift, home.y, home.z}, LabelSlideSeconds);
    if (group) {
        const Tween fade = ViewTweens::Fade(*group, 0, 0.1).SetDelay(0.1);
        co_await fade;
    }
    if (node.Alive()) PoolManager::Pool().Destroy(node);
}

// --- settling, hint and back light

void BattlePuzzle::SubscribeStatic() {
    // Drops any earlier subscription first, so one settling is never handled twice.
    UnsubscribeStatic();
    Ptr<Glimmark::Puzzle> puzzle = puzzle_.lock();
    if (!puzzle) return;
    Ref<BattlePuzzle> self = this;
    staticSub_ = puzzle->AllStatic.Subscribe([self](const Glimmark::Puzzle&, const Glimmark::PuzzleStaticEventArgs& e) {
        if (BattlePuzzle* board = self.Get()) board->OnAllStatic(e);
    });
    // Remembered apart from puzzle_, which Setup can replace while this subscription is still in
    // place; the id must go back to the puzzle that issued it.
    staticPuzzle_ = puzzle;
}

// Can be called repeatedly. If the puzzle has already gone there is nothing to release, and only
// the stored id is cleared.
void BattlePuzzle::UnsubscribeStatic() {
    if (auto puzzle = staticPuzzle_.lock(); puzzle && staticSub_) puzzle->AllStatic.Unsubscribe(staticSub_);
    staticSub_ = 0;
    staticPuzzle_.reset();
}

// The board has come to rest: the next burning cell counts as the first again, and the hint
// countdown starts over.
void BattlePuzzle::OnAllStatic(const Glimmark::PuzzleStaticEventArgs&) {
    burningBeforeStatic = 0;
    HideBackLightIfPassed();
    DelayAndShowPuzzleTip();
}

// Ends the hint in either state, whether still counting down or already shown.
void BattlePuzzle::StopPuzzleTip() {
    puzzleTipCoroutine.Stop();
    puzzleTipCoroutine = {};
    if (PuzzleTipArrow* arrow = puzzleTipArrow.Get()) arrow->Hide();
    puzzleTipArrow = {};
}

void BattlePuzzle::DelayAndShowPuzzleTip() {
    StopPuzzleTip();
    puzzleTipCoroutine = StartRoutine(PuzzleTipRoutine());
}

// Shows an arrow between the two gems of the model's suggested move after a quiet spell. The tip
// is read after the wait, so it fits the board as it is then.
Routine BattlePuzzle::PuzzleTipRoutine() {
    co_await WaitSeconds{HintDelaySeconds};
    Ptr<Glimmark::Puzzle> puzzle = puzzle_.lock();
    if (!puzzle || !puzzle->Tip()) co_return;
    const Glimmark::Position p1 = puzzle->Tip()->Position1(), p2 = puzzle->Tip()->Position2();
    // Two equal positions mean there is no move to suggest.
    if (p1.Column == p2.Column && p1.Row == p2.Row) co_return;
    BattleGem* gem1 = GetGemAtPosition(p1.Column, p1.Row);
    BattleGem* gem2 = GetGemAtPosition(p2.Column, p2.Row);
    if (!gem1 || !gem2) co_return;
    auto* arrow = PoolManager::Pool().Instantiate<PuzzleTipArrow>();
    if (!arrow) co_return;
    // Kept so that StopPuzzleTip can hide the arrow later.
    puzzleTipArrow = arrow;
    Node& node = arrow->GetNode();
    node.SetParent(&GetNode(), false);
    node.SetLocalScale({1, 1, 1});
    // Gems in the same column lie one above the other, so the arrow is turned upright.
    node.SetLocalEulerAngles({0, 0, p1.Column == p2.Column ? 90.f : 0.f});
    const Vec3 a = gem1->GetNode().Position(), b = gem2->GetNode().Position();
    // The midpoint of the two gems: x of 100 and 180 gives 100 + 80 / 2 = 140, whichever gem comes
    // first.
    node.SetPosition({std::min(a.x, b.x) + std::abs(a.x - b.x) / 2, std::min(a.y, b.y) + std::abs(a.y - b.y) / 2, a.z});
    node.SetAsLastSibling();
    arrow->Show();
}

// DoBurningAnimation calls this for every cell from LightNeed on; the flag lets one lighting run
// at a time. Clearing isLightPassed keeps the light on for its minimum time.
void BattlePuzzle::ShowBackLight() {
    if (isBackLightEnabled) return;
    isBackLightEnabled = true;
    isLightPassed = false;
    StartRoutine(BackLightRoutine());
}

Routine BattlePuzzle::BackLightRoutine() {
    for (const Ref<RectTransform>& layer : {BackLight, GridLight})
        if (CanvasGroup* group = GroupOf(layer)) {
            // A fade-out from HideBackLight may still be running and would pull alpha down again.
            Tweens::KillTarget(group->GetNode());
            group->alpha = 1;
        }
    EffectUtility::ShakeBattleField();
    if (RectTransform* grid = GridLight.Get())
        if (TweenAnimation* flash = Zentro::Glimmark::Effects::EffectFactory::CreateAnimation("Flashburst1")) {
            Node& node = flash->GetNode();
            node.SetParent(&grid->GetNode(), false);
            node.SetLocalScale({1, 1, 1});
            node.SetLocalPosition({0, 0, 0});
            Ref<Node> done = node;
            ViewTweens::Size(RectTransform::Of(node), {FlashSize, FlashSize}, FlashGrowSeconds)
                .SetEase(Ease::InQuad)
                .OnComplete([done] {
                    if (done.Alive()) PoolManager::Pool().Destroy(done);
                });
        }
    Zentro::Glimmark::Effects::EffectFactory::PlaySound("SD_Petrify1");
    co_await WaitSeconds{BackLightShowSeconds};
    isLightPassed = true;
    // If enough cells have burned and the board has not settled, the light stays on; with
    // isLightPassed set, the next reset of the count puts it out.
    if (burningBeforeStatic < LightNeed) HideBackLight();
}

void BattlePuzzle::HideBackLight() {
    if (!isBackLightEnabled) return;
    for (const Ref<RectTransform>& layer : {BackLight, GridLight})
        if (CanvasGroup* group = GroupOf(layer)) ViewTweens::Fade(*group, 0, BackLightHideSeconds);
    // Cleared as the fade begins, not when it ends, so a new run of matches can light the board
    // again during the fade.
    isBackLightEnabled = false;
}

// Called after the burning count is reset. isLightPassed stays true once the light is out, which
// does no harm because HideBackLight ignores a light that is off.
void BattlePuzzle::HideBackLightIfPassed() {
    if (isLightPassed) HideBackLight();
}
