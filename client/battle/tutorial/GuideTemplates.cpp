/*
 * Builds the tutorial's pages in code and registers one builder per page path. Each builder
 * receives an empty root, adds the page component to it, lays out a picture area at the top and
 * puts the text below. The demonstration pages also fill the component's Gems, whose order their
 * Demonstrate routines address by index. The enemy page leaves its card without a member, which
 * GuidePage7::Setup supplies later.
 */
#include "client/battle/tutorial/GuideTemplates.h"

#include <array>
#include <functional>

#include "battle/units/Element.h"
#include "client/battle/gems/BattleChain.h"
#include "client/battle/gems/GemArt.h"
#include "client/battle/tutorial/GuidePage1.h"
#include "client/battle/tutorial/GuidePage2.h"
#include "client/battle/tutorial/GuidePage3.h"
#include "client/battle/tutorial/GuidePage7.h"
#include "client/battle/units/BattleUnitTemplates.h"
#include "client/ui/language/Language.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/views/ViewTemplates.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;
using Zentro::Glimmark::Element;

namespace {

constexpr float GemSize = 88;
// Centre to centre, so neighbouring gems of 88 stand 8 apart.
constexpr float GemStep = 96;
// The picture area over the page's text.
constexpr float StageHeight = 300;

// Anchors and pivot are all at the centre, so `position` is the offset from the middle of the
// parent.
Node& Piece(Engine& engine, Node& parent, const std::string& name, Vec2 size, Vec2 position) {
    Node& node = engine.CreateTemplate(name, &parent);
    RectTransform::Of(node).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
    return node;
}

// A null sprite is allowed and leaves a plain area of `color`. The picture is no raycast target,
// so it does not take taps.
Image& Picture(Node& node, SpritePtr sprite, Color color = {1, 1, 1, 1}) {
    Image& image = node.AddComponent<Image>();
    image.sprite(std::move(sprite));
    image.color = color;
    image.raycastTarget = false;
    return image;
}

// Spans the root's width and hangs from its top edge, so its height stays the same whatever the
// height of the page.
Node& Stage(Engine& engine, Node& root) {
    Node& stage = engine.CreateTemplate("Stage", &root);
    RectTransform::Of(stage).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, StageHeight}, {0, 0});
    return stage;
}

// The page's text, "BattleGuide.Page{n}" in the language pack with `text` as its default.
void Caption(Engine& engine, Node& root, const std::string& text) {
    Text& label = ViewTemplates::Label(engine, root, "Text", text, 26);
    // The key is taken from the root's name, so the root must already be named Page0, Page1 and so
    // on, or the pack's text is not found.
    label.GetNode().AddComponent<Language>().Key = "BattleGuide." + root.Name();
    label.lineSpacing(1.2f);
    // Takes what the stage leaves: on a page 500 high the text is 500 - 300 = 200 high, and the
    // shift of -150 puts it against the bottom edge.
    RectTransform::Of(label.GetNode()).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -StageHeight}, {0, -StageHeight / 2});
}

// A gem of the demonstration: its picture, and with `chain` a closed-up link over it, inactive.
RectTransform& Gem(Engine& engine, Node& stage, int index, Element color, Vec2 position, bool chain) {
    Node& gem = Piece(engine, stage, "Gem" + std::to_string(index), {GemSize, GemSize}, position);
    // The picture is a child of its own, so the chain page can spin it without turning the chain
    // overlay beside it.
    Node& picture = engine.CreateTemplate("Picture", &gem);
    RectTransform::Of(picture).Stretch();
    Picture(picture, ResourceLoader::LoadElement(static_cast<int32_t>(color)));
    if (chain) BattleChain::Build(engine, gem, "Chain", false);
    return RectTransform::Of(gem);
}

// A ring with a word inside, the picture of a still page.
void Badge(Engine& engine, Node& stage, const std::string& word, Color color) {
    Node& ring = Piece(engine, stage, "Badge", {180, 180}, {0, 0});
    Picture(ring, GemArt::Ring(), color);
    Text& label = ViewTemplates::Label(engine, ring, "Word", word, 64);
    label.color = color;
    RectTransform::Of(label.GetNode()).Stretch();
}

