#pragma once
// The share bridge on the UI root: shares a title and a link with the application icon, or a
// picture, and runs the caller's completion once the platform reports the share done ("200").
// Any other report runs nothing: no reward for a share that never happened.
#include <functional>
#include <string>

#include "platform/engine/Component.h"

class ShareSystem : public Platform::Component {
    GLIM_COMPONENT(ShareSystem)

public:
    static constexpr const char* SharedCode = "200";
    // The picture that goes with a shared link, in the data folder.
    static constexpr const char* IconFile = "AppIcon.png";

    // The one on the UI root (ViewSystem::RootNode), or none.
    static ShareSystem* Current();

    // `callback` runs after a successful share; a second share before the report replaces it.
    void Share(const std::string& title, const std::string& url, std::function<void()> callback);
    void ShareImage(const std::string& imageFile, std::function<void()> callback);
    // The platform's report of the share in progress.
    void OnShareCallBack(const std::string& code);

private:
    void Send(const std::string& image, const std::string& title, const std::string& url);

    std::function<void()> callback;
};
