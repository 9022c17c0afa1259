// The town scene's objects at 640 x 1136: the town picture in a sideways scroll view with its
// buildings over the houses the picture draws (tools/artgen's Town), each building's lock, the bag
// and mail buttons, and the slide-out menu with the daily quests and the account.
#include <string>

#include "client/app/main/BreadToolTip.h"
#include "client/app/main/DailyButton.h"
#include "client/app/main/EnergyToolTip.h"
#include "client/app/main/FunctionLocker.h"
#include "client/app/main/LevelUpPopView.h"
#include "client/app/main/Main.h"
#include "client/app/main/MainToggle.h"
#include "client/ui/buttons/MenuItemController.h"
#include "client/ui/language/Language.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/views/ViewTemplates.h"
#include "platform/engine/Engine.h"
#include "platform/media/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

using namespace Platform;
using Zentro::Glimmark::Model::FunctionType;

namespace {

// Builds the town's node tree in code and wires its taps to Main. BuildScene makes the root with
// the Main component, then the masked scroll view and the picture, and runs a table of places
// through AddBuilding, which hangs each button on the picture so that it scrolls along. BuildMenu
// runs last and adds what stays fixed on the screen. Some nodes are kept in Main's Ref fields, and
// node names matter too, since the shops' buttons are looked up by name.
constexpr Vec2 TownSize{1920, 1136};

// A building's rectangle centred on (cx, cy) in the picture's pixels from its top-left, as the
// content (centred in the view) places it.
Vec2 InTown(float cx, float cy) { return {cx - TownSize.x / 2, TownSize.y / 2 - cy}; }

// A building: a see-through button over its house, its name on a plate below, and its lock badge.
Button& AddBuilding(Engine& engine, Node& town, const std::string& name, const std::string& caption, Vec2 centre,
                    Vec2 size, FunctionType function, bool hiddenWhileLocked) {
    Node& node = engine.CreateNode(name, &town);
    RectTransform::Of(node).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, centre);
    // Alpha 0 hides the image but leaves it as the button's target, so the whole rectangle takes
    // the tap while the house in the picture shows through.
    Image& hit = node.AddComponent<Image>();
    hit.color = {1, 1, 1, 0};
    Button& button = node.AddComponent<Button>();
    button.targetGraphic = hit;
    Node& plate = engine.CreateNode("Plate", &node);
    // Centred on the building's bottom edge: 20 of the 40 pixels lie inside the rectangle and 20
    // below it. Plate and label take no raycasts, so the tap area stays the building's own
    // rectangle.
    RectTransform::Of(plate).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {150, 40}, {0, 0});
    Image& plateImage = plate.AddComponent<Image>();
    plateImage.color = {0.12f, 0.10f, 0.08f, 0.78f};
    plateImage.raycastTarget = false;
    Text& label = ViewTemplates::Label(engine, plate, "Name", caption, 24);
    RectTransform::Of(label.GetNode()).Stretch();
    label.raycastTarget = false;
    // Without a function there is nothing to lock, so the building gets neither badge nor
    // FunctionLocker; the Boat is such a row.
    if (function == FunctionType::ftNone) return button;
    Node& lock = engine.CreateNode("Locker", &node);
    RectTransform::Of(lock).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {64, 64}, {0, 10});
    Image& badge = lock.AddComponent<Image>();
    badge.color = {0.1f, 0.1f, 0.12f, 0.85f};
    badge.raycastTarget = false;
    Text& mark = ViewTemplates::Label(engine, lock, "Mark", "锁", 32);
    RectTransform::Of(mark.GetNode()).Stretch();
    mark.raycastTarget = false;
    // The component sits on the building and not on the badge, because the badge is the node that
    // gets switched off when the function opens.
    FunctionLocker& locker = node.AddComponent<FunctionLocker>();
    locker.Locker = RectTransform::Of(lock);
    locker.Function = function;
    locker.HiddenFunction = hiddenWhileLocked;
    return button;
}

