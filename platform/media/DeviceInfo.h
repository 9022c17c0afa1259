#pragma once
// What the application knows about its device and its folders: the platform, the bundle id, the
// version, the editor flag (always off here), the read-only folder of shipped files and the
// writable data folder. The folders are settable roots; by default they come from GLIM_READONLY_DIR
// and GLIM_DATA_DIR, else "./readonly" and "./data".
#include <string>
#include <vector>

namespace Platform {

enum class RuntimePlatform { Android, IPhone, Other };

class DeviceInfo {
public:
    static DeviceInfo& Instance();

    RuntimePlatform platform = RuntimePlatform::Other;
    std::string bundleIdentifier = "com.zentros.glimmark";
    std::string version = "1.0.0";
    std::string deviceModel = "desktop";
    std::string deviceUniqueIdentifier = "00000000-0000-0000-0000-000000000000";
    bool isEditor = false;

    std::string readOnlyPath;
    std::string dataPath;

    // Every "*.zrp" file under `root`: a folder's files in name order, then its sub-folders the
    // same way, depth first. Symbolic links, to files or folders, are never followed.
    static std::vector<std::string> ScanBundles(const std::string& root);

private:
    DeviceInfo();
};

}  // namespace Platform
