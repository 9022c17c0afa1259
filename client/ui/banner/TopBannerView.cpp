/*
 * Shows the player's level, name, currencies, energy and picture, and swaps its left part between
 * that head and a title with a back button. BindPlayer finds the player record, subscribes to its
 * changes and fills in everything once; after that each change passes through QueueRefresh to the
 * main thread, where Refresh updates the one field. Build makes the banner by cloning a template
 * that RegisterTemplate lays out in code, and stores it in the root's TopBanner, where Current
 * finds it for the panels that call SetupBackHandler and ShowHead.
 */
#include "client/ui/banner/TopBannerView.h"

#include <string_view>

#include "client/ui/core/ChannelHelper.h"
#include "client/ui/core/UIDispatcher.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/views/ViewTemplates.h"
#include "client/ui/widgets/NumberFormat.h"
#include "dataengine/DataManage.h"
#include "model/core/Format.h"
#include "model/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tweens.h"

using namespace Platform;
namespace Model = Zentro::Glimmark::Model;
namespace DataEngine = Zentro::Glimmark::DataEngine;

namespace {

// The tween ids as the tween manager keys them, made once: a kill by a literal would build one.
const TweenId& CoinTweenId() {
    static const TweenId id{std::string(TopBannerView::COIN_CHANGED)};
    return id;
}
const TweenId& CrystalTweenId() {
    static const TweenId id{std::string(TopBannerView::CRYSTAL_CHANGED)};
    return id;
}

// A text that is unset or gone is passed over, so the refresh methods need no checks of their own.
void SetText(const Ref<Text>& text, std::string value) {
    if (Text* t = text.Get()) t->text(std::move(value));
}

void SetActive(const Ref<RectTransform>& part, bool active) {
    if (RectTransform* rt = part.Get()) rt->GetNode().SetActive(active);
}

// A missing part counts as inactive.
bool IsActiveSelf(const Ref<RectTransform>& part) {
    const RectTransform* rt = part.Get();
    return rt && rt->GetNode().ActiveSelf();
}

}  // namespace

// Copies the references to the parts but not the bound player, its subscription or the level-up
// routine, so a clone starts unbound and BindPlayer does its full work there. The copied
// references still point at the source's parts until RemapRefs has run.
TopBannerView::TopBannerView(const TopBannerView& o)
    : Component(o),
      TopBanner(),
      LevelText(o.LevelText),
      PlayerName(o.PlayerName),
      CoinText(o.CoinText),
      CrystalText(o.CrystalText),
      EnergyText(o.EnergyText),
      Head(o.Head),
      NodeNameText(o.NodeNameText),
      BackButton(o.BackButton),
      HeadContainer(o.HeadContainer),
      BackContainer(o.BackContainer),
      CheckInButton(o.CheckInButton),
      PurchaseButton(o.PurchaseButton) {}

// Moves each part reference from the source's nodes to the clone's. A part added to the class has
// to be listed here and in the copy constructor, or a clone would lack it or go on using the
// template's.
void TopBannerView::RemapRefs(const CloneMap& m) {
    for (Ref<Text>* t : {&LevelText, &PlayerName, &CoinText, &CrystalText, &EnergyText, &NodeNameText}) m.Remap(*t);
    m.Remap(Head);
    m.Remap(BackButton);
    for (Ref<RectTransform>* rt : {&HeadContainer, &BackContainer, &CheckInButton, &PurchaseButton}) m.Remap(*rt);
}

// Null without a root, without a banner, while the banner is being destroyed, or when the root's
// TopBanner holds another type; callers have to check.
TopBannerView* TopBannerView::Current() {
    ViewSystem* root = ViewSystem::Current();
    Component* banner = root ? root->TopBanner.Get() : nullptr;
    return banner && !banner->IsBeingDestroyed() ? dynamic_cast<TopBannerView*>(banner) : nullptr;
}

