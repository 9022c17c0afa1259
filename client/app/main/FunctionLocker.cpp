/*
 * Shows or hides a control's lock by asking DataManage whether its function is open. The check
 * runs on the first frame, on later enabling and after a change of the player's level, which
 * arrives through a subscription and is queued to the main thread.
 */
#include "client/app/main/FunctionLocker.h"

#include "client/ui/core/UIDispatcher.h"
#include "dataengine/DataManage.h"
#include "model/account/UserDetail.h"
#include "platform/engine/Node.h"

using namespace Platform;
namespace Model = Zentro::Glimmark::Model;
namespace DataEngine = Zentro::Glimmark::DataEngine;

void FunctionLocker::Refresh() {
    const bool open = DataEngine::DataManage::Current().checkFunctionOpen(Function);
    if (Locker) Locker->GetNode().SetActive(!open);
    // This can switch off the locker's own node. The subscription lasts until destruction, so a
    // level change can still bring the node back.
    if (HiddenFunction) GetNode().SetActive(open);
}

void FunctionLocker::OnLevelChanged(const std::string& propertyName) {
    if (propertyName == "userLevel") Refresh();
}

void FunctionLocker::OnEnabled() {
    // The first refresh waits for the start, when the scene's settings are in place.
    if (started_) Refresh();
}

void FunctionLocker::OnFirstFrame() {
    // The copy constructor carries over neither this flag nor the subscription, so a clone goes
    // through its own start.
    started_ = true;
    Model::AccData* account = DataEngine::DataManage::Current().AccInfo();
    if (Model::Ptr<Model::UserDetail> player = account ? account->UserInfo() : nullptr) {
        subscription_ = {player->PropertyChanged(),
                         [self = Ref<FunctionLocker>(this)](const Model::ObjectBase&, const auto& e) {
                             // Other properties are dropped here, before anything is queued for
                             // them.
                             if (e.PropertyName() != "userLevel") return;
                             // The handle is resolved on the main thread only.
                             UIDispatcher::Queue([self, name = std::string(e.PropertyName())] {
                                 if (FunctionLocker* locker = self.Get(); locker && !locker->IsBeingDestroyed())
                                     locker->OnLevelChanged(name);
                             });
                         }};
    }
    Refresh();
}
