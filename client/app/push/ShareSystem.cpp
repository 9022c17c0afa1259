/*
 * Passes a share to the platform service and keeps one completion until the report comes back.
 * Share and ShareImage both store the completion before anything is sent, so it is in place when
 * Send's lambda hands the report to OnShareCallBack. Success runs the completion, or shows a toast
 * when the caller gave none.
 */
#include "client/app/push/ShareSystem.h"

#include "client/ui/bridge/ClientServices.h"
#include "client/ui/core/UIDispatcher.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/language/Language.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/media/DeviceInfo.h"

ShareSystem* ShareSystem::Current() {
    ViewSystem* root = ViewSystem::Current();
    return root ? root->RootNode().GetComponent<ShareSystem>() : nullptr;
}

void ShareSystem::Share(const std::string& title, const std::string& url, std::function<void()> done) {
    callback = std::move(done);
    if (Platform::DeviceInfo::Instance().isEditor) {
        // A desktop development run has no share sheet: the share counts as done.
        if (callback) UIDispatcher::Queue(callback);
        return;
    }
    Send(IconFile, title, url);
}

void ShareSystem::ShareImage(const std::string& imageFile, std::function<void()> done) {
    callback = std::move(done);
    Send(imageFile, "", "");
}

void ShareSystem::Send(const std::string& image, const std::string& title, const std::string& url) {
    Platform::ShareService* share = ClientServices::Instance().Share;
    if (!share) return;
    // The report may come after this component is gone, so the lambda holds a Ref and checks it
    // instead of capturing `this`.
    const Platform::Ref<ShareSystem> self(*this);
    share->Share(image, title, url, [self](const std::string& code) {
        if (ShareSystem* s = self.Get()) s->OnShareCallBack(code);
    });
}

void ShareSystem::OnShareCallBack(const std::string& code) {
    // Emptied before the completion runs: a completion that starts another share stores a new
    // callback, and clearing afterwards would lose it.
    std::function<void()> done = std::move(callback);
    callback = nullptr;
    if (code != SharedCode) return;
    if (done) {
        done();
    } else if (ViewSystem* root = ViewSystem::Current()) {
        root->Toast(Language::Get("Main.Account.ShareSuccess", "分享成功"));
    }
}
