/*
 * Builds the battle's tool bars and enemy flashes in code, as templates registered under a path.
 * Small helpers place and colour the pieces; each bar's build function puts its view on the root
 * and hands it the controls it made, so a control left unassigned there is one the view cannot
 * reach. The numbers are a hand-made layout in which neighbours are spaced by their centres and
 * sizes, so changing one usually means moving the next. Pieces made later lie over earlier
 * siblings.
 */
#include "client/battle/toolbar/BattleToolBarTemplates.h"

#include <string>

#include "client/battle/gems/BattleCombo.h"
#include "client/battle/toolbar/EnemyAnimation.h"
#include "client/battle/toolbar/PVEToolBarView.h"
#include "client/battle/toolbar/PVPToolBarView.h"
#include "client/battle/toolbar/WalkAnimation.h"
#include "client/ui/animation/GenericAnimation.h"
#include "client/ui/views/ViewTemplates.h"
#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

namespace {

// The pieces hung below the strip subtract this from the top of the root, so they move along when
// it changes.
constexpr float BarHeight = 72;
constexpr Color Strip{0.07f, 0.08f, 0.16f, 0.88f};
constexpr Color Gold{1.f, 0.84f, 0.3f, 1};

// A piece anchored at `anchor` of its parent, placed by its centre.
Node& Piece(Engine& engine, Node& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position) {
    Node& node = engine.CreateTemplate(name, &parent);
    // Both anchors are the same point, so `size` is the real size and does not stretch with the
    // parent. `position` runs from that point to the piece's centre, with y upwards.
    RectTransform::Of(node).Set(anchor, anchor, {0.5f, 0.5f}, size, position);
    return node;
}

Image& Fill(Node& node, Color color) {
    Image& image = node.AddComponent<Image>();
    image.color = color;
    // Pictures made here are decoration and must not catch a press meant for a control they cover.
    image.raycastTarget = false;
    return image;
}

Text& Caption(Engine& engine, Node& parent, const std::string& name, const std::string& text, int fontSize, Vec2 anchor,
              Vec2 size, Vec2 position) {
    Text& label = ViewTemplates::Label(engine, parent, name, text, fontSize);
    RectTransform::Of(label.GetNode()).Set(anchor, anchor, {0.5f, 0.5f}, size, position);
    return label;
}

// The strip across the top of the screen that holds a bar's controls.
Node& TopStrip(Engine& engine, Node& root) {
    RectTransform::Of(root).Stretch();
    Node& strip = engine.CreateTemplate("Strip", &root);
    // The anchors span the parent's full width, so the 0 means no extra width; the pivot on the
    // top edge makes the strip hang down from it.
    RectTransform::Of(strip).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, BarHeight}, {0, 0});
    Fill(strip, Strip);
    return strip;
}

