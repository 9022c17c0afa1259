#pragma once
// Base of every scene root. Its class name is the scene's name. On its first frame it registers
// with the navigation manager, which activates it; it plays its music, takes the Escape key that
// no pop view took, and unloads itself when asked.
#include <string>

#include "client/ui/navigation/NavigationRoot.h"
#include "client/ui/popview/IEscapeHandler.h"
#include "client/ui/resources/CommonResources.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Camera.h"

class GameScene : public NavigationRoot, public IEscapeHandler {
public:
    bool AutoUnload = false;
    Platform::Ref<Platform::Camera> UICamera;
    bool EnablePlayerInfoView = false;
    std::string bgmName;

    void RemapRefs(const Platform::CloneMap& m) override { m.Remap(UICamera); }

    bool IsActivated() const { return isActivated_; }
    void Active(bool isActivated);
    void Unload();
    void NoticeUnload() { OnUnload(); }
    void NavigateTo(const std::string& uri);

    // The scene's resource of that name; none without CommonResources or such an entry. As T, an
    // entry of another type throws std::bad_cast.
    const NamedResource* GetResource(const std::string& path) const;
    template <class T>
    auto GetResource(const std::string& path) const {
        CommonResources* common = GetNode().GetComponent<CommonResources>();
        using Result = decltype(common->GetResource<T>(path));
        return common ? common->GetResource<T>(path) : Result{};
    }

    // --- in slot order
    void Navigate(const std::string&) override {}
    bool HandleEscape() override;
    virtual std::string BGMName() const { return bgmName; }
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnActive(bool /*isActivated*/) {}
    virtual void OnUnload() {}
    virtual bool OnHandleEscape() { return false; }

protected:
    void OnCreate() override { OnAwake(); }
    void OnFirstFrame() override;

private:
    bool isActivated_ = false;
};
