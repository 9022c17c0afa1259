/*
 * Takes the player from start-up to the main scene. The start routine logs in by the cached id or
 * as a new guest, and an accepted reply goes to SetLoginInfo, which picks a server and refreshes
 * the buttons. The account and server pop-ups feed their results into the same setters when they
 * close. StartGame then locks the screen and signs in to the selected server; success navigates
 * on, while a failed reply or an abandoned retry goes to Unlock. Callbacks hold the scene by a Ref
 * and test it on use, because it may be gone when they run.
 */
#include "client/app/launch/Launch.h"

#include "client/app/guide/GuideManager.h"
#include "client/app/login/LoginPopView.h"
#include "client/app/login/NoticePopView.h"
#include "client/app/login/ServerListPopView.h"
#include "client/app/main/Main.h"
#include "client/app/purchase/Purchaser.h"
#include "client/app/push/PushSystem.h"
#include "client/app/startup/DataManagerLoader.h"
#include "client/app/startup/RetryOutcome.h"
#include "client/ui/banner/TopBannerView.h"
#include "client/ui/bars/ProgressBar.h"
#include "client/ui/core/ChannelHelper.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/language/Language.h"
#include "client/ui/navigation/NavigationManager.h"
#include "client/ui/views/ConnectingPopView.h"
#include "client/ui/views/MessageBox.h"
#include "dataengine/DataManage.h"
#include "dataengine/HttpGameCenter.h"
#include "model/core/Format.h"
#include "platform/ui/CanvasGroup.h"

namespace DataEngine = Zentro::Glimmark::DataEngine;
namespace Model = Zentro::Glimmark::Model;
using DataEngine::DataManage;

namespace {

// Opens a yes/no box; `yes` runs on yes, nothing on no.
void Ask(const std::string& key, const std::string& defaultText, std::function<void()> yes) {
    // Without a current view system the question is dropped and `yes` never runs.
    if (ViewSystem* root = ViewSystem::Current())
        root->ShowMessageBox(Language::Get(key, defaultText), MessageBoxStyle::YesNo, std::move(yes), nullptr);
}

// A list holding nothing but null entries still passes, so SetLoginInfo tests each entry again.
bool HasServers(const Model::Ptr<Model::LoginInfo>& info) { return info && info->servers() && !info->servers()->empty(); }

}  // namespace

// After a clone the Ref fields still point into the source tree until they are remapped here. A
// new Ref field needs its line too, or the clone would drive the original's controls.
void Launch::RemapRefs(const Platform::CloneMap& m) {
    GameScene::RemapRefs(m);
    m.Remap(DefaultServerName);
    m.Remap(ServerPanel);
    m.Remap(LoadingPanel);
    m.Remap(StartGameButton);
    m.Remap(SwitchButton);
    m.Remap(BindPhoneButton);
    m.Remap(LoginProgressBar);
    m.Remap(StartPanel);
}

void Launch::OnStart() { StartRoutine(DoStartProcess()); }