Button& PauseButton(Engine& engine, Node& strip) {
    Button& pause = ViewTemplates::MakeButton(engine, strip, "PauseButton", "暂停", {88, 52}, {0, 0});
    // Replaces the placement given to MakeButton: the button is held by its right edge, 12 in from
    // the strip's end, and so covers 100 to 12 from the right.
    RectTransform::Of(pause.GetNode()).Set({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {88, 52}, {-12, 0});
    return pause;
}

ProgressBar& Bar(Engine& engine, Node& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position,
                 Color fill, bool pulse) {
    Node& node = Piece(engine, parent, name, anchor, size, position);
    Fill(node, {0.02f, 0.02f, 0.05f, 0.9f});
    Node& track = engine.CreateTemplate("Track", &node);
    // Starts with no size in the top left corner, so no fill shows until the track is given a
    // width and height.
    RectTransform::Of(track).Set({0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0});
    Image& trackImage = Fill(track, fill);
    if (pulse) {
        Node& flash = engine.CreateTemplate("Pulse", &node);
        RectTransform::Of(flash).Stretch();
        Fill(flash, {1, 1, 1, 0.4f});
        // Invisible until its animation plays. Made after the track, the white veil lies over the
        // fill, and its own 0.4 alpha keeps the bar readable even when the group is at 1.
        flash.AddComponent<CanvasGroup>().alpha = 0;
        GenericAnimation& animation = flash.AddComponent<GenericAnimation>();
        animation.InAlpha = 1;
        animation.InDuration = 0.4f;
    }
    ProgressBar& bar = node.AddComponent<ProgressBar>();
    bar.Track = trackImage;
    bar.Margin = {2, 2, 2, 2};
    return bar;
}

void BuildPVE(Engine& engine, Node& root) {
    Node& strip = TopStrip(engine, root);
    PVEToolBarView& view = root.AddComponent<PVEToolBarView>();
    view.PauseButton = PauseButton(engine, strip);

    // The left half is laid out from the strip's left edge by centres: a centre at 70 with width
    // 110 covers 15 to 125. The coin then covers 141 to 171, its text 177 to 287, the treasure 298
    // to 330 and its text 334 to 394.
    Node& stage = Piece(engine, strip, "Stage", {0, 0.5f}, {110, 62}, {70, 0});
    Fill(stage, {0.2f, 0.22f, 0.38f, 0.9f});
    // Hung from the top edge while the number below stands on the bottom one: in a height of 62
    // the label takes 37 to 61 and the number 0 to 34, so they do not overlap.
    Caption(engine, stage, "Label", "波次", 18, {0.5f, 1}, {110, 24}, {0, -13});
    view.StageText = Caption(engine, stage, "StageText", "1/1", 26, {0.5f, 0}, {110, 34}, {0, 17});

    Node& coin = Piece(engine, strip, "CoinIcon", {0, 0.5f}, {30, 30}, {156, 0});
    Fill(coin, Gold);
    Caption(engine, coin, "Glyph", "金", 18, {0.5f, 0.5f}, {30, 30}, {0, 0});
    Text& coins = Caption(engine, strip, "CoinText", "0", 24, {0, 0.5f}, {110, 36}, {232, 0});
    // Aligned left so that a growing number extends away from its icon and not over it.
    coins.alignment(TextAnchor::MiddleLeft);
    view.CoinText = coins;

    Node& treasure = Piece(engine, strip, "TreasureIcon", {0, 0.5f}, {32, 28}, {314, 0});
    Fill(treasure, {0.72f, 0.45f, 0.18f, 1});
    Caption(engine, treasure, "Glyph", "宝", 18, {0.5f, 0.5f}, {32, 28}, {0, 0});
    view.TreasureIcon = RectTransform::Of(treasure);
    Text& drops = Caption(engine, strip, "TreasureText", "0", 24, {0, 0.5f}, {60, 36}, {364, 0});
    drops.alignment(TextAnchor::MiddleLeft);
    view.TreasureText = drops;

    // Centred 154 from the right with width 88, it covers 198 to 110 and leaves a gap of 10 before
    // the pause button.
    Node& toggleNode = Piece(engine, strip, "AutoBattleToggle", {1, 0.5f}, {88, 52}, {-154, 0});
    // Not made with Fill, which would turn raycastTarget off: this image is the toggle's target
    // and has to receive the press.
    Image& toggleImage = toggleNode.AddComponent<Image>();
    toggleImage.color = {0.22f, 0.3f, 0.5f, 1};
    Node& check = engine.CreateTemplate("On", &toggleNode);
    RectTransform::Of(check).Stretch();
    Image& onImage = Fill(check, {0.25f, 0.7f, 0.35f, 1});
    // Made after the "On" picture, which fills the whole button, so that the word stays readable
    // over it.
    Caption(engine, toggleNode, "Label", "自动", 22, {0.5f, 0.5f}, {88, 52}, {0, 0});
    Toggle& toggle = toggleNode.AddComponent<Toggle>();
    toggle.targetGraphic = toggleImage;
    toggle.graphic = onImage;
    view.AutoBattleToggle = toggle;

    // The super-mode bar under the strip.
    Node& super = Piece(engine, root, "Super", {0.5f, 1}, {360, 22}, {0, -BarHeight - 16});
    Caption(engine, super, "Label", "超级", 18, {0, 0.5f}, {50, 26}, {-28, 0});
    ProgressBar& progress =
        Bar(engine, super, "DoubleProgress", {0.5f, 0.5f}, {300, 16}, {20, 0}, {0.95f, 0.55f, 0.15f, 1}, false);
    // With a maximum of 1 the progress is a plain fraction, and the bar starts empty.
    progress.Max(1);
    progress.Progress(0);
    view.DoubleProgress = progress;

    Node& banner = Piece(engine, root, "StageTitleAnimation", {0.5f, 1}, {420, 84}, {0, -300});
    Fill(banner, {0.05f, 0.05f, 0.12f, 0.7f});
    // Hidden by alpha while the node stays active, unlike the dropped treasure below, whose node
    // is switched off.
    banner.AddComponent<CanvasGroup>().alpha = 0;
    StageTitleAnimation& title = banner.AddComponent<StageTitleAnimation>();
    // The three texts meet without overlapping: -140 to -80, the number from -80 to 80, then 80 to
    // 140.
    Caption(engine, banner, "Label", "第", 30, {0.5f, 0.5f}, {60, 84}, {-110, 0});
    Text& index = Caption(engine, banner, "StageIndexText", "1/1", 48, {0.5f, 0.5f}, {160, 84}, {0, 0});
    index.color = Gold;
    title.StageIndexText = index;
    Caption(engine, banner, "Label2", "波", 30, {0.5f, 0.5f}, {60, 84}, {110, 0});
    view.StageTitleAnimation = title;

    Node& drop = Piece(engine, root, "DropTreasure", {0.5f, 0.5f}, {28, 24}, {0, 0});
    Fill(drop, {0.85f, 0.55f, 0.2f, 1});
    drop.SetActive(false);
    view.DropTreasure = RectTransform::Of(drop);
}

void BuildPVP(Engine& engine, Node& root) {
    Node& strip = TopStrip(engine, root);
    PVPToolBarView& view = root.AddComponent<PVPToolBarView>();
    view.PauseButton = PauseButton(engine, strip);

    // The two bars sit 14 above and below the strip's middle; at 18 high each, that leaves 10
    // between them. The captions end at 50 and the bars begin at 54.
    Caption(engine, strip, "HPLabel", "HP", 18, {0, 0.5f}, {44, 26}, {28, 14});
    view.HP = Bar(engine, strip, "HP", {0, 0.5f}, {260, 18}, {184, 14}, {0.86f, 0.2f, 0.18f, 1}, true);
    Caption(engine, strip, "DEFLabel", "DEF", 18, {0, 0.5f}, {44, 26}, {28, -14});
    view.DEF = Bar(engine, strip, "DEF", {0, 0.5f}, {260, 18}, {184, -14}, {0.3f, 0.55f, 0.95f, 1}, true);

    Node& clock = Piece(engine, strip, "Clock", {0.5f, 0.5f}, {120, 52}, {110, 0});
    Fill(clock, {0.2f, 0.22f, 0.38f, 0.9f});
    Text& minutes = Caption(engine, clock, "TimerM", "0", 30, {0.5f, 0.5f}, {50, 52}, {-31, 0});
    // Minutes align right and seconds left, so both keep close to the colon, whose box covers -6
    // to 6, whatever the width of their digits.
    minutes.alignment(TextAnchor::MiddleRight);
    view.TimerM = minutes;
    Caption(engine, clock, "Colon", ":", 30, {0.5f, 0.5f}, {12, 52}, {0, 2});
    Text& seconds = Caption(engine, clock, "TimerS", "00", 30, {0.5f, 0.5f}, {50, 52}, {31, 0});
    seconds.alignment(TextAnchor::MiddleLeft);
    view.TimerS = seconds;

    Node& comboHolder = Piece(engine, root, "Combo", {0, 1}, {160, 60}, {100, -BarHeight - 40});
    view.COMBO = BattleCombo::Build(engine, comboHolder);

    Text& countDown = Caption(engine, root, "CountDownText", "3", 160, {0.5f, 0.5f}, {240, 220}, {0, 60});
    countDown.color = Gold;
    GenericAnimation& pop = countDown.GetNode().AddComponent<GenericAnimation>();
    // The number comes in from more than twice its size and from transparent.
    pop.InScale = {2.2f, 2.2f, 1};
    pop.InAlpha = 0;
    pop.InDuration = 0.3f;
    // Shrinks away; the next number resets the scale (the in animation comes back to the pose it
    // starts from, so the exit leaves the alpha alone).
    pop.OutScale = {0.2f, 0.2f, 1};
    pop.OutDuration = 0.15f;
    // Switched off in the template, so the placeholder "3" is not seen before a countdown begins.
    countDown.GetNode().SetActive(false);
    view.CountDownText = countDown;
}

// The enemy attack flashes: a tinted veil over the effect layer, a different tint each.
void BuildFlash(Node& root, int index) {
    RectTransform::Of(root).Stretch();
    // Runs from 0 for index 1 to 1 for index 12, so the tint goes from red (0.9, 0.15, 0.1) to a
    // dull purple (0.6, 0.4, 0.6).
    const float shade = static_cast<float>(index - 1) / 11.f;
    Fill(root, {0.9f - 0.3f * shade, 0.15f + 0.25f * shade, 0.1f + 0.5f * shade, 0.45f});
    // EnemyAnimation fades this group; at 0 the veil is unseen until it is played.
    root.AddComponent<CanvasGroup>().alpha = 0;
    root.AddComponent<EnemyAnimation>();
}

}  // namespace

void PVEToolBarView::RegisterTemplate(Resources& resources) { resources.AddTemplate(Path, BuildPVE); }

void PVPToolBarView::RegisterTemplate(Resources& resources) { resources.AddTemplate(Path, BuildPVP); }

void EnemyAnimation::RegisterTemplates(Resources& resources) {
    // `i` is captured by value because the builder runs after the loop has ended; a reference
    // would dangle.
    for (int i = 1; i <= 12; ++i)
        resources.AddTemplate(TemplateName(i), [i](Engine&, Node& root) { BuildFlash(root, i); });
}

namespace BattleToolBarTemplates {

void Register(Resources& resources) {
    PVEToolBarView::RegisterTemplate(resources);
    PVPToolBarView::RegisterTemplate(resources);
    WalkAnimation::RegisterTemplate(resources);
    EnemyAnimation::RegisterTemplates(resources);
}

}  // namespace BattleToolBarTemplates
