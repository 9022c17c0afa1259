#include "client/app/startup/RetryOutcome.h"

#include "client/app/startup/RunWhenDestroyed.h"
#include "client/ui/bridge/SyncPopView.h"
#include "client/ui/core/UIDispatcher.h"
#include "client/ui/views/MessageBox.h"
#include "model/account/RespBase.h"

namespace Model = Zentro::Glimmark::Model;

void RetryOutcome::Watch(const Model::Ptr<Model::RespBase>& reply, std::function<void()> ended) {
    // Without a UI root no box shows, and nothing queued would run.
    if (!reply || !reply->IsCanRetry() || !UIDispatcher::Current()) {
        ended();
        return;
    }
    const bool toPlace = reply->errorPath() && !reply->errorPath()->errPath().empty();
    // Queued after the road's own step that shows the box.
    UIDispatcher::Queue([handle = reply->failView(), toPlace, ended = std::move(ended)] {
        auto* shown = dynamic_cast<SyncPopView*>(handle.get());
        auto* box = shown ? dynamic_cast<MessageBox*>(shown->PopView.Get()) : nullptr;
        if (!box || box->IsClosing()) {
            ended();
            return;
        }
        auto retried = std::make_shared<bool>(false);
        if (Platform::Button* confirm = box->ConfirmButton.Get(); confirm && !toPlace)
            confirm->onClick.AddListener([retried] { *retried = true; });
        // A closed box goes at the end of its frame, after every listener of the click that closed it.
        RunWhenDestroyed::Add(box->GetNode(), [retried, ended] {
            if (!*retried) ended();
        });
    });
}
