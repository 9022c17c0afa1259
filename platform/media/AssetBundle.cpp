#include "platform/media/AssetBundle.h"

#include "platform/engine/EngineLog.h"
#include "platform/media/AudioClip.h"
#include "platform/media/PictureCodec.h"
#include "platform/media/SpriteSheet.h"

namespace Platform {

std::unique_ptr<AssetBundle> AssetBundle::Open(const std::string& path) {
    std::string error;
    auto file = BundleFile::Open(path, &error);
    if (!file) {
        EngineLog::Warning("Bundle '" + path + "' does not open: " + error);
        return nullptr;
    }
    return std::unique_ptr<AssetBundle>(new AssetBundle(std::move(*file), path));
}

std::unique_ptr<AssetBundle> AssetBundle::FromBytes(std::vector<uint8_t> bytes, std::string name) {
    std::string error;
    auto file = BundleFile::Parse(std::move(bytes), &error);
    if (!file) {
        EngineLog::Warning("Bundle '" + name + "' does not open: " + error);
        return nullptr;
    }
    return std::unique_ptr<AssetBundle>(new AssetBundle(std::move(*file), std::move(name)));
}

std::vector<std::string> AssetBundle::AllAssetNames() const {
    std::vector<std::string> names;
    for (const BundleEntry& e : file_.Entries()) names.push_back(e.name);
    return names;
}

const std::vector<std::shared_ptr<Asset>>& AssetBundle::LoadAssetWithSubAssets(const std::string& name) {
    static const std::vector<std::shared_ptr<Asset>> none;
    auto it = loaded_.find(name);
    if (it != loaded_.end()) return it->second;
    const BundleEntry* entry = file_.Find(name);
    if (!entry) return none;
    return loaded_.emplace(name, Decode(*entry)).first->second;
}

std::vector<std::shared_ptr<Asset>> AssetBundle::Decode(const BundleEntry& entry) const {
    std::vector<std::shared_ptr<Asset>> out;
    const std::string where = name_ + ":" + entry.name;
    switch (entry.kind) {
        case BundleEntryKind::Sprite:
            if (TexturePtr t = PictureCodec::Decode(file_.Payload(entry), where)) {
                t->SetName(entry.name);
                out.push_back(t);
                out.push_back(std::make_shared<Sprite>(entry.name, t));
            }
            break;
        case BundleEntryKind::Sheet: {
            std::vector<SheetRect> rects;
            std::span<const uint8_t> png;
            if (!file_.ReadSheet(entry, rects, png)) {
                EngineLog::Warning("Sheet '" + where + "' has a malformed rectangle table");
                break;
            }
            TexturePtr t = PictureCodec::Decode(png, where);
            if (!t) break;
            t->SetName(entry.name);
            std::vector<SpritePtr> sprites;
            for (const SheetRect& r : rects) {
                if (r.rect.xMax() > static_cast<float>(t->Width()) || r.rect.yMax() > static_cast<float>(t->Height())) {
                    EngineLog::Warning("Sheet '" + where + "': sprite '" + r.name + "' lies outside the picture");
                    continue;
                }
                sprites.push_back(std::make_shared<Sprite>(r.name, t, r.rect));
            }
            out.push_back(t);
            auto sheet = std::make_shared<SpriteSheet>(entry.name, t, sprites);
            for (const SpritePtr& s : sprites) out.push_back(s);
            out.push_back(sheet);
            break;
        }
        case BundleEntryKind::Text: {
            auto p = file_.Payload(entry);
            out.push_back(std::make_shared<TextAsset>(entry.name, std::string(p.begin(), p.end())));
            break;
        }
        case BundleEntryKind::Wav: {
            auto p = file_.Payload(entry);
            if (auto clip = AudioClip::FromWav(entry.name, std::vector<uint8_t>(p.begin(), p.end())))
                out.push_back(clip);
            break;
        }
    }
    return out;
}

}  // namespace Platform
