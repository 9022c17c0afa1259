#pragma once
// The shipped and downloaded bundles, opened once: the read-only folder holds "builtin.zrp" (the
// game's pictures, sheets, language texts and sounds by name) and "resources.zrp" (the built-in
// resources, registered into Resources under their entry names, such as "Resource/Button" or
// "Number"); every "*.zrp" under the data folder follows the shipped bundle in scan order. A file
// that does not open as a bundle is skipped with a log line; symbolic links are never followed.
#include <memory>
#include <string>
#include <vector>

#include "platform/media/AssetBundle.h"

namespace Platform {

class Resources;

class BundleLoader {
public:
    static constexpr const char* BuiltinFile = "builtin.zrp";
    static constexpr const char* ResourcesFile = "resources.zrp";

    static BundleLoader& Instance();

    // Opens the bundles of the two folders and registers the built-in resources; a second call
    // does nothing until UnloadAll.
    void LoadAll(const std::string& readOnlyDir, const std::string& dataDir, Resources& resources);
    // The same over DeviceInfo's folders into the shared registry.
    void LoadAll();
    bool IsLoaded() const { return loaded_; }

    // Null when the shipped bundle did not open.
    AssetBundle* Builtin() const { return builtin_; }
    // The shipped bundle first (when it opened), then the data folder's.
    const std::vector<std::unique_ptr<AssetBundle>>& Bundles() const { return bundles_; }

    // The entry of that name in the first bundle that has it, as a T (the first bundle decides:
    // null when its entry is not a T).
    template <class T>
    std::shared_ptr<T> Load(const std::string& name) {
        for (const auto& b : bundles_)
            if (b->Contains(name)) return b->LoadAsset<T>(name);
        return nullptr;
    }
    // That entry from every bundle that has it as a T, in bundle order.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadFromAll(const std::string& name) {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& b : bundles_)
            if (auto t = b->LoadAsset<T>(name)) out.push_back(std::move(t));
        return out;
    }

    // Closes every bundle; assets still held elsewhere live on, the registered resources stay.
    void UnloadAll();

private:
    std::vector<std::unique_ptr<AssetBundle>> bundles_;
    AssetBundle* builtin_ = nullptr;
    bool loaded_ = false;
};

}  // namespace Platform
