/*
 * Builds the shared pieces of the battle's pop views as nodes under a panel and hands back the
 * component a view has to keep. Panel comes first, since the other builders place their nodes
 * against its edges, and TopTitle looks up the title Panel made. Offsets named `top` count
 * downwards and are negated for the rect. Nothing is stored here between calls: the nodes hold the
 * state, and the views drive it afterwards.
 */
#include "client/battle/results/ResultTemplates.h"

#include "client/battle/gems/ViewTweens.h"
#include "client/ui/bars/ProgressBar.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/sound/SoundSystem.h"
#include "client/ui/views/ViewTemplates.h"
#include "platform/media/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

namespace ResultTemplates {

Node& Panel(Engine& engine, Node& root, PopView& view, const std::string& name, const std::string& title, Vec2 size,
            bool closeByBlank) {
    // The view's own image goes first: it dims the battle and takes the blank taps.
    ViewTemplates::Background(root, 0.6f);
    view.ViewName = name;
    view.CloseByTouchBlank = closeByBlank;
    view.BlockEscape = !closeByBlank;
    Node& panel = ViewTemplates::Panel(engine, root, "Content", size);
    view.Content = RectTransform::Of(panel);
    Text& heading = ViewTemplates::Label(engine, panel, "Title", title, 40);
    // The panel's picture stretches, its header band with it: the top fifth.
    RectTransform::Of(heading.GetNode()).Set({0, 0.8f}, {1, 1}, {0.5f, 0.5f}, {-40, 0}, {0, 0});
    return panel;
}

Text& Line(Engine& engine, Node& panel, const std::string& name, float top, int fontSize) {
    Text& text = ViewTemplates::Label(engine, panel, name, "", fontSize);
    // As wide as the panel less 60 and hung by its top edge, so `top` is where the 80-unit box
    // begins, not where its middle lies.
    RectTransform::Of(text.GetNode()).Set({0, 1}, {1, 1}, {0.5f, 1}, {-60, 80}, {0, -top});
    return text;
}

Platform::Button& MakeButton(Engine& engine, Node& parent, const std::string& name, const std::string& caption,
                             Vec2 size, Vec2 position) {
    Platform::Button& button = ViewTemplates::MakeButton(engine, parent, name, caption, size, position);
    if (Text* label = button.GetNode().GetComponentInChildren<Text>(true)) label->fontSize(26);
    return button;
}

Platform::Toggle& MakeToggle(Engine& engine, Node& panel, const std::string& name, const std::string& caption,
                             float top) {
    // A child takes its parent's kind: under a template node it is created as a template too, so
    // the same builder serves templates and live nodes.
    auto child = [&](const std::string& n, Node& parent) -> Node& {
        return parent.IsTemplate() ? engine.CreateTemplate(n, &parent) : engine.CreateNode(n, &parent);
    };
    Node& node = child(name, panel);
    RectTransform::Of(node).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {360, 52}, {0, -top});
    // The whole line takes the tap, the caption included.
    node.AddComponent<Image>().color = {0, 0, 0, 0};
    Node& box = child("Box", node);
    RectTransform::Of(box).Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {44, 44}, {0, 0});
    Image& boxImage = box.AddComponent<Image>();
    boxImage.color = {0.92f, 0.92f, 0.95f, 1};
    Node& mark = child("Checkmark", box);
    RectTransform::Of(mark).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {28, 28}, {0, 0});
    Image& markImage = mark.AddComponent<Image>();
    markImage.color = {0.2f, 0.6f, 0.25f, 1};
    markImage.raycastTarget = false;
    Text& label = ViewTemplates::Label(engine, node, "Label", caption, 24);
    label.alignment(TextAnchor::MiddleLeft);
    // The left edge starts at 60, past the 44-unit box and a gap of 16; being 60 narrower than the
    // 360 line leaves 300 for the caption.
    RectTransform::Of(label.GetNode()).Set({0, 0}, {1, 1}, {0, 0.5f}, {-60, 0}, {60, 0});
    Platform::Toggle& toggle = node.AddComponent<Platform::Toggle>();
    toggle.targetGraphic = boxImage;
    toggle.graphic = markImage;
    // Comes after `graphic` is set, so the mark starts out matching the off state, and does not
    // notify, so building a switch runs no listener.
    toggle.SetIsOnWithoutNotify(false);
    return toggle;
}

