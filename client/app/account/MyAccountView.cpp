/*
 * Shows the player's account and leads to the rename, avatar, about, share and log-out actions.
 * OnFirstFrame fills the widgets from the user detail and keeps that detail in account_, then
 * subscribes to its changes, so a new name or avatar set elsewhere appears here without reopening
 * the view. Change events and share replies may come from other threads and reach the widgets only
 * through the UI queue. The subscription ends in OnDestroyed. RegisterTemplate builds the layout
 * and binds the buttons; the two mute toggles get their listeners at run time.
 */
#include "client/app/account/MyAccountView.h"

#include "client/app/account/AccountViews.h"
#include "client/app/login/LoginTemplates.h"
#include "client/app/push/ShareSystem.h"
#include "client/ui/core/ChannelHelper.h"
#include "client/ui/core/UIDispatcher.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/language/Language.h"
#include "client/ui/navigation/NavigationManager.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/sound/SoundSystem.h"
#include "client/ui/views/MessageBox.h"
#include "client/ui/views/ViewTemplates.h"
#include "dataengine/DataEngineExtentions.h"
#include "dataengine/DataManage.h"
#include "dataengine/HttpAccountData.h"
#include "model/core/Format.h"

using namespace Platform;
namespace Model = Zentro::Glimmark::Model;
namespace DataEngine = Zentro::Glimmark::DataEngine;

// After cloning, moves the refs from the template's widgets to the clone's own. A ref that
// RegisterTemplate sets but this list lacks would leave the clone changing the template.
void MyAccountView::RemapRefs(const CloneMap& m) {
    PopView::RemapRefs(m);
    m.Remap(Head);
    m.Remap(NickNameText);
    m.Remap(LevelText);
    m.Remap(ExpText);
    m.Remap(VIPText);
    m.Remap(TinyVIPText);
    m.Remap(ChangeHeadButton);
    m.Remap(ChangeNickNameButton);
    m.Remap(BGMToggle);
    m.Remap(SoundToggle);
    m.Remap(SupportPanel);
    m.Remap(ShareText);
    m.Remap(ShareWithRewardPanel);
    m.Remap(ShareWithRewardText);
    m.Remap(RateButton);
}

// The support panel holds the button to the about view, so hiding the panel takes that way in away
// as well.
void MyAccountView::OnCreate() {
    if (RectTransform* support = SupportPanel.Get()) support->GetNode().SetActive(!AccountViews::IsReviewVersion());
}

void MyAccountView::OnFirstFrame() {
    DataEngine::DataManage& data = DataEngine::DataManage::Current();
    // Kept for the life of the view: the change handler and ShowSharePanel read it later. It is
    // null without an account, and the texts then stay as the template made them.
    account_ = data.AccInfo() ? data.AccInfo()->UserInfo() : nullptr;
    ShowHead();
    if (account_) {
        const Model::UserDetail& user = *account_;
        if (Text* t = NickNameText.Get()) t->text(user.nickName());
        if (Text* t = LevelText.Get()) t->text(Model::Format(Language::Get("Main.Account.Level", "等级: {0}"), user.userLevel()));
        if (Text* t = ExpText.Get()) {
            // No upgrade entry for the level gives 0 as the second number instead of failing.
            const Model::Ptr<Model::UpgradeExp> level = DataEngine::DataEngineExtentions::GetUpgrade(user.userLevel());
            t->text(Model::Format(Language::Get("Main.Account.Exp", "经验: {0}/{1}"),
                                  DataEngine::DataEngineExtentions::GetCurrentLevelExp(user),
                                  level ? level->upUserLv() : 0));
        }
        // Both labels show the same level in two forms: at VIP 3 the tiny one reads "VIP 3" and
        // the other "3".
        for (Text* t : {VIPText.Get(), TinyVIPText.Get()}) {
            if (!t) continue;
            t->text(t == TinyVIPText.Get() ? Model::Format("VIP {0}", user.vip()) : std::to_string(user.vip()));
            // The visible part is the parent, which the template leaves off. It is only ever
            // switched on here, so at VIP 0 it stays hidden.
            if (user.vip() > 0 && t->GetNode().Parent()) t->GetNode().Parent()->SetActive(true);
        }
    }
    SoundSystem* sound = SoundSystem::Current();
    const Ref<MyAccountView> self(*this);
    if (Toggle* bgm = BGMToggle.Get()) {
        // On means muted. The state is set without notifying and before the listener is added, so
        // showing the current setting does not write it back. Without a sound system the toggle
        // starts off.
        bgm->SetIsOnWithoutNotify(sound && sound->IsMusicMute());
        // Looks the sound system up at each change instead of keeping the pointer, so the listener
        // holds nothing that could outlive its owner.
        bgm->onValueChanged.AddListener([](bool on) {
            if (SoundSystem* s = SoundSystem::Current()) s->IsMusicMute(on);
        });
    }
    if (Toggle* fx = SoundToggle.Get()) {
        fx->SetIsOnWithoutNotify(sound && sound->IsSoundMute());
        fx->onValueChanged.AddListener([](bool on) {
            if (SoundSystem* s = SoundSystem::Current()) s->IsSoundMute(on);
        });
    }
    // The subscription is held in accountChanged_, and the handler has only a Ref to the view, so
    // it does not keep the view alive.
    if (account_)
        accountChanged_ = {account_->PropertyChanged(), [self](const Model::ObjectBase& sender, const auto& e) {
                               // The detail may change on a reply's thread: only the queue touches the view.
                               if (MyAccountView* view = self.Get()) view->Account_PropertyChanged(sender, e);
                           }};
    ShowSharePanel();
    const ViewSystem* root = ViewSystem::Current();
    // Hidden only when the channel is known not to be a standard store; without a view system the
    // button stays.
    if (RectTransform* rate = RateButton.Get(); rate && root && !ChannelHelper::IsStandardStore(root->Channel))
        rate->GetNode().SetActive(false);
}