// Entries 0, 1 and 2 along the top row, 3, 4 and 5 below: entry 4 swapped up completes a line.
void SwapPage(Engine& engine, Node& root) {
    GuidePage1& page = root.AddComponent<GuidePage1>();
    Node& stage = Stage(engine, root);
    // The top row reads Fire, Water, Fire with Fire under the Water, so trading entries 4 and 1
    // makes three Fire in line.
    const std::array<Element, 6> colors{Element::Fire, Element::Water, Element::Fire,
                                        Element::Nature, Element::Fire, Element::Light};
    for (int i = 0; i < 6; ++i) {
        // Column from the remainder, row from the quotient: entry 4 lands at x = (1 - 1) * 96 = 0
        // and y = 80 - 96 = -16.
        const Vec2 at{(static_cast<float>(i % 3) - 1) * GemStep, 80 - static_cast<float>(i / 3) * GemStep};
        page.Gems.push_back(Gem(engine, stage, i, colors[i], at, false));
    }
    // Under entry 4, pointing up at it.
    Picture(Piece(engine, stage, "Hand", {96, 96}, {20, 80 - GemStep - 80}), ResourceLoader::LoadSprite("GuideHand"));
    Caption(engine, root, "交换相邻的两颗宝石，让三颗或更多同色宝石连成一线，它们就会消除。");
}

// Entries 0 to 3 along the top row, 4 to 7 below: entry 7 swapped up joins the burning line.
void ChainPage(Engine& engine, Node& root) {
    GuidePage2& page = root.AddComponent<GuidePage2>();
    Node& stage = Stage(engine, root);
    // Three Water are in line from the start; entry 7, also Water, sits right under the Dark of
    // entry 3 and takes its place.
    const std::array<Element, 8> colors{Element::Water, Element::Water, Element::Water, Element::Dark,
                                        Element::Light, Element::Nature, Element::Fire, Element::Water};
    for (int i = 0; i < 8; ++i) {
        // Four columns centre on 1.5: entry 7 lands at x = (3 - 1.5) * 96 = 144 and y = 50 - 96 =
        // -46.
        const Vec2 at{(static_cast<float>(i % 4) - 1.5f) * GemStep, 50 - static_cast<float>(i / 4) * GemStep};
        page.Gems.push_back(Gem(engine, stage, i, colors[i], at, true));
    }
    Caption(engine, root, "宝石消除的时候，把同色宝石接到它们旁边，就能连锁消除。");
}

void HeroPage(Engine& engine, Node& root) {
    GuidePage3& page = root.AddComponent<GuidePage3>();
    Node& stage = Stage(engine, root);
    Node& head = Piece(engine, stage, "Head", {160, 160}, {0, 0});
    // The dark frame shows until GuidePage3::OnCreate finds the head; it then sets the colour to
    // white too, which would otherwise tint the picture.
    page.Head = Picture(head, nullptr, {0.16f, 0.14f, 0.22f, 1});
    page.Head->preserveAspect = true;
    Caption(engine, root, "消除的宝石为同色的英雄充能，能量满了英雄就会攻击敌人。");
}

// A plain GuidePage has no demonstration to end, so this page raises no Loop and stays until the
// reader turns it.
void StillPage(Engine& engine, Node& root, const std::string& word, Color color, const std::string& text) {
    root.AddComponent<GuidePage>();
    Badge(engine, Stage(engine, root), word, color);
    Caption(engine, root, text);
}

void EnemyPage(Engine& engine, Node& root) {
    GuidePage7& page = root.AddComponent<GuidePage7>();
    Node& stage = Stage(engine, root);
    Node& card = engine.CreateTemplate("EnemyCard", &stage);
    BattleEnemy& enemy = BattleUnitTemplates::BuildEnemy(engine, card, false);
    page.EnemyCard = enemy;
    Caption(engine, root, "小心！这名敌人即将发动攻击，尽快消除宝石击败它吧。");
}

}  // namespace

namespace GuideTemplates {

// Registration and the book's loading both build the path here, so the two cannot drift apart.
std::string PagePath(int index) { return "BattleGuide/Page" + std::to_string(index); }

void RegisterPages(Resources& resources) {
    // The position in this array is the page's number in its path, its language key and the book,
    // so reordering the entries changes all three.
    const std::array<std::function<void(Engine&, Node&)>, PageCount> pages{
        SwapPage,
        ChainPage,
        HeroPage,
        [](Engine& engine, Node& root) {
            StillPage(engine, root, "3", {0.95f, 0.35f, 0.3f, 1}, "敌人头上的数字是它发动攻击前剩余的回合数。击败所有敌人就能获胜！");
        },
        [](Engine& engine, Node& root) {
            StillPage(engine, root, "VS", {0.4f, 0.7f, 1, 1}, "竞技场里的对手由系统操控，击败对方全部英雄就能获胜。");
        },
        [](Engine& engine, Node& root) {
            StillPage(engine, root, "技", {1, 0.85f, 0.3f, 1}, "英雄的技能准备好了！点击英雄头像即可释放技能。");
        },
        EnemyPage,
    };
    // The builder is copied into the lambda because the array is gone once RegisterPages returns.
    for (int i = 0; i < PageCount; ++i)
        resources.AddTemplate(PagePath(i), [build = pages[static_cast<size_t>(i)]](Engine& engine, Node& root) {
            RectTransform::Of(root).Stretch();
            build(engine, root);
        });
}

}  // namespace GuideTemplates