TopBannerView& TopBannerView::Build(Engine& engine, ViewSystem& root) {
    Resources& resources = Resources::Instance();
    // The template is registered on the first build only; later builds clone the same prototype.
    if (!resources.Contains(Path)) RegisterTemplate(resources);
    TopBannerView* prototype = ResourceLoader::Load<TopBannerView>(Path);
    Node& node = engine.Instantiate(prototype->GetNode());
    node.SetName("TopBanner");
    // Through the rectangle, so that the parts keep their anchored places in the root's size.
    RectTransform::Of(node).SetParent(&root.GetNode(), false);
    // Under the pop-up and top-most layers, so views and toasts cover it.
    node.SetAsFirstSibling();
    TopBannerView& banner = *node.GetComponent<TopBannerView>();
    root.TopBanner = banner;
    // Follows the root's player info setting, so the banner may start out inactive.
    node.SetActive(root.IsPlayerInfoEnabled());
    return banner;
}

// ---------------------------------------------------------------- life

void TopBannerView::OnEnabled() {
    BindPlayer();
    HidePurchaseOnThirdStore();
}

// Asked again each frame because the record can appear long after the banner was enabled; once it
// is bound, the call ends at a pointer comparison.
void TopBannerView::OnFrame() { BindPlayer(); }

void TopBannerView::OnDestroyed() { subscription_.Reset(); }

void TopBannerView::BindPlayer() {
    // Before the first account load the account has no player record; the load sets it once and
    // later loads (an account switch too) copy into that same record.
    Model::AccData* account = DataEngine::DataManage::Current().AccInfo();
    // Without an account this falls back to player_ itself, so the test below returns and the
    // banner keeps what it shows.
    const Model::Ptr<Model::UserDetail>& current = account ? account->UserInfo() : player_;
    if (!current || current == player_) return;
    player_ = current;
    // Subscribed before the full refresh, so a change that lands between the two is queued rather
    // than missed.
    subscription_ = {
        player_->PropertyChanged(),
        [self = Ref<TopBannerView>(this)](const Model::ObjectBase&, const auto& e) { QueueRefresh(self, e); }};
    RefreshAll();
}

// ---------------------------------------------------------------- the player's values

void TopBannerView::QueueRefresh(const Ref<TopBannerView>& self, const Model::ModelPropertyChangedEventArgs& e) {
    // Properties not listed here are ignored. The energy and maxEnergy rows share a field because
    // one label shows both numbers.
    static constexpr std::pair<std::string_view, Field> kFields[] = {
        {"userLevel", Field::Level},   {"nickName", Field::Name}, {"coin", Field::Coin},
        {"crystal", Field::Crystal},   {"energy", Field::Energy}, {"maxEnergy", Field::Energy},
        {"gameHeader", Field::Header},
    };
    for (const auto& entry : kFields) {
        if (e.PropertyName() != entry.first) continue;
        // May run on a reply's thread: the handle is resolved on the main thread only.
        UIDispatcher::Queue([self, field = entry.second, oldValue = e.OldValue(), newValue = e.NewValue()] {
            if (TopBannerView* banner = self.Get(); banner && !banner->IsBeingDestroyed())
                banner->Refresh(field, oldValue, newValue);
        });
        return;
    }
}

