#pragma once
// The launch scene, the client's root scene: waits for the account centre's address, logs the
// player in (a new guest on the first start, else by the cached account id), shows the notice and
// the selected server, offers switching account, upgrading a guest or binding a phone and another
// server, and on Start logs in to the game server while the bar fills, then opens "Main".
//
// Where it goes beyond a plain reading of its design, on purpose:
// - without a server of the recommended id the first one is selected; an empty list, or a reply
//   without servers, selects none and disables Start; a reply without an account counts as none;
// - every end of the game-server login unlocks the screen unless it succeeded: a failure that
//   offers no retry, a retry box that goes without one, and a completion with a missing or
//   unsuccessful reply (a box closed, a time-out); only a successful one navigates.
#include <string>

#include "client/app/login/ILaunchScene.h"
#include "client/ui/core/ChannelCode.h"
#include "client/ui/navigation/GameScene.h"
#include "model/account/LoginInfo.h"
#include "model/account/ServerInfo.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

class ProgressBar;

class Launch : public GameScene, public ILaunchScene {
    GLIM_COMPONENT(Launch)

public:
    static constexpr const char* SceneName = "Launch";
    static constexpr const char* Music = "BGM_LAUNCH";
    // The bar's animation to each reported share, in seconds.
    static constexpr float ProgressSeconds = 0.4f;

    // Set before the scene starts: once the start-up is done it logs no one in and opens this
    // address instead (the offline test battle).
    static inline std::string SkipLoginUri;

    Launch() { bgmName = Music; }

    Platform::Ref<Platform::Text> DefaultServerName;
    Platform::Ref<Platform::RectTransform> ServerPanel;
    Platform::Ref<Platform::RectTransform> LoadingPanel;
    Platform::Ref<Platform::RectTransform> StartGameButton;
    Platform::Ref<Platform::Button> SwitchButton;
    Platform::Ref<Platform::Button> BindPhoneButton;
    Platform::Ref<::ProgressBar> LoginProgressBar;
    Platform::Ref<Platform::RectTransform> StartPanel;

    void RemapRefs(const Platform::CloneMap& m) override;

    // The scene's root objects, as the engine's scene builder makes them; the UI root, of the
    // build's channel, only when there is none yet.
    static void BuildScene(Platform::Engine& engine, ChannelCode channel);
    // Adds the scene "Launch" and every scene and template it reaches.
    static void Register(Platform::Engine& engine, ChannelCode channel = ChannelCode::DEV);

    // --- ILaunchScene
    Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::LoginInfo> LoginInfo() const override { return loginInfo; }
    void HideBindButton() override;

    const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::ServerInfo>& SelectedServer() const {
        return selectedServer;
    }
    // True from Start until the game-server login failed.
    bool Locked() const { return locked_; }

    void SetLoginInfo(const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::LoginInfo>& info);
    void SetSelectedServer(const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::ServerInfo>& server);
    void ShowLoginPopView(int32_t mode);

    // --- bound to the buttons
    void UpdateAccount();
    void SwichAccount();
    void ShowServerList();
    void StartGame();

    Platform::Routine DoStartProcess();
    Platform::Routine DoShowLoginMessage();

protected:
    void OnStart() override;
    bool OnHandleEscape() override;

private:
    // Panels back from the progress bar to the buttons, controls interactive again.
    void Unlock();
    void SetInteractable(bool on);

    Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::LoginInfo> loginInfo;
    Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::ServerInfo> selectedServer;
    bool locked_ = false;
};
