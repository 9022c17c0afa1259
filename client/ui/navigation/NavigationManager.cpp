/*
 * Routes a URI to a pop view, to the active scene or to a scene change, and keeps the list of
 * scenes, of which the last one alive counts as active. A scene change runs in stages: Navigate
 * raises the curtain and stores the rest of the URI, ChangeScene loads or picks the scene once the
 * curtain has collapsed, and SetActiveScene, called by a new scene on its first frame, activates
 * it, hands over the stored URI and opens the curtain. Unloading uses the same curtain.
 */
#include "client/ui/navigation/NavigationManager.h"

#include <algorithm>
#include <utility>

#include "client/ui/core/UIHooks.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/navigation/GameScene.h"
#include "client/ui/navigation/NavigationUri.h"
#include "client/ui/pool/PoolManager.h"
#include "client/ui/views/LoadingView.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"

using namespace Platform;

namespace {

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Folds the letters A to Z only; other bytes must match exactly.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// A text shorter than the suffix is no match; the size test also keeps the subtraction from
// wrapping round.
bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

NavigationManager& NavigationManager::Instance() {
    if (!instance_) instance_ = std::make_unique<NavigationManager>();
    return *instance_;
}

void NavigationManager::Reset() { instance_.reset(); }

void NavigationManager::Compact() {
    // Scenes can die without telling the manager. Code that reads through the references calls
    // this first.
    std::erase_if(scenes_, [](const Ref<GameScene>& s) { return !s.Alive(); });
}

GameScene* NavigationManager::ActiveScene() const {
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it)
        if (it->Alive()) return it->Get();
    return nullptr;
}

size_t NavigationManager::SceneCount() const {
    return static_cast<size_t>(std::count_if(scenes_.begin(), scenes_.end(), [](auto& s) { return s.Alive(); }));
}

LoadingView* NavigationManager::GetLoadingView() const {
    LoadingView* view = loadingView_.Get();
    // A curtain that is closed or being destroyed counts as none, so a new scene change may begin.
    return view && !view->IsBeingDestroyed() && !view->isClosed() ? view : nullptr;
}

LoadingView* NavigationManager::OpenCurtain() {
    ViewSystem* root = ViewSystem::Current();
    if (!root) return nullptr;
    auto* view = dynamic_cast<LoadingView*>(root->ShowView(LoadingView::Name, root->TopMostLayer));
    loadingView_ = view;
    if (view) {
        const Ref<LoadingView> ref(view);
        view->Closed().Subscribe([this, ref] {
            // The late closing of an old curtain must not wipe the reference to a newer one.
            if (loadingView_ == ref) loadingView_ = {};
        });
    }
    return view;
}

void NavigationManager::Navigate(const std::string& uri) {
    std::string first;
    const std::string rest = NavigationUri::RemoveFirstFragment(uri, first);
    // The first fragment decides the route. A pop view gets the rest of the URI only if it
    // implements INavigation; otherwise it is just shown.
    if (EndsWith(first, "PopView")) {
        ViewSystem* root = ViewSystem::Current();
        PopView* view = root ? root->ShowView(first, {}) : nullptr;
        if (auto* target = dynamic_cast<INavigation*>(view)) target->Navigate(rest);
        return;
    }
    GameScene* active = ActiveScene();
    if (active && EqualsIgnoreCase(first, active->NodeName())) {
        active->Navigate(rest);
        return;
    }
    if (GetLoadingView()) {
        EngineLog::Warning("A scene change to " + uri + " was asked while the curtain is up; it is ignored");
        return;
    }
    LoadingView* curtain = OpenCurtain();
    if (!curtain) {
        EngineLog::Warning("No curtain for the scene change to " + uri);
        return;
    }
    // Waits here until SetActiveScene, since the target scene may not exist yet.
    targetUri_ = rest;
    curtain->Collapsed().Subscribe([this, first] { ChangeScene(first); });
}

