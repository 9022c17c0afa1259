/*
 * Builds the node trees behind the hero head, the enemy and boss cards and the buff icon, and
 * wires their parts into the components' references. Register hands one builder per path to
 * Resources, and a builder fills in the root it is given. Small helpers place pieces by anchor,
 * size and centre. Several sizes and parent links are relied on by the unit classes, so layout and
 * behaviour have to change together. Register must run before a template is instantiated by its
 * path.
 */
#include "client/battle/units/BattleUnitTemplates.h"

#include <string>

#include "client/battle/gems/DestroyRecordItemVisual.h"
#include "client/battle/units/BattleAlly.h"
#include "client/battle/units/BattleBuffList.h"
#include "client/battle/units/BattleEnemy.h"
#include "client/battle/units/BuffItem.h"
#include "client/ui/views/ViewTemplates.h"
#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

namespace {

// A piece placed by its centre relative to the parent's anchor point.
Node& Piece(Engine& engine, Node& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position) {
    Node& node = engine.CreateTemplate(name, &parent);
    RectTransform::Of(node).Set(anchor, anchor, {0.5f, 0.5f}, size, position);
    return node;
}

// Takes no taps by default, so pictures laid over the unit let them through to the one image that
// does.
Image& Picture(Node& node, Color color = {1, 1, 1, 1}) {
    Image& image = node.AddComponent<Image>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

Text& Caption(Engine& engine, Node& parent, const std::string& name, int fontSize, Vec2 anchor, Vec2 size,
              Vec2 position) {
    Text& text = ViewTemplates::Label(engine, parent, name, "", fontSize);
    RectTransform::Of(text.GetNode()).Set(anchor, anchor, {0.5f, 0.5f}, size, position);
    return text;
}

// A row of buff icons growing to the right from its left edge.
BattleBuffList& BuffRow(Engine& engine, Node& parent, Vec2 anchor, Vec2 position, float width) {
    Node& row = engine.CreateTemplate("BuffList", &parent);
    // The pivot is the centre, so the left edge lies half of `width` left of `position`.
    RectTransform::Of(row).Set(anchor, anchor, {0.5f, 0.5f}, {width, 28}, position);
    GridLayoutGroup& grid = row.AddComponent<GridLayoutGroup>();
    grid.cellSize = {26, 26};
    grid.spacing = {2, 0};
    // One fixed row: icons beyond the width run on to the right instead of wrapping. Each takes 26
    // plus a gap of 2, so three need 82 of the hero row's 96, and four need 110, more than the
    // normal enemy's 108.
    grid.constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid.constraintCount = 1;
    return row.AddComponent<BattleBuffList>();
}

// Returns the bar and passes the flash animation out through `pulse`, as BattleEnemy keeps a
// reference to both.
ProgressBar& HPBar(Engine& engine, Node& parent, Vec2 size, Vec2 position, GenericAnimation*& pulse) {
    Node& bar = Piece(engine, parent, "HPBar", {0.5f, 0}, size, position);
    Picture(bar, {0.08f, 0.05f, 0.06f, 0.9f});
    Node& track = engine.CreateTemplate("Track", &bar);
    // Starts with no size in the bar's top left corner; it is given to ProgressBar as its Track
    // below.
    RectTransform::Of(track).Set({0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0});
    Image& fill = Picture(track, {0.86f, 0.18f, 0.16f, 1});
    // The flash over the bar on every change.
    Node& mask = engine.CreateTemplate("HPMask", &bar);
    RectTransform::Of(mask).Stretch();
    Picture(mask, {1, 1, 1, 0.35f});
    // Invisible until UpdateHP plays the flash. Group and image alpha multiply, so at InAlpha 1
    // the white is still only 0.35 strong.
    mask.AddComponent<CanvasGroup>().alpha = 0;
    GenericAnimation& flash = mask.AddComponent<GenericAnimation>();
    flash.InAlpha = 1;
    // As long as the 0.4 s in which UpdateHP slides the bar, so flash and slide end together.
    flash.InDuration = 0.4f;
    pulse = &flash;
    ProgressBar& progress = bar.AddComponent<ProgressBar>();
    progress.Track = fill;
    progress.Margin = {2, 2, 2, 2};
    return progress;
}

}  // namespace

// Normal and boss cards share this tree; `boss` changes only the size, the damage font and the
// extra mark, while the other parts follow from `size` or keep fixed offsets from their anchors.
BattleEnemy& BattleUnitTemplates::BuildEnemy(Engine& engine, Node& root, bool boss) {
    const Vec2 size = boss ? Vec2{160, 210} : Vec2{124, 164};
    RectTransform::Of(root).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, {0, 0});
    root.AddComponent<CanvasGroup>();
    BattleEnemy& enemy = root.AddComponent<BattleEnemy>();
    // The root's pivot is its centre, so half the height is the top edge: 82 for a normal enemy,
    // 105 for a boss.
    enemy.DamagePosition = size.y / 2;
    enemy.DamageFontSize = boss ? 40 : 35;