// Unsubscribes before the base class tears down, so a later account change no longer calls into
// this view.
void MyAccountView::OnDestroyed() {
    accountChanged_.Reset();
    PopView::OnDestroyed();
}

// Can run off the UI thread, so it does no more than pick the property and queue the work.
// Properties other than these two are ignored.
void MyAccountView::Account_PropertyChanged(const Model::ObjectBase&, const Model::ModelPropertyChangedEventArgs& e) {
    const Ref<MyAccountView> self(*this);
    if (e.PropertyName() == "nickName") {
        UIDispatcher::Queue([self, name = e.NewValue()] {
            MyAccountView* view = self.Get();
            if (!view || view->IsBeingDestroyed()) return;
            // Reads the name from the account when the queue gets here, so after two quick renames
            // both steps show the latest one.
            if (Text* t = view->NickNameText.Get(); t && view->account_) t->text(view->account_->nickName());
        });
    } else if (e.PropertyName() == "gameHeader") {
        UIDispatcher::Queue([self] {
            if (MyAccountView* view = self.Get(); view && !view->IsBeingDestroyed()) view->ShowHead();
        });
    }
}

// When no picture can be loaded, the one shown before stays.
void MyAccountView::ShowHead() {
    if (Image* head = Head.Get())
        if (SpritePtr picture = ResourceLoader::LoadHead(DataEngine::DataManage::Current().getCurrentHeader()))
            head->sprite(picture);
}

// Shows either the shared note or the reward offer, which sit in the same place. Without an
// account it counts as not yet shared. Called on the first frame and again after a successful
// share.
void MyAccountView::ShowSharePanel() {
    const bool shared = account_ && account_->isShared() > 0;
    if (RectTransform* done = ShareText.Get()) done->GetNode().SetActive(shared);
    if (RectTransform* panel = ShareWithRewardPanel.Get()) panel->GetNode().SetActive(!shared);
    const Model::GameConst* constants = DataEngine::DataManage::Current().GameConfig();
    if (Text* reward = ShareWithRewardText.Get(); reward && !shared)
        reward->text(Model::Format(Language::Get("Main.Account.ShareWithReward", "分享+{0}"),
                                   constants ? constants->ShareCrytal() : 0));
}

void MyAccountView::ShowAboutView() {
    if (ViewSystem* root = ViewSystem::Current()) root->ShowView("AboutView");
}
// The string is the Name that ChangeNamePopView registers its template under, after "PopView/";
// the two must stay the same. ChangeHead relies on the same match.
void MyAccountView::ChangeName() {
    if (ViewSystem* root = ViewSystem::Current()) root->ShowView("ChangeNamePopView");
}
void MyAccountView::ChangeHead() {
    if (ViewSystem* root = ViewSystem::Current()) root->ShowView("ChangeHeadPopView");
}

// Asks first; only OK leaves, and Cancel has no handler.
void MyAccountView::Exit() {
    ViewSystem* root = ViewSystem::Current();
    if (!root) return;
    const Ref<MyAccountView> self(*this);
    root->ShowMessageBox(
        Language::Get("Main.Account.ExitMessage", "确定注销并返回开始游戏界面吗？"), MessageBoxStyle::OKCancel,
        [self] {
            // Navigation comes first and does not depend on the view. It may itself close the
            // view, hence the check before Close.
            NavigationManager::Instance().Navigate("/Launch");
            if (MyAccountView* view = self.Get(); view && !view->IsClosing()) view->Close();
        },
        nullptr);
}

