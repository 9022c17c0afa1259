/*
 * Opens the shipped and downloaded bundles once and keeps them in search order. The resources
 * bundle comes first: its assets go to the registry and the bundle itself is closed again. The
 * built-in bundle and those found in the data folder stay open in one list until UnloadAll. The
 * loaded flag is set before any file is opened, so a failed open is not retried before an unload.
 */
#include "platform/media/BundleLoader.h"

#include <filesystem>

#include "platform/engine/EngineLog.h"
#include "platform/media/DeviceInfo.h"
#include "platform/media/Resources.h"
#include "platform/media/SpriteSheet.h"

namespace Platform {
namespace fs = std::filesystem;

namespace {

// A shipped file is read only when it is a regular file itself, as the data folder's scan does.
std::unique_ptr<AssetBundle> OpenShipped(const fs::path& path) {
    std::error_code ec;
    // symlink_status looks at the path itself, so a link to a regular file counts as a link and is
    // refused below.
    const fs::file_status st = fs::symlink_status(path, ec);
    if (ec || !fs::is_regular_file(st)) {
        EngineLog::Warning("Bundle '" + path.string() + "' is missing or not a plain file");
        return nullptr;
    }
    return AssetBundle::Open(path.string());
}

// The entry's registered asset: a sheet as its sheet, a picture as its sprite, else what it gave.
std::shared_ptr<Asset> MainAsset(const std::vector<std::shared_ptr<Asset>>& assets) {
    std::shared_ptr<Asset> sprite;
    for (const auto& a : assets) {
        // A sheet wins wherever it stands, while a sprite only waits: {sprite, sheet} gives the
        // sheet, {other, sprite, sprite} the first sprite.
        if (std::dynamic_pointer_cast<SpriteSheet>(a)) return a;
        if (!sprite && std::dynamic_pointer_cast<Sprite>(a)) sprite = a;
    }
    if (sprite) return sprite;
    return assets.empty() ? nullptr : assets.front();
}

}  // namespace

BundleLoader& BundleLoader::Instance() {
    static BundleLoader loader;
    return loader;
}

void BundleLoader::LoadAll() {
    const DeviceInfo& device = DeviceInfo::Instance();
    LoadAll(device.readOnlyPath, device.dataPath, Resources::Instance());
}

void BundleLoader::LoadAll(const std::string& readOnlyDir, const std::string& dataDir, Resources& resources) {
    if (loaded_) return;
    loaded_ = true;
    if (auto shipped = OpenShipped(fs::path(readOnlyDir) / ResourcesFile)) {
        shipped->ForEachAsset([&](const std::string& name, const std::vector<std::shared_ptr<Asset>>& assets) {
            if (auto asset = MainAsset(assets)) resources.Add(name, asset);
        });
    }
    if (auto builtin = OpenShipped(fs::path(readOnlyDir) / BuiltinFile)) {
        // Taken before the move empties the local pointer; when the list grows only the
        // unique_ptrs move, so this address holds.
        builtin_ = builtin.get();
        bundles_.push_back(std::move(builtin));
    }
    for (const std::string& path : DeviceInfo::ScanBundles(dataDir))
        if (auto bundle = AssetBundle::Open(path)) bundles_.push_back(std::move(bundle));
}

void BundleLoader::UnloadAll() {
    bundles_.clear();
    builtin_ = nullptr;
    loaded_ = false;
}

}  // namespace Platform