    Node& back = engine.CreateTemplate("CardBack", &root);
    RectTransform::Of(back).Stretch();
    // Takes the taps for the unit.
    Image& backImage = back.AddComponent<Image>();
    enemy.CardBack = backImage;
    Node& head = engine.CreateTemplate("Head", &root);
    // Stretched over the card with 20 taken off each dimension, which leaves a margin of 10 on
    // every side: 104 by 144 on a 124 by 164 card.
    RectTransform::Of(head).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0});
    Image& headImage = Picture(head);
    headImage.preserveAspect = true;
    enemy.HeadImage = headImage;
    Node& border = engine.CreateTemplate("Border", &root);
    RectTransform::Of(border).Stretch();
    enemy.BorderImage = Picture(border);
    if (boss) {
        // Centred 2 below the top edge and 26 high, so it stands 11 above the card.
        Node& crown = Piece(engine, root, "BossMark", {0.5f, 1}, {90, 26}, {0, -2});
        Picture(crown, {0.75f, 0.12f, 0.1f, 0.95f});
        Caption(engine, crown, "Label", 18, {0.5f, 0.5f}, {90, 26}, {0, 0}).text("BOSS");
    }
    enemy.Career = Picture(Piece(engine, root, "Career", {0, 1}, {36, 36}, {20, -20}));

    // Centred 16 in from the top right corner with a half size of 22, so it sticks out by 6 on
    // both sides.
    Node& badge = Piece(engine, root, "RoundBadge", {1, 1}, {44, 44}, {-16, -16});
    Picture(badge, {0.62f, 0.1f, 0.12f, 0.95f});
    // A direct child of the badge, since BattleEnemy::Badge() takes this text's parent as the node
    // to pulse or hide.
    Text& round = Caption(engine, badge, "Round", 26, {0.5f, 0.5f}, {44, 44}, {0, 0});
    enemy.Round = round;

    GenericAnimation* pulse = nullptr;
    // The bar covers 7 to 21 above the bottom edge and the buff row 24 to 52, leaving a gap of 3.
    // HPBar() sets `pulse`, so the next line has to come after it.
    enemy.HPBar = HPBar(engine, root, {size.x - 16, 14}, {0, 14}, pulse);
    enemy.HPMaskAnimation = pulse;
    enemy.BuffList = BuffRow(engine, root, {0.5f, 0}, {0, 38}, size.x - 16);

    DestroyRecordItemVisual& record = DestroyRecordItemVisual::Build(engine, root);
    record.GetNode().SetName("DestroyRecordPrefab");
    // Stays inactive as the pattern that ShowDestroyRecord copies. It lives inside the card, so
    // each card has its own.
    record.GetNode().SetActive(false);
    enemy.DestroyRecordPrefab = record;
    return enemy;
}

