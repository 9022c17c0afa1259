#pragma once
// The platform services the client calls, in one holder that the application (or a test's
// harness) fills. A service left null is skipped: its calls do nothing.
#include <string>

#include "platform/services/Services.h"

struct ClientServices {
    Platform::PushService* Push = nullptr;
    Platform::ShareService* Share = nullptr;
    Platform::PayService* Pay = nullptr;
    Platform::AppStore* Store = nullptr;
    Platform::Analytics* Analytics = nullptr;
    Platform::UrlOpener* Urls = nullptr;

    static ClientServices& Instance();
    void Reset() { *this = ClientServices{}; }

    // Opens an address outside the game; false when refused or there is no opener.
    bool OpenUrl(const std::string& url);
    // The analytics application key, a deployment setting (GLIM_ANALYTICS_KEY); empty when unset.
    static std::string AnalyticsKey();
};
