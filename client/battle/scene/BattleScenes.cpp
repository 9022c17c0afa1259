/*
 * Builds the battle scene in code and registers what it loads. Register gives the engine a builder
 * for the scene and fills Resources with the templates of the battle's parts. BuildScene runs when
 * the scene is loaded and leans on that, since it ends by loading five of those templates. It puts
 * one Battle component on the root, hangs the field, bars, heads, board, tool bars and panels
 * below it, and stores them in the component's fields. Buttons and toggles are wired to Battle's
 * own methods, which take over from there.
 */
#include "client/battle/scene/BattleScenes.h"

#include "client/battle/board/BattlePuzzle.h"
#include "client/battle/effectlayer/BattleEffectLayer.h"
#include "client/battle/effectlayer/DamageText.h"
#include "client/battle/effects/EffectTemplates.h"
#include "client/battle/gems/BattleCombo.h"
#include "client/battle/results/BattleResults.h"
#include "client/battle/scene/Battle.h"
#include "client/battle/standins/BattleStandIns.h"
#include "client/battle/toolbar/BattleToolBarTemplates.h"
#include "client/battle/toolbar/PVEToolBarView.h"
#include "client/battle/toolbar/PVPToolBarView.h"
#include "client/battle/toolbar/WalkAnimation.h"
#include "client/battle/units/BattleAlly.h"
#include "client/battle/units/BattleEnemy.h"
#include "client/battle/units/BattleUnitTemplates.h"
#include "client/battle/units/BuffItem.h"
#include "client/ui/animation/GenericAnimation.h"
#include "client/ui/animation/ShakeAnimation.h"
#include "client/ui/bars/ProgressBar.h"
#include "client/ui/resources/ResourceLoader.h"
#include "platform/engine/Engine.h"
#include "platform/media/Resources.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

using namespace Platform;

