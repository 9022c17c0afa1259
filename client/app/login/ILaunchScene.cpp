/*
 * Gives the login views access to the active launch scene and its reply, and keeps the device's
 * account identity. Active looks the scene up at each call, so its answer changes with navigation.
 * RememberAccount writes the id and the guest flag that IsGuest reads back.
 */
#include "client/app/login/ILaunchScene.h"

#include "client/ui/navigation/GameScene.h"
#include "client/ui/navigation/NavigationManager.h"
#include "dataengine/DataManage.h"

namespace DataEngine = Zentro::Glimmark::DataEngine;
namespace Model = Zentro::Glimmark::Model;

ILaunchScene* ILaunchScene::Active() {
    return dynamic_cast<ILaunchScene*>(NavigationManager::Instance().ActiveScene());
}

Model::Ptr<Model::GameUser> ILaunchScene::LoggedInUser() {
    ILaunchScene* scene = Active();
    const Model::Ptr<Model::LoginInfo> info = scene ? scene->LoginInfo() : nullptr;
    return info ? info->gameUser() : nullptr;
}

bool ILaunchScene::IsGuest() {
    return DataEngine::DataManage::Current().GetCusomValue<bool>(AnonymousPlayerKey, true);
}

// The flag describes the id, so the two are stored together; changing one alone would mislabel the
// account.
void ILaunchScene::RememberAccount(const std::string& gcid, bool guest) {
    DataEngine::DataManage& data = DataEngine::DataManage::Current();
    data.SetCustomValue(CachedGcidKey, Model::JsonData(gcid), true);
    data.SetCustomValue(AnonymousPlayerKey, Model::JsonData(guest), true);
}
