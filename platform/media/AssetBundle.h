#pragma once
// An opened bundle whose entries become assets on first use: a sprite entry gives its texture and
// a sprite over it, a sheet its texture and its cut sprites, a text a text asset and a WAV a clip.
// An entry that does not decode gives nothing (the decoder logged why) and is not tried again.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/Asset.h"
#include "platform/media/BundleFile.h"

namespace Platform {

class AssetBundle {
public:
    // Null (with a log line) when the file is not a bundle.
    static std::unique_ptr<AssetBundle> Open(const std::string& path);
    static std::unique_ptr<AssetBundle> FromBytes(std::vector<uint8_t> bytes, std::string name);

    const std::string& Name() const { return name_; }
    bool Contains(std::string_view name) const { return file_.Find(name) != nullptr; }
    std::vector<std::string> AllAssetNames() const;

    // The entry's main asset first (the texture of a picture), then its sub-assets.
    const std::vector<std::shared_ptr<Asset>>& LoadAssetWithSubAssets(const std::string& name);
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& name) {
        for (const auto& a : LoadAssetWithSubAssets(name))
            if (auto t = std::dynamic_pointer_cast<T>(a)) return t;
        return nullptr;
    }
    // Forgets the decoded assets (those still held elsewhere live on).
    void Unload() { loaded_.clear(); }

private:
    AssetBundle(BundleFile file, std::string name) : file_(std::move(file)), name_(std::move(name)) {}
    std::vector<std::shared_ptr<Asset>> Decode(const BundleEntry& entry) const;

    BundleFile file_;
    std::string name_;
    std::map<std::string, std::vector<std::shared_ptr<Asset>>, std::less<>> loaded_;
};

}  // namespace Platform