void BuildMenu(Engine& engine, Node& root, Main& scene) {
    Node& bar = engine.CreateNode("BottomBar", &root);
    RectTransform::Of(bar).Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 120}, {0, 0});
    Node& menu = engine.CreateNode("Menu", &bar);
    // Placed by its centre from the bar's left end. With x = -260 the 480 wide panel spans -500 to
    // -20, off the screen; slid out to 380 it spans 140 to 620, clear of the toggle at 10 to 120.
    RectTransform::Of(menu).Set({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {480, 100}, MainToggle::ClosedPosition);
    menu.AddComponent<Image>().color = {0.14f, 0.12f, 0.10f, 0.88f};

    Button& daily = ViewTemplates::MakeButton(engine, menu, "DailyButton",
                                              Language::Get("Main.Menu.Daily", "每日任务"), {150, 70}, {-120, 15});
    DailyButton& dailyButton = daily.GetNode().AddComponent<DailyButton>();
    daily.onClick.AddPersistentListener<DailyButton>(dailyButton, &DailyButton::Open);
    // Kept for the guide, which highlights this button at step 8. Inside Main's own methods the
    // name DailyButton means this field and hides the component class.
    scene.DailyButton = RectTransform::Of(daily.GetNode());
    Button& account = ViewTemplates::MakeButton(engine, menu, "AccountButton",
                                                Language::Get("Main.Menu.Account", "账号"), {150, 70}, {60, 15});
    MenuItemController& item = account.GetNode().AddComponent<MenuItemController>();
    // Looked up once, while the scene is built, so the template must be loadable by then; with
    // none, the button is still made but its PopView is left unset.
    if (Node* prefab = Resources::Instance().LoadTemplate(engine, "PopView/MyAccountView"))
        item.PopView = prefab->GetComponent<PopView>();

    // The toggle over the menu's closed end, drawn after it.
    Node& toggleNode = engine.CreateNode("MainMenu", &bar);
    RectTransform::Of(toggleNode).Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {110, 100}, {10, 0});
    Image& toggleImage = toggleNode.AddComponent<Image>();
    toggleImage.sprite(Resources::Instance().Load<Sprite>("Resource/Button"));
    // Without the sprite a plain blue keeps the toggle visible.
    if (!toggleImage.sprite()) toggleImage.color = {0.25f, 0.55f, 0.9f, 1};
    Text& toggleLabel = ViewTemplates::Label(engine, toggleNode, "Label", Language::Get("Main.Menu", "菜单"), 26);
    RectTransform::Of(toggleLabel.GetNode()).Stretch();
    Toggle& toggle = toggleNode.AddComponent<Toggle>();
    toggle.targetGraphic = toggleImage;
    MainToggle& slide = toggleNode.AddComponent<MainToggle>();
    slide.Menu = RectTransform::Of(menu);
    toggle.onValueChanged.AddPersistentListener<MainToggle>(slide, &MainToggle::OnValueChanged);
    scene.MainMenu = toggle;

    // The bag and the mail in a column at the right edge, in the sky under the banner: every
    // building's name and lock sits lower, wherever the town is scrolled, and the open menu
    // slides along the bar below.
    Button& mail = ViewTemplates::MakeButton(engine, root, "MailButton", Language::Get("Main.Mail", "邮件"), {100, 80},
                                             {0, 0});
    // Replaces the position given to MakeButton. Anchor and pivot are both the top right corner,
    // so the button covers 130 to 210 pixels below the top edge.
    RectTransform::Of(mail.GetNode()).Set({1, 1}, {1, 1}, {1, 1}, {100, 80}, {-16, -130});
    mail.onClick.AddPersistentListener<Main>(scene, &Main::ShowMail);
    Button& bag = ViewTemplates::MakeButton(engine, root, "BagButton", Language::Get("Main.Bag", "背包"), {100, 80},
                                            {0, 0});
    // Covers 220 to 300 below the top, 10 under the mail. The highest lock badges start at 570 -
    // 10 - 32 = 528, which leaves room at any scroll position.
    RectTransform::Of(bag.GetNode()).Set({1, 1}, {1, 1}, {1, 1}, {100, 80}, {-16, -220});
    bag.onClick.AddPersistentListener<Main>(scene, &Main::ShowBag);
}

}  // namespace

