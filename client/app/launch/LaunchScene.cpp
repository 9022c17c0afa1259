// The launch scene's objects at 640 x 1136: the UI root (once per run, kept across loads), the
// backdrop and title, the account buttons at the top, the server label, Start, and the loading
// panel with its captioned bar.
#include "client/app/launch/Launch.h"
#include "client/app/account/AccountViews.h"
#include "client/app/login/LoginPopView.h"
#include "client/app/login/NoticePopView.h"
#include "client/app/login/ServerListPopView.h"
#include "client/app/standins/StandIns.h"
#include "client/ui/banner/TopBannerView.h"
#include "client/ui/bars/ProgressBar.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/language/Language.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/sound/SoundSystem.h"
#include "client/ui/views/ViewTemplates.h"
#include "platform/media/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

using namespace Platform;

namespace {

// The UI root: a canvas with the pop-up and top-most layers, the view system, the input's event
// system, the sound system and the top banner.
void BuildRoot(Engine& engine, ChannelCode channel) {
    Node& root = engine.CreateNode("UIRoot");
    Canvas& canvas = root.AddComponent<Canvas>();
    // Later siblings draw over earlier ones, so the top-most layer has to be created after the
    // pop-up layer.
    Node& pop = engine.CreateNode("PopLayer", &root);
    RectTransform::Of(pop).Stretch();
    Node& top = engine.CreateNode("TopMostLayer", &root);
    RectTransform::Of(top).Stretch();
    ViewSystem& views = root.AddComponent<ViewSystem>();
    // The banner's build at the end is handed `views`, so the layers, canvas and channel are
    // filled in before it.
    views.PopLayer = RectTransform::Of(pop);
    views.TopMostLayer = RectTransform::Of(top);
    views.RootCanvas = canvas;
    views.Channel = channel;
    root.AddComponent<EventSystem>();
    SoundSystem::Build(engine, root);
    TopBannerView::Build(engine, views);
}

// Centred on the parent's centre, offset by `position`.
void Place(Node& node, Vec2 size, Vec2 position) {
    // Anchors and pivot are all at one half, so a position of {0, 0} puts the node in the middle
    // of its parent, and positive y goes up.
    RectTransform::Of(node).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
}

Button& CentredButton(Engine& engine, Node& parent, const std::string& name, const std::string& caption, Vec2 size,
                      Vec2 position) {
    Button& b = ViewTemplates::MakeButton(engine, parent, name, caption, size, position);
    // Sets the centre anchors whatever MakeButton chose, so that `position` means the same here as
    // in Place.
    Place(b.GetNode(), size, position);
    return b;
}

}  // namespace