// Level, name, energy and picture are read from current data when the queued call runs, so several
// queued changes may all show the newest value. Coin and crystal count between the old and new
// values carried by the event.
void TopBannerView::Refresh(Field field, const Model::Value& oldValue, const Model::Value& newValue) {
    if (!player_) return;
    switch (field) {
        case Field::Level:
            // A change from 4 to 5 writes LV.5 and announces it; a change from 0 to 5 only writes
            // the text.
            SetText(LevelText, Model::Format("LV.{0}", player_->userLevel()));
            // The first level after login comes from 0 and announces nothing.
            if (oldValue.As<int32_t>() > 0) ShowLevelUp();
            break;
        case Field::Name: SetText(PlayerName, player_->nickName()); break;
        case Field::Coin: {
            const int64_t from = oldValue.As<int64_t>();
            const int64_t to = newValue.As<int64_t>();
            Model::Log("Attempt coin: {0}", to);
            // A running count jumps to its end first, so the new one starts from a shown value.
            Tweens::Kill(CoinTweenId(), true);
            // The tween's callbacks hold this reference instead of the banner, and SetText does
            // nothing once the text is gone.
            const Ref<Text> text = CoinText;
            // From 1000 to 1500 the label counts up for half a second; the completion callback
            // then writes 1500 itself, also when the next change cuts the count short.
            Tweens::To<int64_t>([from] { return from; }, [text](int64_t v) { SetText(text, NumberFormat::N0(v)); }, to,
                                0.5)
                .SetId(COIN_CHANGED)
                .SetTarget(*this)
                .OnComplete([text, to] { SetText(text, NumberFormat::N0(to)); });
            break;
        }
        case Field::Crystal: {
            const int32_t from = oldValue.As<int32_t>();
            // Unlike the coin count, a running one is dropped where it stands. The new count still
            // starts from its event's old value: if 50 to 80 is cut at 65, a change from 80 to 100
            // starts at 80.
            Tweens::Kill(CrystalTweenId(), false);
            const Ref<Text> text = CrystalText;
            Tweens::To<int32_t>([from] { return from; },
                                [text](int32_t v) { SetText(text, NumberFormat::N0(static_cast<int64_t>(v))); },
                                newValue.As<int32_t>(), 0.5)
                .SetId(CRYSTAL_CHANGED)
                .SetTarget(*this);
            break;
        }
        case Field::Energy: RefreshEnergy(); break;
        case Field::Header: RefreshHead(); break;
    }
}

void TopBannerView::RefreshAll() {
    if (!player_) return;
    SetText(LevelText, Model::Format("LV.{0}", player_->userLevel()));
    SetText(PlayerName, player_->nickName());
    SetText(CoinText, NumberFormat::N0(player_->coin()));
    SetText(CrystalText, NumberFormat::N0(static_cast<int64_t>(player_->crystal())));
    RefreshEnergy();
    RefreshHead();
}

void TopBannerView::RefreshEnergy() {
    // Energy 30 of 120 reads 30/120.
    if (player_) SetText(EnergyText, Model::Format("{0}/{1}", player_->energy(), player_->maxEnergy()));
}

void TopBannerView::RefreshHead() {
    Image* head = Head.Get();
    if (!head || !player_) return;
    // When no picture is found, the image keeps the sprite and alpha it has.
    if (SpritePtr picture = ResourceLoader::LoadHead(DataEngine::DataManage::Current().getCurrentHeader())) {
        head->sprite(std::move(picture));
        // The template gives the image alpha 0, so the first picture found also makes it visible.
        head->color.a = 1;
    }
}

// Runs at each enabling and only ever hides the button. It needs a root on a third-store channel
// and a system record with versionState 2; when one of these is missing, the button stays as it
// is.
void TopBannerView::HidePurchaseOnThirdStore() {
    ViewSystem* root = ViewSystem::Current();
    if (!root || !ChannelHelper::IsThirdStore(root->Channel)) return;
    const Model::Ptr<Model::SystemUrl>& system = DataEngine::DataManage::Current().systemUrl();
    if (system && system->versionState() == 2) SetActive(PurchaseButton, false);
}

// ---------------------------------------------------------------- head and back

void TopBannerView::SetupBackHandler(const std::string& title, std::function<void()> back) {
    SetText(NodeNameText, title);
    // When one panel takes over from another, the back group is already up and only the title and
    // action change.
    if (!IsActiveSelf(BackContainer)) {
        SetActive(HeadContainer, false);
        SetActive(BackContainer, true);
    }
    if (Button* button = BackButton.Get()) {
        // Listeners add up, so without this one press would also run the actions of the panels
        // before.
        button->onClick.RemoveAllListeners();
        // An empty function leaves the button with no action.
        if (back) button->onClick.AddListener(std::move(back));
    }
}

