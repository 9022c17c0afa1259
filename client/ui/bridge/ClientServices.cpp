/*
 * Keeps one process-wide set of service pointers, opens addresses through it and reads the
 * analytics key from the environment.
 */
#include "client/ui/bridge/ClientServices.h"

#include <cstdlib>

#include "platform/engine/EngineLog.h"

ClientServices& ClientServices::Instance() {
    static ClientServices services;
    return services;
}

bool ClientServices::OpenUrl(const std::string& url) {
    if (!Urls) return false;
    if (Urls->Open(url)) return true;
    Platform::EngineLog::Warning("Address refused: " + url);
    return false;
}

std::string ClientServices::AnalyticsKey() {
    const char* key = std::getenv("GLIM_ANALYTICS_KEY");
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    return key ? key : "";
}