void NavigationManager::ChangeScene(const std::string& first) {
    if (ViewSystem* root = ViewSystem::Current()) root->CloseAll(true);
    Engine* engine = Engine::Current();
    // "Launch" in any case is the root scene, loaded singly and afresh.
    if (EqualsIgnoreCase(first, LAUNCH)) {
        // The old scenes leave the list without Active(false) or NoticeUnload, and the new root
        // scene finds no active one to switch off.
        scenes_.clear();
        if (engine && engine->LoadScene(LAUNCH, LoadSceneMode::Single)) return;
    } else {
        Compact();
        for (const Ref<GameScene>& s : scenes_)
            if (s->NodeName() == first) {
                SetActiveScene(s.Get());
                return;
            }
        if (engine && engine->LoadScene(first, LoadSceneMode::Additive)) return;
    }
    // A scene the engine does not know: nothing navigates, and the curtain opens again.
    EngineLog::Warning("Navigation to the unknown scene " + first + " is dropped");
    // Left in place, the rest of the dropped URI would go to whichever scene is activated next.
    targetUri_.clear();
    if (LoadingView* curtain = GetLoadingView()) curtain->ExpandAndClose();
}

void NavigationManager::SetActiveScene(GameScene* scene) {
    if (!scene || scene->IsActivated()) return;
    Compact();
    GameScene* active = ActiveScene();
    // An AutoUnload scene starts its own unload in here, so the list is compacted again and the
    // top scene looked up afresh.
    if (active && active != scene) active->Active(false);
    Compact();
    if (std::find(scenes_.begin(), scenes_.end(), Ref<GameScene>(scene)) == scenes_.end()) scenes_.push_back(scene);
    GameScene* top = ActiveScene();
    if (!top) return;
    top->Active(true);
    if (!targetUri_.empty()) {
        // Taken out before the call, so that a further activation during Navigate does not deliver
        // the same URI twice.
        const std::string uri = std::move(targetUri_);
        targetUri_.clear();
        top->Navigate(uri);
    }
    // Comes last, so the scene is already active and has navigated when the curtain opens.
    if (LoadingView* curtain = GetLoadingView()) curtain->ExpandAndClose();
}

void NavigationManager::UnloadScene(const std::string& name, bool unloadOnly) {
    // A scene deactivated by its own unload asks again: it is on its way already.
    if (name == unloading_) return;
    // Under a curtain that is already up the unload runs at once, and opening it is left to
    // whoever raised it. Otherwise this call raises one, unloads when it has collapsed and opens
    // it again itself.
    if (GetLoadingView()) {
        InternalUnload(name, unloadOnly);
        return;
    }
    LoadingView* curtain = OpenCurtain();
    if (!curtain) {
        InternalUnload(name, unloadOnly);
        return;
    }
    const Ref<LoadingView> ref(curtain);
    curtain->Collapsed().Subscribe([this, name, unloadOnly, ref] {
        InternalUnload(name, unloadOnly);
        UIDispatcher::Queue(
            [ref] {
                // The opening is queued, so the view may be gone by the time it runs.
                if (LoadingView* v = ref.Get(); v && !v->IsBeingDestroyed()) v->ExpandAndClose();
            },
            false);
    });
}

void NavigationManager::InternalUnload(const std::string& name, bool unloadOnly) {
    Compact();
    auto it =
        std::find_if(scenes_.begin(), scenes_.end(), [&](const Ref<GameScene>& s) { return s->NodeName() == name; });
    if (it != scenes_.end()) {
        GameScene* scene = it->Get();
        // Out of the list before the callbacks, so ActiveScene no longer returns it while it shuts
        // down.
        scenes_.erase(it);
        // While the name stands here, an AutoUnload scene's request from Active(false) returns at
        // once. The outer name is restored afterwards because unloads can nest.
        const std::string outer = std::exchange(unloading_, name);
        scene->Active(false);
        scene->NoticeUnload();
        unloading_ = outer;
    }
    // Asked even for a name that was not in the list.
    if (Engine* engine = Engine::Current()) engine->UnloadScene(name);
    // A plain unload brings back the scene beneath; with unloadOnly the choice of the next scene
    // stays with the caller.
    if (!unloadOnly)
        if (GameScene* top = ActiveScene()) top->Active(true);
    // Runs after the scene has been told to go, when its pooled instances may have fallen out of
    // use.
    PoolManager::Pool().DestroyUnusedInstances();
}

void NavigationManager::Quit() {
    // The hook is optional and runs before the engine is asked to quit.
    if (auto& before = UIHooks::Instance().BeforeQuit) before();
    if (Engine* engine = Engine::Current()) engine->RequestQuit();
}
