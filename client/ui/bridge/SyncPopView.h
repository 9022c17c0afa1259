#pragma once
// The handle of a view the data engine asked for. Any thread may call it: it sets IsClosed at
// once and queues the view work to the main thread, where the view lives. Always held by a
// shared pointer: the queued steps keep it alive until they ran.
#include <atomic>
#include <memory>
#include <string>

#include "client/ui/popview/PopView.h"
#include "model/account/IPopView.h"
#include "platform/engine/Ref.h"

class SyncPopView final : public Zentro::Glimmark::Model::IPopView,
                          public std::enable_shared_from_this<SyncPopView> {
public:
    // Main thread only: the view once shown, none before and after closing (or once destroyed).
    Platform::Ref<::PopView> PopView;
    std::atomic<bool> IsClosed{false};

    void Close() override;
    void SetConfirmText(const std::string& text) override;
    void SetCancelText(const std::string& text) override;
};