// Ends in one of four ways: the skip address is opened, a guest is created, the login pop-up is
// shown, or the cached account is logged in.
Platform::Routine Launch::DoStartProcess() {
    while (!DataManagerLoader::Instance().UrlLoaded()) co_await Platform::NextFrame{};
    // Tested after the wait, so even the skipped login starts with the address loaded.
    if (!SkipLoginUri.empty()) {
        NavigateTo(SkipLoginUri);
        co_return;
    }
    // Level-up banners are held back from here until StartGame's success handler clears the flag.
    // The flag is static, so it does not go away with the scene.
    TopBannerView::IgnoreLevelup = true;
    DataManage& data = DataManage::Current();
    const std::string gcid = data.GetCusomValue<std::string>(CachedGcidKey, true);
    const Platform::Ref<Launch> self(this);
    if (gcid.empty()) {
        DataEngine::HttpGameCenter().doFastLogin([self](const Model::Ptr<DataEngine::HttpGameCenter::LoginReply>& r) {
            const Model::Ptr<Model::LoginInfo> info = r ? r->obj() : nullptr;
            // A failed login ends quietly and leaves loginInfo empty. ShowServerList then opens
            // the login pop-up instead of the list.
            if (!info || !info->gameUser()) return;
            // Stored in the handler itself: the device's account is known before the next frame.
            RememberAccount(info->gameUser()->gcid(), true);
            UIDispatcher::Queue([self, info] {
                if (Launch* launch = self.Get()) launch->SetLoginInfo(info);
            });
        });
        co_return;
    }
    // The answer has three states. Just a definite "no" leads to the login pop-up; an empty
    // optional means the validity is not known, and the login by id goes ahead.
    const std::optional<bool> valid = data.IsAccountValid();
    if (valid.has_value() && !*valid) {
        ShowLoginPopView(LoginPopView::CloseMode);
        co_return;
    }
    DataEngine::HttpGameCenter().doLoginByGcid(gcid, [self](const Model::Ptr<DataEngine::HttpGameCenter::LoginReply>& r) {
        const Model::Ptr<Model::LoginInfo> info = r ? r->obj() : nullptr;
        if (!info || !info->gameUser()) return;
        UIDispatcher::Queue([self, info] {
            Launch* launch = self.Get();
            if (!launch) return;
            launch->SetLoginInfo(info);
            Platform::Text* bindCaption = MessageBox::Caption(launch->BindPhoneButton.Get());
            if (bindCaption && IsGuest()) bindCaption->text(Language::Get("Account.Bind.UpdateAccount", "升级账号"));
            // A value of 0 or less leaves the extra server button hidden.
            if (info->showServer() > 0 && launch->StartPanel) launch->StartPanel->GetNode().SetActive(true);
            // Must follow SetLoginInfo, since the routine reads loginInfo as its first step.
            launch->StartRoutine(launch->DoShowLoginMessage());
        });
    });
}

Platform::Routine Launch::DoShowLoginMessage() {
    // Kept in a local because the routine pauses at the notice, and another login may replace the
    // member in the meantime.
    const Model::Ptr<Model::LoginInfo> info = loginInfo;
    if (info && !info->notify().empty()) {
        if (ViewSystem* root = ViewSystem::Current()) {
            if (auto* notice = dynamic_cast<NoticePopView*>(root->ShowView(NoticePopView::Name))) {
                notice->Setup(info->notify());
                // The questions below wait for the notice to close, so the two do not lie over
                // each other.
                co_await notice->WaitForClose();
            }
        }
    }
    const Platform::Ref<Launch> self(this);
    // At most one question is asked: a guest is offered the upgrade, a VIP without a phone number
    // the binding, and anyone else nothing.
    if (IsGuest()) {
        Ask("Account.Login.TouristUpdate",
            "您当前使用的是游客账号，容易遗失且不方便记忆。建议进行账号升级，升级后可以保留现有进度并且可以在其他设备上登录。是否立即升级？",
            [self] {
                if (Launch* launch = self.Get()) launch->ShowLoginPopView(LoginPopView::RegisterMode);
            });
    } else if (info && info->gameUser() && info->gameUser()->isVip() && info->gameUser()->phone().empty()) {
        Ask("Account.Login.VIPBind", "您当前是VIP拥有更高的账号价值，建议绑定手机，提高账号安全性。是否立即绑定？", [self] {
            if (Launch* launch = self.Get()) launch->ShowLoginPopView(LoginPopView::BindMode);
        });
    }
}

// Called for the start routine's replies and when the login pop-up closes. A rejected reply leaves
// the former login, server and buttons untouched.
void Launch::SetLoginInfo(const Model::Ptr<Model::LoginInfo>& info) {
    // A reply without an account is no login.
    if (!info || !info->gameUser()) return;
    loginInfo = info;
    Model::Ptr<Model::ServerInfo> chosen;
    if (HasServers(info)) {
        // With servers 3, 5 and 8, a recommended id of 5 selects 5. A recommended id of 9 matches
        // none, and the second loop takes 3, the first entry that is not null.
        for (const Model::Ptr<Model::ServerInfo>& s : *info->servers())
            if (s && s->tid() == info->recommendServerId()) {
                chosen = s;
                break;
            }
        if (!chosen)
            for (const Model::Ptr<Model::ServerInfo>& s : *info->servers())
                if (s) {
                    chosen = s;
                    break;
                }
    }
    // Also called with null, so that a server of the former account does not stay selected.
    SetSelectedServer(chosen);
    if (Platform::Button* bind = BindPhoneButton.Get()) {
        // Shown first, because an earlier account with a phone number may have left the button
        // hidden. It is hidden again below if this account has one as well.
        bind->GetNode().SetActive(true);
        Platform::Text* caption = MessageBox::Caption(bind);
        if (IsGuest()) {
            if (caption) caption->text(Language::Get("Account.Bind.UpdateAccount", "升级账号"));
        } else {
            if (caption) caption->text(Language::Get("Account.Bind.Label", "绑定手机"));
            if (!info->gameUser()->phone().empty()) bind->GetNode().SetActive(false);
        }
    }
    if (Platform::Text* caption = MessageBox::Caption(SwitchButton.Get()))
        caption->text(Language::Get("Account.Switch.Label", "切换账号"));
}