// Goes through three steps: the share system, then the ShareGame request once that reports back,
// then the UI queue once the request succeeds. If an earlier step does not call back, neither the
// toast nor the panel update happens.
void MyAccountView::Share() {
    ShareSystem* share = ShareSystem::Current();
    if (!share) return;
    const Model::GameConst* constants = DataEngine::DataManage::Current().GameConfig();
    const Ref<MyAccountView> self(*this);
    share->Share(Language::Get("Main.Account.ShareTitle", "Glimmark，能离线对战的三消战斗手游！"),
                 constants ? constants->ShareUrl() : "", [self] {
                     DataEngine::HttpAccountData().ShareGame(
                         [self](const Model::Ptr<Model::RespBase>&) {
                             UIDispatcher::Queue([self] {
                                 // The toast belongs to the view system, so it appears even if
                                 // this view was closed while the reply was on its way; only the
                                 // panel update needs the view.
                                 if (ViewSystem* root = ViewSystem::Current())
                                     root->Toast(Language::Get("Main.Account.ShareSuccess", "分享成功"));
                                 if (MyAccountView* view = self.Get(); view && !view->IsBeingDestroyed())
                                     view->ShowSharePanel();
                             });
                         },
                         nullptr);
                 });
}

// ---------------------------------------------------------------- template

namespace {

// Re-anchors the button to the top centre of its parent with the pivot in its middle, so y counts
// down from the parent's top edge. A 64-high button at y -525 covers 493 to 557 below the top.
Button& Action(Engine& engine, Node& parent, const std::string& name, const std::string& key,
               const std::string& caption, Vec2 size, Vec2 position) {
    Button& b = ViewTemplates::MakeButton(engine, parent, name, Language::Get(key, caption), size, position);
    RectTransform::Of(b.GetNode()).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, size, position);
    return b;
}

// Position is the middle of the box, while the text starts at its left edge. A 340-wide line at x
// 50 therefore begins 120 left of the parent's centre, just right of the avatar, which ends at
// 130.
Text& Line(Engine& engine, Node& parent, const std::string& name, int fontSize, Vec2 size, Vec2 position) {
    Text& t = ViewTemplates::Label(engine, parent, name, "", fontSize);
    t.alignment(TextAnchor::MiddleLeft);
    RectTransform::Of(t.GetNode()).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, size, position);
    return t;
}

// Builds a row with a check box on the left and a caption beside it. The check covers 8 to 48 of
// the 220 width and the stretched label 52 to 216, so they do not overlap.
Toggle& Switch(Engine& engine, Node& parent, const std::string& name, const std::string& key,
               const std::string& caption, Vec2 position) {
    Node& node = engine.CreateTemplate(name, &parent);
    RectTransform::Of(node).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {220, 56}, position);
    Image& back = node.AddComponent<Image>();
    back.color = {0.2f, 0.24f, 0.34f, 1};
    Node& mark = engine.CreateTemplate("Checkmark", &node);
    RectTransform::Of(mark).Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {40, 40}, {8, 0});
    Image& check = mark.AddComponent<Image>();
    check.color = {0.95f, 0.55f, 0.2f, 1};
    Text& label = ViewTemplates::Label(engine, node, "Label", Language::Get(key, caption), 22);
    RectTransform::Of(label.GetNode()).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {-56, 0}, {24, 0});
    Toggle& toggle = node.AddComponent<Toggle>();
    toggle.targetGraphic = back;
    // The toggle shows this graphic while it is on, so for both switches of this view a visible
    // check means muted.
    toggle.graphic = check;
    return toggle;
}

}  // namespace