CanvasGroup& ButtonRow(Engine& engine, Node& panel, bool hidden) {
    Node& row = ViewTweens::Child(engine, panel, "Buttons");
    RectTransform::Of(row).Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 80}, {0, 30});
    CanvasGroup& group = row.AddComponent<CanvasGroup>();
    // The view that asks for a hidden row has to raise both values itself; alpha alone would show
    // buttons that take no taps.
    if (hidden) {
        group.alpha = 0;
        group.interactable = false;
    }
    return group;
}

void CentreShownButtons(Node& row) {
    std::vector<RectTransform*> shown;
    for (size_t i = 0; i < row.ChildCount(); ++i)
        if (row.Child(i).ActiveSelf()) shown.push_back(&RectTransform::Of(row.Child(i)));
    // The row's buttons stand 240 apart, as the templates place two of them.
    constexpr float Step = 240;
    // With no button shown the loop does not run, so the unsigned size() - 1 below is never
    // reached at zero.
    for (size_t i = 0; i < shown.size(); ++i) {
        // Offsets are counted from the middle of the shown ones: two give (0 - 0.5) * 240 = -120
        // and 120, one gives 0, three give -240, 0 and 240. Hidden buttons keep their old place,
        // so call this again after showing one.
        const float x = (static_cast<float>(i) - static_cast<float>(shown.size() - 1) / 2) * Step;
        shown[i]->anchoredPosition({x, shown[i]->anchoredPosition().y});
    }
}

std::vector<Ref<Star>> StarRow(Engine& engine, Node& panel, int count, float top) {
    const SpritePtr slot = ResourceLoader::LoadSprite("Result/StarSlot");
    const SpritePtr star = ResourceLoader::LoadSprite("Result/Star");
    constexpr float Side = 84, Step = 100;
    std::vector<Ref<Star>> stars;
    for (int i = 0; i < count; ++i) {
        Node& node = ViewTweens::Child(engine, panel, "Star" + std::to_string(i + 1));
        // Three stars stand at -100, 0 and 100, which leaves 100 - 84 = 16 between them; a count
        // of 0 returns an empty list.
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * Step;
        // The middle one a little higher, as on a podium.
        const float y = -top + (count == 3 && i == 1 ? 12.0f : 0.0f);
        RectTransform::Of(node).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {Side, Side}, {x, y});
        Image& back = node.AddComponent<Image>();
        back.sprite(slot);
        back.raycastTarget = false;
        // Without the slot picture a flat dark square stands in, so the place of an unwon star can
        // still be seen.
        if (!slot) back.color = {0.3f, 0.3f, 0.35f, 1};
        Node& colour = ViewTweens::Child(engine, node, "ColorStar");
        RectTransform& rect = RectTransform::Of(colour);
        rect.Stretch();
        // Scale 0 on the child alone: the slot behind stays visible while the coloured star waits
        // to grow.
        rect.localScale({0, 0, 1});
        Image& front = colour.AddComponent<Image>();
        front.sprite(star);
        front.raycastTarget = false;
        if (!star) front.color = {1, 0.8f, 0.2f, 1};
        Star& s = node.AddComponent<Star>();
        s.ColorStar = rect;
        stars.emplace_back(s);
    }
    return stars;
}

void TopTitle(Node& panel) {
    // Finds the heading by the name Panel gave it; a panel without one is left alone. The band
    // becomes 80 units high, where Panel's top fifth of a 460 panel would be 92.
    if (Node* title = panel.Find("Title")) RectTransform::Of(*title).Set({0, 1}, {1, 1}, {0.5f, 1}, {-40, 80}, {0, 0});
}