// Undoes SetupBackHandler: the groups swap back and the last panel's action is dropped, so it
// cannot run from a banner that shows the head.
void TopBannerView::ShowHead() {
    SetActive(BackContainer, false);
    SetActive(HeadContainer, true);
    if (Button* button = BackButton.Get()) button->onClick.RemoveAllListeners();
}

bool TopBannerView::IsShown() const { return GetNode().ActiveInHierarchy(); }

bool TopBannerView::ShowsBack() const { return IsActiveSelf(BackContainer); }

// Runs the same listeners as a press on the button, and does nothing while the head is shown.
void TopBannerView::Back() {
    if (!ShowsBack()) return;
    if (Button* button = BackButton.Get()) button->onClick.Invoke();
}

// ---------------------------------------------------------------- level-ups

void TopBannerView::ShowLevelUp() {
    // The routine counts as running for as long as it waits, which is what folds several level-ups
    // into one pop-up.
    if (IgnoreLevelup || levelupRoutine_.IsRunning()) return;
    ViewSystem* root = ViewSystem::Current();
    if (!root) return;
    // Hosted on the root, so a banner hidden meanwhile still announces; several level-ups while
    // it waits give one pop-up.
    levelupRoutine_ = root->StartRoutine([]() -> Routine {
        // The lambda captures nothing, because its closure is destroyed before the coroutine
        // resumes and captures would go with it. The root is looked up anew at each check; if it
        // is gone, the wait ends and no view is shown.
        co_await WaitUntil{[] {
            ViewSystem* r = ViewSystem::Current();
            return !r || !r->PreventPopLevelUp();
        }};
        if (ViewSystem* r = ViewSystem::Current()) r->ShowView("LevelUpPopView");
    }());
}

void TopBannerView::ShowVIPLevelUp() {
    // Opens its view at once, with neither the wait nor the running check of ShowLevelUp.
    if (IgnoreLevelup) return;
    if (ViewSystem* root = ViewSystem::Current()) root->ShowView("VIPLevelUpPopView");
}

// ---------------------------------------------------------------- template

namespace {

// Places a part by its anchor on the banner's left edge at its vertical middle: `top` rows sit
// above the middle, the others below it.
void Place(Node& node, Vec2 size, float x, bool top) {
    // The pivot is the edge facing the middle, so parts of different heights line up along it: a
    // 34 high part in the top row covers 4 to 38 above the middle, and one in the lower row 4 to
    // 38 below.
    RectTransform::Of(node).Set({0, 0.5f}, {0, 0.5f}, {0, top ? 0.f : 1.f}, size, {x, top ? 4.f : -4.f});
}

Text& Caption(Engine& engine, Node& parent, const std::string& name, int fontSize, Vec2 size, float x, bool top) {
    Text& text = ViewTemplates::Label(engine, parent, name, "", fontSize);
    text.alignment(TextAnchor::MiddleLeft);
    // Lets a long name or number run past its box instead of wrapping.
    text.horizontalOverflow(HorizontalWrapMode::Overflow);
    Place(text.GetNode(), size, x, top);
    return text;
}

// A currency: a coloured badge with its first character, and its value beside it.
Text& Stat(Engine& engine, Node& parent, const std::string& name, const std::string& glyph, Color color, float x,
           bool top) {
    Node& icon = engine.CreateTemplate(name + "Icon", &parent);
    Place(icon, {34, 34}, x, top);
    Image& badge = icon.AddComponent<Image>();
    badge.color = color;
    // The badge is decoration, so it does not catch pointer events.
    badge.raycastTarget = false;
    Text& letter = ViewTemplates::Label(engine, icon, "Glyph", glyph, 20);
    RectTransform::Of(letter.GetNode()).Stretch();
    // The 34 wide badge and a gap of 6 make the 40: the coin badge at 256 ends at 290, and its
    // value spans 296 to 420, short of the crystal badge at 430.
    return Caption(engine, parent, name + "Text", 24, {124, 34}, x + 40, top);
}

}  // namespace