// The view component is added before the widgets so that its refs can be filled as each one is
// made. Positions are measured from the top centre of the 560 by 900 panel.
void MyAccountView::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(std::string("PopView/") + Name, [](Engine& engine, Node& root) {
        ViewTemplates::Background(root, 0.6f);
        MyAccountView& view = root.AddComponent<MyAccountView>();
        view.ViewName = Name;
        view.UseShowAnimation = true;
        view.UseCloseAnimation = true;
        view.CloseByTouchBlank = true;
        Node& panel = ViewTemplates::Panel(engine, root, "Content", {560, 900});
        view.Content = RectTransform::Of(panel);
        LoginTemplates::Title(engine, panel, "Main.Account.Title", "我的账号", 50);

        // The avatar, a button over it.
        Node& headNode = engine.CreateTemplate("Head", &panel);
        RectTransform::Of(headNode).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {120, 120}, {-190, -265});
        Image& head = headNode.AddComponent<Image>();
        head.color = {0.8f, 0.8f, 0.85f, 1};
        view.Head = head;
        Button& changeHead = headNode.AddComponent<Button>();
        // The avatar image doubles as the button's graphic, so the picture itself takes the tap.
        changeHead.targetGraphic = head;
        changeHead.onClick.AddPersistentListener<MyAccountView>(view, &MyAccountView::ChangeHead);
        view.ChangeHeadButton = changeHead;

        view.NickNameText = Line(engine, panel, "NickNameText", 30, {240, 44}, {10, -225});
        Button& rename = Action(engine, panel, "ChangeNickNameButton", "Main.Account.Rename", "改名", {100, 48},
                                {200, -225});
        rename.onClick.AddPersistentListener<MyAccountView>(view, &MyAccountView::ChangeName);
        view.ChangeNickNameButton = rename;
        view.LevelText = Line(engine, panel, "LevelText", 22, {340, 34}, {50, -275});
        view.ExpText = Line(engine, panel, "ExpText", 22, {340, 34}, {50, -311});

        // VIP: each label under a parent shown only from VIP 1.
        Node& vip = engine.CreateTemplate("VIP", &panel);
        // Off until OnFirstFrame finds a VIP level above 0. The label inside is at y -20, the
        // middle of its 40-high parent; the tiny one uses -17 in 34 likewise.
        vip.SetActive(false);
        RectTransform::Of(vip).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {160, 40}, {-190, -355});
        view.VIPText = Line(engine, vip, "VIPText", 24, {160, 40}, {0, -20});
        Node& tinyVip = engine.CreateTemplate("TinyVIP", &panel);
        tinyVip.SetActive(false);
        RectTransform::Of(tinyVip).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {160, 34}, {50, -347});
        view.TinyVIPText = Line(engine, tinyVip, "TinyVIPText", 22, {160, 34}, {0, -17});

        view.BGMToggle = Switch(engine, panel, "BGMToggle", "Main.Account.MuteMusic", "关闭音乐", {-125, -425});
        view.SoundToggle = Switch(engine, panel, "SoundToggle", "Main.Account.MuteSound", "关闭音效", {125, -425});

        // Share, with its reward before the first share.
        Button& share = Action(engine, panel, "ShareButton", "Main.Account.Share", "分享游戏", {240, 64}, {-125, -525});
        share.onClick.AddPersistentListener<MyAccountView>(view, &MyAccountView::Share);
        Node& shared = engine.CreateTemplate("ShareText", &panel);
        RectTransform::Of(shared).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {240, 34}, {-125, -579});
        Text& sharedLabel = ViewTemplates::Label(engine, shared, "Label", "", 20);
        LoginTemplates::Keyed(sharedLabel, "Main.Account.Shared");
        sharedLabel.text(Language::Get("Main.Account.Shared", "已分享"));
        RectTransform::Of(sharedLabel.GetNode()).Stretch();
        view.ShareText = RectTransform::Of(shared);
        Node& reward = engine.CreateTemplate("ShareWithRewardPanel", &panel);
        // Same size and place as the shared note; ShowSharePanel keeps one of the two off.
        RectTransform::Of(reward).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {240, 34}, {-125, -579});
        Text& rewardText = ViewTemplates::Label(engine, reward, "ShareWithRewardText", "", 20);
        rewardText.color = {1, 0.85f, 0.3f, 1};
        RectTransform::Of(rewardText.GetNode()).Stretch();
        view.ShareWithRewardPanel = RectTransform::Of(reward);
        view.ShareWithRewardText = rewardText;

        Button& rate = Action(engine, panel, "RateButton", "Main.Account.Rate", "给我们评分", {240, 64}, {125, -525});
        rate.onClick.AddPersistentListener<MyAccountView>(view, &MyAccountView::Score);
        view.RateButton = RectTransform::Of(rate.GetNode());

        // The support panel: the about view with the redeem code.
        Node& support = engine.CreateTemplate("SupportPanel", &panel);
        RectTransform::Of(support).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {500, 70}, {0, -675});
        Button& about = Action(engine, support, "AboutButton", "Main.Account.About", "关于与兑换码", {300, 64}, {0, -35});
        // Moves the anchor from the top to the centre of the panel. In the 70-high panel that is
        // the same spot as y -35 from the top.
        RectTransform::Of(about.GetNode()).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 64}, {0, 0});
        about.onClick.AddPersistentListener<MyAccountView>(view, &MyAccountView::ShowAboutView);
        view.SupportPanel = RectTransform::Of(support);

        Button& exit = Action(engine, panel, "ExitButton", "Main.Account.Exit", "注销", {300, 64}, {0, -795});
        exit.onClick.AddPersistentListener<MyAccountView>(view, &MyAccountView::Exit);
    });
}