void Launch::SetSelectedServer(const Model::Ptr<Model::ServerInfo>& server) {
    selectedServer = server;
    // With the default text, index 12 and name "Oak" give "12区 Oak". No server gives an empty
    // label.
    if (Platform::Text* label = DefaultServerName.Get())
        label->text(server ? Model::Format(Language::Get("Account.Server.Label", "{0}区 {1}"), server->serverIndex(),
                                           server->serverName())
                           : std::string());
    // Without a server there is nothing to start.
    if (Platform::RectTransform* start = StartGameButton.Get())
        if (auto* button = start->GetNode().GetComponent<Platform::Button>()) button->interactable = server != nullptr;
}

// Lasts until the next SetLoginInfo, which shows the button again unless the account is a full one
// with a phone number.
void Launch::HideBindButton() {
    if (Platform::Button* bind = BindPhoneButton.Get()) bind->GetNode().SetActive(false);
}

void Launch::ShowLoginPopView(int32_t mode) {
    ViewSystem* root = ViewSystem::Current();
    auto* view = root ? dynamic_cast<LoginPopView*>(root->ShowView(LoginPopView::Name)) : nullptr;
    if (!view) return;
    view->SetupMode(mode);
    const Platform::Ref<Launch> self(this);
    const Platform::Ref<LoginPopView> popView(view);
    // The result is read when the pop-up closes. If it was closed without a login, LoginInfo() is
    // null and the current account stays.
    view->Closed().Subscribe([self, popView] {
        Launch* launch = self.Get();
        LoginPopView* v = popView.Get();
        if (launch && v && v->LoginInfo()) launch->SetLoginInfo(v->LoginInfo());
    });
}

// The same button serves both kinds of account: a guest registers, a full account binds a phone.
void Launch::UpdateAccount() { ShowLoginPopView(IsGuest() ? LoginPopView::RegisterMode : LoginPopView::BindMode); }

// A guest is warned first, and the login pop-up opens only on yes. A full account goes straight to
// it.
void Launch::SwichAccount() {
    if (!IsGuest()) {
        ShowLoginPopView(LoginPopView::CloseMode);
        return;
    }
    const Platform::Ref<Launch> self(this);
    Ask("Account.Switch.TouristWarning",
        "您当前使用的是游客账号，建议先升级再切换账号，否则此账号的进度会丢失。您仍然要切换账号吗？", [self] {
            if (Launch* launch = self.Get()) launch->ShowLoginPopView(LoginPopView::CloseMode);
        });
}

void Launch::ShowServerList() {
    if (!loginInfo) {
        ShowLoginPopView(LoginPopView::CloseMode);
        return;
    }
    ViewSystem* root = ViewSystem::Current();
    auto* view = root ? dynamic_cast<ServerListPopView*>(root->ShowView(ServerListPopView::Name)) : nullptr;
    if (!view) return;
    view->Load(loginInfo->servers(), loginInfo->recommendServerId(), loginInfo->userDatas());
    const Platform::Ref<Launch> self(this);
    const Platform::Ref<ServerListPopView> list(view);
    // Closing the list without a choice keeps the server selected before.
    view->Closed().Subscribe([self, list] {
        Launch* launch = self.Get();
        ServerListPopView* v = list.Get();
        if (launch && v && v->SelectedServer()) launch->SetSelectedServer(v->SelectedServer());
    });
}

