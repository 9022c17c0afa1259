#pragma once
// An opened bundle whose entries become assets on first use: a sprite entry gives its texture and
// a sprite over it, a sheet its texture and its cut sprites, a text a text asset and a WAV a clip.
// An entry that does not decode gives nothing (the decoder logged why) and is not tried again.
// What a bundle's decoded assets hold at once is bounded: a picture decodes to far more than its
// compressed bytes, so a small file of many large pictures would otherwise take any memory.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/media/Asset.h"
#include "platform/media/BundleFile.h"

namespace Platform {

class AssetBundle {
public:
    // The bytes one bundle's loaded assets may hold: texture pixels, a sheet's sprites, texts and
    // sounds. An entry that would pass it gives nothing, with a log line.
    static constexpr uint64_t MaxYieldBytes = 1ull << 30;

    // Null (with a log line) when the file is not a bundle.
    static std::unique_ptr<AssetBundle> Open(const std::string& path, uint64_t maxYieldBytes = MaxYieldBytes);
    static std::unique_ptr<AssetBundle> FromBytes(std::vector<uint8_t> bytes, std::string name,
                                                  uint64_t maxYieldBytes = MaxYieldBytes);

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
    // Each entry's assets with its name, in the bundle's order, skipping the later entries of a
    // repeated name (as a load by name does): walking every entry needs no lookup.
    void ForEachAsset(const std::function<void(const std::string& name,
                                               const std::vector<std::shared_ptr<Asset>>& assets)>& visit);
    // Forgets the decoded assets (those still held elsewhere live on).
    void Unload();

private:
    AssetBundle(BundleFile file, std::string name, uint64_t maxYieldBytes);
    const std::vector<std::shared_ptr<Asset>>& Load(size_t index);
    std::vector<std::shared_ptr<Asset>> Decode(const BundleEntry& entry);
    // Whether `bytes` more fit the yield; logs the refusal when not.
    bool Take(const BundleEntry& entry, uint64_t bytes);

    BundleFile file_;
    std::string name_;
    uint64_t maxYield_;
    uint64_t yielded_ = 0;
    // By entry index (a name finds its first entry), sized once when the bundle opens, so the
    // lists handed out stay where they are while more entries load.
    std::vector<std::optional<std::vector<std::shared_ptr<Asset>>>> loaded_;
};

}  // namespace Platform