void Launch::BuildScene(Engine& engine, ChannelCode channel) {
    // Lives to the end of the function, so the scene's fields assigned after its component is
    // added fall within the same batch.
    Engine::SetupBatch batch(engine);
    // A root from an earlier load is kept along with its channel, so `channel` matters just when
    // the root is first built.
    if (!ViewSystem::Current()) BuildRoot(engine, channel);

    Node& root = engine.CreateNode(SceneName);
    // Below the UI root's canvas, which carries the banner and the pop-up layers.
    root.AddComponent<Canvas>().sortingOrder = -10;
    Launch& scene = root.AddComponent<Launch>();
    // Shared by the button handlers below: a tap that arrives after the scene is gone finds null
    // and does nothing.
    const Ref<Launch> self(scene);

    Node& backdrop = engine.CreateNode("Backdrop", &root);
    RectTransform::Of(backdrop).Stretch();
    Image& background = backdrop.AddComponent<Image>();
    // The generated picture when the bundles have it; its night blue otherwise.
    if (Platform::SpritePtr art = ResourceLoader::LoadSprite("LaunchBackground"))
        background.sprite(art);
    else
        background.color = {0.10f, 0.12f, 0.24f, 1};
    Text& title = ViewTemplates::Label(engine, root, "Title", "Glimmark", 80);
    Place(title.GetNode(), {560, 120}, {0, 300});
    // Taken out of the hit test, so its 560 x 120 box cannot swallow a tap meant for something
    // beneath it.
    title.raycastTarget = false;

    // Near the top left corner: the right and left edges lie at -120 and -300 of a half width of
    // 320, the upper edge at 530 of a half height of 568. The caption stays empty until
    // SetLoginInfo writes it for the kind of account.
    Button& bind = CentredButton(engine, root, "BindPhoneButton", "", {180, 60}, {-210, 500});
    bind.onClick.AddListener([self] {
        if (Launch* l = self.Get()) l->UpdateAccount();
    });
    // Hidden until a login tells whether there is anything to upgrade or bind.
    bind.GetNode().SetActive(false);
    scene.BindPhoneButton = bind;
    Button& swap = CentredButton(engine, root, "SwitchButton", "", {180, 60}, {210, 500});
    swap.onClick.AddListener([self] {
        if (Launch* l = self.Get()) l->SwichAccount();
    });
    scene.SwitchButton = swap;

    Node& serverPanel = engine.CreateNode("ServerPanel", &root);
    Place(serverPanel, {400, 80}, {0, -220});
    Button& server = CentredButton(engine, serverPanel, "ServerButton", "", {400, 70}, {0, 0});
    server.onClick.AddListener([self] {
        if (Launch* l = self.Get()) l->ShowServerList();
    });
    // The button's own caption doubles as the server label that SetSelectedServer writes. The
    // `true` lets the search find it on an inactive node too.
    scene.DefaultServerName = server.GetNode().GetComponentInChildren<Text>(true);
    scene.ServerPanel = RectTransform::Of(serverPanel);

    // Offered at once when the login reply asks for the server choice.
    Node& startPanel = engine.CreateNode("StartPanel", &root);
    Place(startPanel, {400, 60}, {0, -150});
    Button& choose = CentredButton(engine, startPanel, "ChooseServer",
                                               Language::Get("Launch.ChooseServer", "选择服务器"), {240, 54}, {0, 0});
    choose.onClick.AddListener([self] {
        if (Launch* l = self.Get()) l->ShowServerList();
    });
    // Stays hidden unless the login reply has a showServer above 0.
    startPanel.SetActive(false);
    scene.StartPanel = RectTransform::Of(startPanel);

    Button& start = CentredButton(engine, root, "StartGameButton",
                                              Language::Get("Launch.StartGame", "开始游戏"), {300, 96}, {0, -360});
    start.onClick.AddListener([self] {
        if (Launch* l = self.Get()) l->StartGame();
    });
    // Start stays disabled until SetSelectedServer is given a server.
    start.interactable = false;
    // Kept as a rectangle, because StartGame and Unlock switch the whole node. SetSelectedServer
    // looks up the Button on it when it needs one.
    scene.StartGameButton = RectTransform::Of(start.GetNode());

    Node& loading = engine.CreateNode("LoadingPanel", &root);
    // Overlaps Start on purpose of space: the panel spans y -390 to -270 and the button -408 to
    // -312. StartGame and Unlock switch the two in opposite directions, so they are not shown
    // together.
    Place(loading, {520, 120}, {0, -330});
    Text& caption =
        ViewTemplates::Label(engine, loading, "Caption", Language::Get("Launch.Loading", "正在进入游戏……"), 28);
    Place(caption.GetNode(), {520, 40}, {0, 30});
    Node& barNode = engine.CreateNode("LoginProgressBar", &loading);
    Place(barNode, {480, 32}, {0, -25});
    barNode.AddComponent<Image>().color = {0.06f, 0.07f, 0.14f, 1};
    Node& track = engine.CreateNode("Track", &barNode);
    // Pinned to the bar's upper left corner with no size of its own; the ProgressBar below
    // receives it as its Track.
    RectTransform::Of(track).Set({0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0});
    Image& fill = track.AddComponent<Image>();
    fill.color = {0.95f, 0.72f, 0.25f, 1};
    ProgressBar& bar = barNode.AddComponent<ProgressBar>();
    bar.Track = fill;
    // Three units on each side leave 474 x 26 inside the 480 x 32 bar.
    bar.Margin = {3, 3, 3, 3};
    bar.Max(1);
    bar.Progress(0);
    scene.LoginProgressBar = bar;
    // Hidden until StartGame swaps it in for the buttons.
    loading.SetActive(false);
    scene.LoadingPanel = RectTransform::Of(loading);
}

void Launch::Register(Engine& engine, ChannelCode channel) {
    // The builder runs when the scene is loaded, after Register has returned, so the channel is
    // captured by value.
    engine.AddScene(SceneName, [channel](Engine& e) { BuildScene(e, channel); });
    StandIns::Register(engine);
    Resources& resources = Resources::Instance();
    // The launch scene opens these pop-ups by name through ShowView, so their templates are
    // registered up front together with the scene.
    LoginPopView::RegisterTemplate(resources);
    ServerListPopView::RegisterTemplate(resources);
    NoticePopView::RegisterTemplate(resources);
    AccountViews::RegisterTemplates(resources);
}
