/*
 * Carries out what NavigationManager decides for a scene: Active shows or hides the scene with its
 * camera, and on activation points the root canvas at that camera and starts the music. Requests
 * to navigate or unload go back to the manager, and Escape is passed from the scene's own hook to
 * the top banner.
 */
#include "client/ui/navigation/GameScene.h"

#include "client/ui/core/ISoundSeam.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/language/Language.h"
#include "client/ui/navigation/NavigationManager.h"
#include "client/ui/navigation/TopBanner.h"
#include "client/ui/views/MessageBox.h"

void GameScene::OnFirstFrame() {
    NavigationManager::Instance().SetActiveScene(this);
    OnStart();
}

void GameScene::Active(bool isActivated) {
    if (isActivated == isActivated_) return;
    GetNode().SetActive(isActivated);
    if (Platform::Camera* camera = UICamera.Get()) camera->GetNode().SetActive(isActivated);
    if (isActivated) {
        if (ViewSystem* root = ViewSystem::Current()) {
            if (Platform::Canvas* canvas = root->RootCanvas.Get()) canvas->worldCamera = UICamera;
            root->IsPlayerInfoEnabled(EnablePlayerInfoView);
            if (ISoundSeam* sound = root->Sound()) sound->ChangeBGM(BGMName(), 1);
        }
    }
    // Set before the calls below, because an unload can call Active(false) again, which must then
    // return at the first line.
    isActivated_ = isActivated;
    OnActive(isActivated);
    // With true the manager only unloads and does not activate the scene beneath.
    if (!isActivated && AutoUnload) NavigationManager::Instance().UnloadScene(NodeName(), true);
}

void GameScene::Unload() { NavigationManager::Instance().UnloadScene(NodeName(), false); }

void GameScene::NavigateTo(const std::string& uri) { NavigationManager::Instance().Navigate(uri); }

const NamedResource* GameScene::GetResource(const std::string& path) const {
    CommonResources* common = GetNode().GetComponent<CommonResources>();
    return common ? common->GetResource(path) : nullptr;
}

bool GameScene::HandleEscape() {
    if (OnHandleEscape()) return true;
    ViewSystem* root = ViewSystem::Current();
    TopBanner* banner = root ? root->Banner() : nullptr;
    // False tells the caller that the key was not used.
    if (!banner || !banner->IsShown()) return false;
    if (banner->ShowsBack()) {
        banner->Back();
    } else {
        root->ShowMessageBox(
            Language::Get("Main.Message.ExitMessage", "是否退出游戏？"), MessageBoxStyle::YesNo,
            [] { NavigationManager::Instance().Quit(); }, nullptr);
    }
    return true;
}
