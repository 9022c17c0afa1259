/*
 * Adds each bridge only when none of its kind is live, and has the quit hook schedule
 * notifications through whichever push bridge exists at that moment.
 */
#include "client/app/push/AppBridges.h"

#include "client/app/purchase/Purchaser.h"
#include "client/app/push/PushSystem.h"
#include "client/app/push/ShareSystem.h"
#include "client/ui/core/UIHooks.h"
#include "client/ui/core/ViewSystem.h"
#include "platform/engine/Engine.h"

void AppBridges::Create(Platform::Engine& engine) {
    // Without a UI root the share bridge is skipped, while the other two still get their nodes.
    if (ViewSystem* root = ViewSystem::Current(); root && !ShareSystem::Current())
        root->RootNode().AddComponent<ShareSystem>();
    // Each takes care of its own single instance and keeps its node.
    if (!PushSystem::Current()) engine.CreateNode("PushSystem").AddComponent<PushSystem>();
    if (!Purchaser::Current()) engine.CreateNode("Purchaser").AddComponent<Purchaser>();
}

void AppBridges::InstallHooks() {
    UIHooks::Instance().BeforeQuit = [] {
        if (PushSystem* push = PushSystem::Current()) push->RegisterNotifications();
    };
}