ExpProgress& ExpBar(Engine& engine, Node& parent, Text& level, bool isPlayer) {
    Node& node = ViewTweens::Child(engine, parent, "ExpProgress");
    Image& back = node.AddComponent<Image>();
    back.color = {0.05f, 0.05f, 0.1f, 0.9f};
    back.raycastTarget = false;
    Node& track = ViewTweens::Child(engine, node, "Track");
    Image& fill = track.AddComponent<Image>();
    fill.color = isPlayer ? Color{0.95f, 0.75f, 0.25f, 1} : Color{0.35f, 0.75f, 1, 1};
    fill.raycastTarget = false;
    // The bar draws through the Track's image, 2 units inside the dark backing, and ExpProgress
    // drives the bar. Both sit on the same node, so placing that node places the whole.
    ProgressBar& bar = node.AddComponent<ProgressBar>();
    bar.Track = fill;
    bar.Margin = {2, 2, 2, 2};
    ExpProgress& exp = node.AddComponent<ExpProgress>();
    exp.IsPlayer = isPlayer;
    exp.Progress = bar;
    exp.Level = level;
    exp.Format = "LV.{0}";
    return exp;
}

WinRows BuildWinRows(Engine& engine, Node& panel, Node& parts) {
    auto row = [&](const char* name, const std::string& caption, int fontSize, float width, float x, float top) -> Text& {
        Text& text = Line(engine, panel, name, top, fontSize);
        text.text(caption);
        text.alignment(TextAnchor::MiddleLeft);
        // Replaces the rect Line has just set. The pivot is now at half height, so here `top` is
        // the middle of the 32-unit row, which lines the level up with the bar at the same 206.
        RectTransform::Of(text.GetNode()).Set({0, 1}, {0, 1}, {0, 0.5f}, {width, 32}, {x, -top});
        return text;
    };
    Text& level = row("PlayerLevel", "", 24, 110, 50, 206);
    ExpProgress& exp = ExpBar(engine, panel, level, true);
    RectTransform::Of(exp.GetNode()).Set({0, 1}, {0, 1}, {0, 0.5f}, {370, 22}, {180, -206});
    row("GoldLabel", "金币", 24, 110, 50, 250);
    Text& gold = row("GoldText", "+0", 26, 300, 180, 250);
    gold.color = {1, 0.85f, 0.35f, 1};

    Node& heads = ViewTweens::Child(engine, panel, "AllyHeadContainer");
    RectTransform& headsRect = RectTransform::Of(heads);
    // The container is exactly one cell high, 170, and the grid is held to one row, so more heads
    // widen the row instead of wrapping: four take 4 * 112 + 3 * 4 = 460.
    headsRect.Set({0, 1}, {1, 1}, {0.5f, 1}, {-20, 170}, {0, -282});
    GridLayoutGroup& grid = heads.AddComponent<GridLayoutGroup>();
    grid.cellSize = {112, 170};
    grid.spacing = {4, 0};
    grid.constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid.constraintCount = 1;
    grid.childAlignment = TextAnchor::UpperCenter;
    // The result holds references to components living on the nodes, not to locals, so it stays
    // good after this returns for as long as those nodes exist.
    return {exp, gold, headsRect, ExpCardHead::BuildTemplate(engine, parts)};
}

GameItem& ItemTemplate(Engine& engine, Node& parent) {
    Node& node = ViewTweens::Child(engine, parent, "Item");
    RectTransform::Of(node).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {72, 72}, {0, 0});
    GameItem& item = node.AddComponent<GameItem>();
    Image& icon = node.AddComponent<Image>();
    icon.color = {1, 1, 1, 1};
    icon.raycastTarget = false;
    item.Icon = icon;
    Node& border = ViewTweens::Child(engine, node, "Border");
    RectTransform::Of(border).Stretch();
    Image& frame = border.AddComponent<Image>();
    frame.raycastTarget = false;
    item.Border = frame;
    Text& count = ViewTemplates::Label(engine, node, "Count", "", 18);
    count.alignment(TextAnchor::LowerRight);
    // Along the bottom edge, 2 units up and 6 narrower than the icon, so the right-aligned number
    // keeps 3 units off the side.
    RectTransform::Of(count.GetNode()).Set({0, 0}, {1, 0}, {0.5f, 0}, {-6, 24}, {0, 2});
    item.Count = count;
    return item;
}

void PlayResultMusic(const std::string& name) {
    // Stopping comes before the clip, or the battle's music would play on under it. With no
    // SoundSystem the stop is skipped and the clip is still asked for.
    if (SoundSystem* sound = SoundSystem::Current()) sound->StopBGM();
    ViewTweens::PlaySound(name);
}

}  // namespace ResultTemplates