void BattleAlly::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(Path, [](Engine& engine, Node& root) {
        // Grows upwards from its bottom edge when the attack panel opens.
        RectTransform::Of(root).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {112, 128}, {0, 0});
        BattleAlly& ally = root.AddComponent<BattleAlly>();
        // Measured from the bottom edge, where this root has its pivot. The head spans 26 to 122,
        // so numbers appear in its upper part.
        ally.DamagePosition = 100;

        // Shares the head's centre but is 112 wide against the border's 100, so a rim of 6 shows
        // around it.
        Node& light = Piece(engine, root, "Light", {0.5f, 0}, {112, 112}, {0, 74});
        Picture(light, {1, 0.92f, 0.45f, 0.85f});
        light.AddComponent<CanvasGroup>().alpha = 0;
        // Both transparent and inactive at first, the same state HideLight leaves behind.
        light.SetActive(false);
        ally.Light = *light.GetComponent<CanvasGroup>();

        Node& head = Piece(engine, root, "Head", {0.5f, 0}, {96, 96}, {0, 74});
        // Takes the taps for the unit.
        Image& headImage = head.AddComponent<Image>();
        ally.HeadImage = headImage;
        ally.BorderImage = Picture(Piece(engine, root, "Border", {0.5f, 0}, {100, 100}, {0, 74}));
        ally.Career = Picture(Piece(engine, root, "Career", {0.5f, 0}, {32, 32}, {-38, 110}));

        Node& friendIcon = Piece(engine, root, "FriendIcon", {0.5f, 0}, {30, 30}, {38, 110});
        ally.FriendIcon = Picture(friendIcon, {0.2f, 0.65f, 0.95f, 1});
        Caption(engine, friendIcon, "Label", 18, {0.5f, 0.5f}, {30, 30}, {0, 0}).text("友");
        // Hidden until OnMemberChanged finds that the bound monster is a striker.
        friendIcon.SetActive(false);

        ally.BuffList = BuffRow(engine, root, {0.5f, 0}, {0, 40}, 96);
        ally.UniqueNeed = Caption(engine, root, "UniqueNeed", 22, {0.5f, 0}, {112, 30}, {0, 13});

        Node& panel = engine.CreateTemplate("AttackPanel", &root);
        // Hangs from the root's top edge, across its full width and 34 high.
        RectTransform::Of(panel).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 34}, {0, 0});
        Picture(panel, {0, 0, 0, 0.45f});
        ally.Attack = Caption(engine, panel, "Attack", 28, {0.5f, 0.5f}, {112, 34}, {0, 0});
        panel.SetActive(false);

        Collapsable& collapsable = root.AddComponent<Collapsable>();
        // Equals the root's height of 128. The expanded height adds the panel's 34, so 128 + 34 =
        // 162 gives the panel exactly its own room above the head; change one of these and the
        // others must follow.
        collapsable.CollapsedHeight = 128;
        collapsable.ExpandedHeight = 162;
        collapsable.HiddenPart = RectTransform::Of(panel);
    });
}

void BattleEnemy::RegisterTemplates(Resources& resources) {
    using BattleUnitTemplates::BuildEnemy;
    resources.AddTemplate(Path, [](Engine& engine, Node& root) { BuildEnemy(engine, root, false); });
    // The boss has its own path but the same component, so code that holds a BattleEnemy need not
    // tell them apart.
    resources.AddTemplate(BossPath, [](Engine& engine, Node& root) { BuildEnemy(engine, root, true); });
}

void BuffItem::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(Path, [](Engine& engine, Node& root) {
        // The same 26 by 26 as the grid cell in BuffRow.
        RectTransform::Of(root).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {26, 26}, {0, 0});
        BuffItem& item = root.AddComponent<BuffItem>();
        // The icon is drawn by the root itself; only the round count is a child.
        item.BuffImage = Picture(root);
        // Centred 6 in from the bottom right corner with a half size of 11, so its box reaches 5
        // beyond the icon.
        Text& rounds = Caption(engine, root, "RoundText", 16, {1, 0}, {22, 22}, {-6, 6});
        item.RoundText = rounds;
    });
}

namespace BattleUnitTemplates {

void Register(Resources& resources) {
    BattleAlly::RegisterTemplate(resources);
    BattleEnemy::RegisterTemplates(resources);
    BuffItem::RegisterTemplate(resources);
}

}  // namespace BattleUnitTemplates