void Launch::StartGame() {
    if (!loginInfo) {
        ShowLoginPopView(LoginPopView::CloseMode);
        return;
    }
    // `locked_` turns away a second press while a login is running, which would otherwise start a
    // second chain.
    if (!selectedServer || locked_) return;
    locked_ = true;
    if (ServerPanel) ServerPanel->GetNode().SetActive(false);
    if (LoadingPanel) LoadingPanel->GetNode().SetActive(true);
    if (StartGameButton) StartGameButton->GetNode().SetActive(false);
    SetInteractable(false);
    // A static flag that outlives this scene, so both ways out have to clear it: the success
    // handler below and Unlock.
    ConnectingPopView::HideContent = true;
    if (ProgressBar* bar = LoginProgressBar.Get()) {
        // An earlier failed attempt leaves the bar at its last share, so it starts from zero
        // again.
        bar->Max(1);
        bar->Progress(0);
    }
    const Platform::Ref<Launch> self(this);
    // Three callbacks follow: the completion, the progress, and a failure that may still be
    // retried.
    DataManage::Current().LoginUserServer(
        loginInfo->gameUser(), selectedServer,
        [self](const Model::Ptr<Model::RespBase>& reply) {
            if (!reply || !reply->isSuccess()) {
                // The chain stopped without a retry to come (a box closed, a time-out).
                UIDispatcher::Queue([self] {
                    if (Launch* launch = self.Get()) launch->Unlock();
                });
                return;
            }
            // Success does not call Unlock: the screen stays locked while "Main" opens, so Start
            // cannot be pressed again. For that reason HideContent is cleared here by hand.
            UIDispatcher::Queue([] {
                if (PushSystem* push = PushSystem::Current()) push->RegisterPushToken();
                ConnectingPopView::HideContent = false;
                // The previous account's guide goes; the next read is this account's step.
                GuideManager::DisposeInstance();
                NavigationManager::Instance().Navigate(std::string("/") + Main::SceneName);
                TopBannerView::IgnoreLevelup = false;
            });
            // Purchases are initialised after a successful login, and just on channels that count
            // as a standard store.
            UIDispatcher::Queue([] {
                const ViewSystem* root = ViewSystem::Current();
                if (Purchaser* purchaser = Purchaser::Current();
                    purchaser && root && ChannelHelper::IsStandardStore(root->Channel))
                    purchaser->Initialize();
            });
        },
        [self](const void*, const DataEngine::ProcessChangedEventArgs& e) {
            // The share is copied out here because `e` is a reference that may not outlive the
            // call, while the queued work runs later.
            const float share = e.Percent();
            UIDispatcher::Queue([self, share] {
                Launch* launch = self.Get();
                if (ProgressBar* bar = launch ? launch->LoginProgressBar.Get() : nullptr)
                    bar->AnimateValueTo(share, ProgressSeconds);
            });
        },
        [self](const Model::Ptr<Model::RespBase>& reply) {
            // A retry goes on with the chain; a retry box that goes without one ends it unheard.
            RetryOutcome::Watch(reply, [self] {
                if (Launch* launch = self.Get()) launch->Unlock();
            });
        });
}

// Undoes StartGame's changes to the panels, so a panel switched there needs its counterpart here.
// More than one end of a login may arrive; after the first, `locked_` is false and the rest do
// nothing.
void Launch::Unlock() {
    if (!locked_) return;
    locked_ = false;
    if (ServerPanel) ServerPanel->GetNode().SetActive(true);
    if (LoadingPanel) LoadingPanel->GetNode().SetActive(false);
    if (StartGameButton) StartGameButton->GetNode().SetActive(true);
    SetInteractable(true);
    ConnectingPopView::HideContent = false;
}

void Launch::SetInteractable(bool on) {
    // The group is added on first use and found again afterwards. It governs the controls under
    // this node; the pop-up layers hang under the UI root, so a retry box can still be answered
    // while the scene is locked.
    Platform::CanvasGroup* group = GetNode().GetComponent<Platform::CanvasGroup>();
    if (!group) group = &GetNode().AddComponent<Platform::CanvasGroup>();
    group->interactable = on;
}

bool Launch::OnHandleEscape() {
    Ask("Main.Message.ExitMessage", "是否退出游戏？", [] { NavigationManager::Instance().Quit(); });
    // Reported as handled before the player has answered, because the box gives its answer later.
    return true;
}