void Main::BuildScene(Engine& engine) {
    // Lives until BuildScene returns and so spans the creation of every node, BuildMenu's
    // included; keep it ahead of the first CreateNode.
    Engine::SetupBatch batch(engine);
    Node& root = engine.CreateNode(SceneName);
    // Below the UI root's canvas, which carries the banner and the pop-up layers.
    root.AddComponent<Canvas>().sortingOrder = -10;
    Main& scene = root.AddComponent<Main>();
    scene.EnablePlayerInfoView = true;
    scene.BuildingSound = "SD_BUTTON";

    Node& view = engine.CreateNode("MainScrollView", &root);
    RectTransform::Of(view).Stretch();
    view.AddComponent<Image>().color = {0.47f, 0.70f, 0.92f, 1};
    view.AddComponent<Mask>();
    // Anchors are centred, so x = (1920 - 640) / 2 = 640 puts the picture's left edge at 640 - 960
    // = -320, the left edge of a 640 wide view.
    Node& town = engine.CreateNode("Town", &view);
    // Scrolled to its left end, the harbour, at first.
    RectTransform::Of(town).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, TownSize, {(TownSize.x - 640) / 2, 0});
    Image& picture = town.AddComponent<Image>();
    if (SpritePtr art = ResourceLoader::LoadSprite("MainTown"))
        picture.sprite(art);
    else
        picture.color = {0.40f, 0.62f, 0.36f, 1};
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.content = RectTransform::Of(town);
    // Sideways only, and clamped at the picture's ends: a 640 wide view has 1280 pixels of travel.
    scroll.vertical = false;
    scroll.movementType = ScrollRect::MovementType::Clamped;
    scene.MainScrollView = RectTransform::Of(view);

    // One row per building. A null handler marks a shop, whose ShowStore takes an argument and
    // does not fit the handler's type; a null field means that Main keeps no reference to the
    // building.
    struct Place {
        const char* name;
        const char* caption;
        float cx, cy, w, h;
        FunctionType function;
        bool hidden;
        void (Main::*handler)();
        Ref<RectTransform> Main::*field;
    };
    // The houses' centres are those the picture draws them at.
    const Place places[] = {
        {"Boat", "出航", 170, 690, 260, 260, FunctionType::ftNone, false, &Main::ShowMap, &Main::Boat},
        {"Pub", "酒馆", 480, 570, 230, 210, FunctionType::ftTreasure, false, &Main::ShowTreasure, &Main::Pub},
        {"HiddenStore", "地精商店", 720, 580, 230, 210, FunctionType::ftGnomeShop, true, nullptr, &Main::HiddenStore},
        {"Store", "商店", 960, 570, 230, 210, FunctionType::ftNormalShop, false, nullptr, nullptr},
        {"VanityStore", "神秘商店", 1200, 580, 230, 210, FunctionType::ftVacantShop, true, nullptr, &Main::VanityStore},
        {"Arena", "竞技场", 1460, 570, 230, 210, FunctionType::ftPvp, false, &Main::ShowArena, nullptr},
        {"Alchemist", "炼金", 620, 860, 230, 210, FunctionType::ftAlchemist, false, &Main::ShowAlchemist, nullptr},
        {"TownHall", "市政厅", 1000, 850, 230, 210, FunctionType::ftTownTask, false, &Main::ShowTownHall, nullptr},
        {"Expedition", "远征", 1400, 860, 230, 210, FunctionType::ftExpedition, false, &Main::ShowExpedition, nullptr},
        {"Altar", "祭坛", 1780, 700, 260, 260, FunctionType::ftAltar, false, &Main::ShowAltar, &Main::Altar},
    };
    for (const Place& p : places) {
        // InTown turns the picture's top-left pixels into an offset from its centre with y
        // upwards: the Boat's (170, 690) becomes (170 - 960, 568 - 690) = (-790, -122).
        Button& b = AddBuilding(engine, town, p.name, p.caption, InTown(p.cx, p.cy), {p.w, p.h}, p.function, p.hidden);
        if (p.handler) b.onClick.AddPersistentListener<Main>(scene, p.handler);
        if (p.field) scene.*p.field = RectTransform::Of(b.GetNode());
    }
    // The shops' buttons take their shop type.
    const Ref<Main> self(scene);
    // The names must match the rows above: one that is not found is skipped silently and its
    // button does nothing. The shop number is copied by an init-capture, as C++17 does not let a
    // lambda capture a structured binding by name.
    for (const auto& [name, shop] : {std::pair{"Store", 1}, {"HiddenStore", 2}, {"VanityStore", 5}})
        if (Node* node = town.Find(name))
            node->GetComponent<Button>()->onClick.AddListener([self, shop = shop] {
                // The listener holds a Ref and not a plain pointer, so a click that finds no Main
                // behind it does nothing.
                if (Main* main = self.Get()) main->ShowStore(shop);
            });

    // Built after the scroll view, so that the menu and the bag and mail buttons are drawn over
    // the town.
    BuildMenu(engine, root, scene);
}

// Hands the engine the builder without running it, and registers the level-up pop-up and the two
// countdown tooltips, which are later shown by name.
void Main::Register(Engine& engine) {
    engine.AddScene(SceneName, &Main::BuildScene);
    Resources& resources = Resources::Instance();
    LevelUpPopView::RegisterTemplate(resources);
    EnergyToolTip::RegisterTemplate(resources);
    BreadToolTip::RegisterTemplate(resources);
}