// The builder fills the part references with the prototype's own nodes; cloning in Build then
// relies on RemapRefs to move them.
void TopBannerView::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(Path, [](Engine& engine, Node& root) {
        // Stretched along the parent's top edge: full width, 110 high.
        RectTransform::Of(root).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 110}, {0, 0});
        Image& background = root.AddComponent<Image>();
        background.color = {0.10f, 0.12f, 0.22f, 0.94f};
        TopBannerView& banner = root.AddComponent<TopBannerView>();

        Node& head = engine.CreateTemplate("HeadContainer", &root);
        // The head and back groups take the same 250 wide strip at the left, of which the
        // switching methods show one at a time; the currencies start to its right at 256.
        RectTransform::Of(head).Set({0, 0}, {0, 1}, {0, 0.5f}, {250, 0}, {0, 0});
        banner.HeadContainer = RectTransform::Of(head);
        Node& picture = engine.CreateTemplate("Head", &head);
        RectTransform::Of(picture).Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {84, 84}, {12, 0});
        Image& headImage = picture.AddComponent<Image>();
        // Unseen until the player's picture is there.
        headImage.color = {1, 1, 1, 0};
        headImage.preserveAspect = true;
        banner.Head = headImage;
        // The picture spans 12 to 96, so captions at 106 with width 140 end at 246, inside the
        // group.
        banner.PlayerName = Caption(engine, head, "PlayerName", 24, {140, 36}, 106, true);
        Text& level = Caption(engine, head, "LevelText", 22, {140, 32}, 106, false);
        level.color = {1.f, 0.85f, 0.3f, 1};
        banner.LevelText = level;

        Node& back = engine.CreateTemplate("BackContainer", &root);
        RectTransform::Of(back).Set({0, 0}, {0, 1}, {0, 0.5f}, {250, 0}, {0, 0});
        // A new banner starts with its head group; SetupBackHandler tests this flag to see whether
        // it must swap.
        back.SetActive(false);
        banner.BackContainer = RectTransform::Of(back);
        Button& backButton = ViewTemplates::MakeButton(engine, back, "BackButton", "返回", {96, 60}, {0, 0});
        // Replaces the placement given to MakeButton: the button now spans 12 to 108, and the
        // title beside it 118 to 248.
        RectTransform::Of(backButton.GetNode()).Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {96, 60}, {12, 0});
        banner.BackButton = backButton;
        Text& title = ViewTemplates::Label(engine, back, "NodeNameText", "", 26);
        title.alignment(TextAnchor::MiddleLeft);
        RectTransform::Of(title.GetNode()).Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {130, 60}, {118, 0});
        banner.NodeNameText = title;

        banner.CoinText = Stat(engine, root, "Coin", "金", {0.85f, 0.65f, 0.1f, 1}, 256, true);
        banner.CrystalText = Stat(engine, root, "Crystal", "钻", {0.3f, 0.6f, 0.95f, 1}, 430, true);
        // Shares its x with the coins but sits in the lower row, as the check-in button does
        // beneath the crystals.
        banner.EnergyText = Stat(engine, root, "Energy", "体", {0.3f, 0.75f, 0.35f, 1}, 256, false);

        Button& checkIn = ViewTemplates::MakeButton(engine, root, "CheckInButton", "签到", {100, 40}, {0, 0});
        Place(checkIn.GetNode(), {100, 40}, 430, false);
        banner.CheckInButton = RectTransform::Of(checkIn.GetNode());
        Button& purchase = ViewTemplates::MakeButton(engine, root, "PurchaseButton", "+", {44, 44}, {0, 0});
        // Anchored to the right edge, so it keeps its margin of 14 at any banner width; with the
        // pivot at the bottom it covers 4 to 48 above the middle.
        RectTransform::Of(purchase.GetNode()).Set({1, 0.5f}, {1, 0.5f}, {1, 0}, {44, 44}, {-14, 4});
        banner.PurchaseButton = RectTransform::Of(purchase.GetNode());
    });
}
