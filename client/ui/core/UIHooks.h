#pragma once
// The calls from the UI framework up into the application shell, which fills them at start-up.
// The framework never links the shell; an unset hook skips its step.
#include <functional>

#include "client/ui/core/ChannelCode.h"

struct UIHooks {
    // Start-up of the UI root: the data loader's set-up and the story manager.
    std::function<void(ChannelCode)> SetupDataLoader;
    std::function<void()> CreateStoryManager;
    // The heartbeat: a silent refresh of the player's detail.
    std::function<void()> RefreshUserDetail;
    // Before the application quits: the local notifications.
    std::function<void()> BeforeQuit;

    static UIHooks& Instance();
    void Reset() { *this = UIHooks{}; }
};