namespace {

// Heights from the bottom of the screen, in canvas units: the board, the hero row above it, the
// bars above the heroes, the field and the tool bar above everything.
constexpr float BoardHeight = 440;
// The hero cells set up in BuildScene are 108 high, which leaves 4 free above and below them in
// this row.
constexpr float HeadRowHeight = 116;
constexpr float BarBlockHeight = 52;
// Here this only holds the enemy area down from the field's top; the tool bars lay themselves out
// in their own Build.
constexpr float ToolBarHeight = 96;
constexpr float FieldBottom = BoardHeight + HeadRowHeight + BarBlockHeight;

// Where the two anchors lie apart, size is added to the span between them: anchors 0 to 1 with a
// width of -20 give the parent's width less 20. Where they coincide, size is the full size.
Node& Area(Engine& engine, const char* name, Node& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 size,
           Vec2 position) {
    Node& node = engine.CreateNode(name, &parent);
    RectTransform::Of(node).Set(anchorMin, anchorMax, pivot, size, position);
    return node;
}

// A bottom-anchored band across the screen from `bottom`, `height` high.
Node& Band(Engine& engine, const char* name, Node& parent, float bottom, float height) {
    return Area(engine, name, parent, {0, 0}, {1, 0}, {0.5f, 0}, {0, height}, {0, bottom});
}

// The bar is 20 high and its upper edge lies top units below the parent's, hence the negated
// position. The width of -20 around a centred pivot leaves 10 free on both sides.
ProgressBar& Bar(Engine& engine, const char* name, Node& parent, Color fill, float top) {
    Node& node = Area(engine, name, parent, {0, 1}, {1, 1}, {0.5f, 1}, {-20, 20}, {0, -top});
    node.AddComponent<Image>().color = {0.05f, 0.05f, 0.1f, 0.85f};
    Node& track = engine.CreateNode("Track", &node);
    Image& image = track.AddComponent<Image>();
    image.color = fill;
    image.raycastTarget = false;
    ProgressBar& bar = node.AddComponent<ProgressBar>();
    bar.Track = image;
    bar.Margin = {2, 2, 2, 2};
    // The glow covers the whole bar, so it starts with alpha 0 and takes no touches; its animation
    // is set up for alpha 0.6 and 0.2 seconds.
    Node& glow = Area(engine, "Glow", node, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Image& glowImage = glow.AddComponent<Image>();
    glowImage.color = {1, 1, 1, 0};
    glowImage.raycastTarget = false;
    GenericAnimation& anim = glow.AddComponent<GenericAnimation>();
    anim.InAlpha = 0.6f;
    anim.InDuration = 0.2f;
    return bar;
}

// A block of bars that the gem phase swaps in and out, faded through its canvas group.
Node& Block(Engine& engine, const char* name, Node& parent, float alpha, float x) {
    // At x 80 it spans from 80 to 20 short of the right edge; at -20 it has slid out to the left.
    Node& node = Area(engine, name, parent, {0, 0}, {1, 1}, {0, 0.5f}, {-100, 0}, {x, 0});
    // One group on the block fades all the bars inside it together, without touching their own
    // colours.
    node.AddComponent<CanvasGroup>().alpha = alpha;
    return node;
}

}  // namespace

// Has to run before the scene is first loaded, because BuildScene asks ResourceLoader for
// templates registered here. No node is made yet: the lambda builds the scene at load time.
void BattleScenes::Register(Engine& engine) {
    engine.AddScene(Battle::SceneName, [](Engine& e) { BuildScene(e); });
    Resources& resources = Resources::Instance();
    BattleUnitTemplates::Register(resources);
    BattleToolBarTemplates::Register(resources);
    BattlePuzzle::RegisterTemplate(resources);
    DamageText::RegisterTemplate(resources);
    EffectTemplates::Register(resources);
    BattleResults::RegisterTemplates(resources);
    BattleStandIns::Register(engine);
}

Battle& BattleScenes::BuildScene(Engine& engine) {
    Engine::SetupBatch batch(engine);
    Node& root = engine.CreateNode(Battle::SceneName);
    Canvas& canvas = root.AddComponent<Canvas>();
    // Below the UI root's canvas, which carries the pop-up layers.
    canvas.sortingOrder = -10;
    // Made ahead of the parts, since the steps below fill its fields and bind listeners to it.
    Battle& scene = root.AddComponent<Battle>();
    // Leaving navigates to the entry; the framework then unloads the battle, so a battle begun
    // again (a restart through the map) is a new scene, not the ended one re-activated.
    scene.AutoUnload = true;

    Node& cameraNode = engine.CreateNode("Main Camera", &root);
    Camera& camera = cameraNode.AddComponent<Camera>();
    canvas.worldCamera = camera;

    // The field: walking background, scene decoration, the two rows of enemies.
    Node& field = Area(engine, "Field", root, {0, 0}, {1, 1}, {0.5f, 0}, {0, -FieldBottom}, {0, FieldBottom});
    // The camera node was created first, so the field is moved ahead of it to be the root's first
    // child.
    field.SetSiblingIndex(0);
    ::WalkAnimation& walk = WalkAnimation::Build(engine, field);
    scene.WalkAnimation = walk;
    // A walk without a current background leaves scene.Background unset.
    if (GenericAnimation* background = walk.CurrentBackground())
        scene.Background = background->GetNode().GetComponent<Image>();
    Node& foreground = Area(engine, "SceneForeground", field, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    scene.SceneForeground = &RectTransform::Of(foreground);
    Node& enemies = Area(engine, "Enemies", field, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {640, 0}, {0, -ToolBarHeight});
    // Replaces the rect given at creation: the area now stretches with the field, its top 96 below
    // the field's top and its bottom flush. In a field 900 high it is 804 high.
    RectTransform::Of(enemies).Set({0.5f, 0}, {0.5f, 1}, {0.5f, 1}, {640, -ToolBarHeight}, {0, -ToolBarHeight});
    // Formation positions run from the top-left of a 640-wide area.
    Node& back = Area(engine, "BackEnemyContainer", enemies, {0, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
    // Same rect and top-left pivot as the back container, so a place such as (212, -376) means the
    // same spot in both.
    Node& fore = Area(engine, "ForeEnemyContainer", enemies, {0, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
    scene.BackEnemyContainer = &RectTransform::Of(back);
    scene.ForeEnemyContainer = &RectTransform::Of(fore);
    // Sits on the field and not on the root, so the bars, heads and board are not children of the
    // shaken node.
    ShakeAnimation& shake = field.AddComponent<ShakeAnimation>();
    scene.FullShackAnimation = shake;

    // Covers the whole screen, so it must start transparent and let touches through to what lies
    // under it.
    Node& dark = Area(engine, "DarkMask", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Image& darkImage = dark.AddComponent<Image>();
    darkImage.color = {0, 0, 0, 0};
    darkImage.raycastTarget = false;
    scene.DarkMask = darkImage;

    // The bars: team HP and DEF, or the gem phase's time.
    Node& bars = Band(engine, "Bars", root, BoardHeight + HeadRowHeight, BarBlockHeight);
    // Both blocks share one band; the HP block starts visible at its resting place and the time
    // block starts hidden at the slid-out one.
    Node& hpBlock = Block(engine, "HPContainer", bars, 1, 80);
    Node& timeBlock = Block(engine, "TimeContainer", bars, 0, -20);
    scene.HPContainer = &RectTransform::Of(hpBlock);
    scene.TimeContainer = &RectTransform::Of(timeBlock);
    // HP takes 4 to 24 and DEF 28 to 48 from the top of the 52-high band, which leaves 4 below.
    scene.HP = Bar(engine, "HP", hpBlock, {0.85f, 0.2f, 0.2f, 1}, 4);
    scene.DEF = Bar(engine, "DEF", hpBlock, {0.3f, 0.6f, 0.95f, 1}, 28);
    scene.TIME = Bar(engine, "TIME", timeBlock, {0.95f, 0.8f, 0.2f, 1}, 14);

    Node& heads = Band(engine, "PlayerHeadContainer", root, BoardHeight, HeadRowHeight);
    // One centred row: five heads take 5 * 108 + 4 * 8 = 572 units.
    GridLayoutGroup& row = heads.AddComponent<GridLayoutGroup>();
    row.cellSize = {108, 108};
    row.spacing = {8, 0};
    row.constraint = GridLayoutGroup::Constraint::FixedRowCount;
    row.constraintCount = 1;
    row.childAlignment = TextAnchor::MiddleCenter;
    scene.PlayerHeadContainer = &RectTransform::Of(heads);

    Node& board = Band(engine, "PuzzleArea", root, 0, BoardHeight);
    scene.Puzzle = BattlePuzzle::Build(engine, board);
    scene.COMBO = BattleCombo::Build(engine, root);

    scene.PVEToolBar = PVEToolBarView::Build(engine, root);
    scene.PVPToolBar = PVPToolBarView::Build(engine, root);
    scene.EffectLayer = BattleEffectLayer::Build(engine, root);
    // Needs the enemy area built above; the layer is given its rect and not that of the whole
    // field.
    if (BattleEffectLayer* layer = scene.EffectLayer.Get()) layer->EnemyField = &RectTransform::Of(enemies);

    Node& timeout = Area(engine, "TimeoutPanel", root, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 120}, {0, 160});
    timeout.AddComponent<Image>().color = {0.1f, 0.05f, 0.05f, 0.9f};
    timeout.AddComponent<CanvasGroup>().alpha = 0;
    Node& timeoutText = Area(engine, "Text", timeout, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Text& label = timeoutText.AddComponent<Text>();
    label.text("时间到");
    label.fontSize(56);
    label.alignment(TextAnchor::MiddleCenter);
    label.raycastTarget = false;
    // Inactive as well as transparent, so showing the panel takes both activating it and raising
    // its alpha.
    timeout.SetActive(false);
    scene.TimeoutPanel = &RectTransform::Of(timeout);

    // Slow motion: a small switch at the field's lower left.
    Node& speed = Area(engine, "SpeedToggle", root, {0, 0}, {0, 0}, {0, 0}, {72, 40},
                       {12, FieldBottom + 12});
    // This image keeps its raycast target while the mark and the label give theirs up, so it is
    // the one that takes the tap.
    speed.AddComponent<Image>().color = {0.1f, 0.1f, 0.2f, 0.7f};
    Node& on = Area(engine, "On", speed, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-6, -6}, {0, 0});
    Image& onImage = on.AddComponent<Image>();
    onImage.color = {0.4f, 0.8f, 1, 0.9f};
    onImage.raycastTarget = false;
    Node& speedText = Area(engine, "Text", speed, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Text& speedLabel = speedText.AddComponent<Text>();
    speedLabel.text("慢");
    speedLabel.fontSize(24);
    speedLabel.alignment(TextAnchor::MiddleCenter);
    speedLabel.raycastTarget = false;
    Toggle& toggle = speed.AddComponent<Toggle>();
    toggle.graphic = onImage;
    toggle.onValueChanged.AddPersistentListener(scene, &Battle::ToggleSpeed);
    scene.SpeedToggle = toggle;

    if (PVEToolBarView* bar = scene.PVEToolBar.Get()) {
        // The listener holds a Ref and asks it at the press, so a click that comes after the
        // battle is gone does nothing.
        if (Button* pause = bar->PauseButton.Get())
            pause->onClick.AddListener([ref = Ref<Battle>(scene)] {
                if (Battle* b = ref.Get()) b->Pause(true);
            });
        if (Toggle* autoBattle = bar->AutoBattleToggle.Get())
            autoBattle->onValueChanged.AddPersistentListener(scene, &Battle::ToggleAutoBattle);
    }
    // The PVP bar passes false to Pause where the PVE bar passes true, and no auto battle toggle
    // is wired for it.
    if (PVPToolBarView* bar = scene.PVPToolBar.Get())
        if (Button* pause = bar->PauseButton.Get())
            pause->onClick.AddListener([ref = Ref<Battle>(scene)] {
                if (Battle* b = ref.Get()) b->Pause(false);
            });

    // Kept as templates for Battle to use later; nothing is placed in the scene here. Enemy and
    // boss share one type and differ in their path.
    scene.Ally = ResourceLoader::Load<BattleAlly>(BattleAlly::Path);
    scene.Enemy = ResourceLoader::Load<BattleEnemy>(BattleEnemy::Path);
    scene.Boss = ResourceLoader::Load<BattleEnemy>(BattleEnemy::BossPath);
    scene.BuffPrefab = ResourceLoader::Load<BuffItem>(BuffItem::Path);
    scene.DamageTextPrefab = ResourceLoader::Load<DamageText>(DamageText::Path);
    return scene;
}
