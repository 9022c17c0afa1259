/*
 * Turns the entries of an opened bundle into assets on demand and keeps them by entry index. A
 * load by name and a walk over the whole bundle both end in Load, which calls Decode once for an
 * entry and remembers the result, even an empty one. Decode first has Take charge the expected
 * bytes against the bundle's cap, and only then lets the codecs allocate. The running total in
 * yielded_ must match what loaded_ holds, so Load gives back the charge of an entry that yields
 * nothing and Unload resets both together.
 */
#include "platform/media/AssetBundle.h"

#include "platform/engine/EngineLog.h"
#include "platform/media/AudioClip.h"
#include "platform/media/PictureCodec.h"
#include "platform/media/SpriteSheet.h"

namespace Platform {

std::unique_ptr<AssetBundle> AssetBundle::Open(const std::string& path, uint64_t maxYieldBytes) {
    std::string error;
    auto file = BundleFile::Open(path, &error);
    if (!file) {
        EngineLog::Warning("Bundle '" + path + "' does not open: " + error);
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<AssetBundle>(new AssetBundle(std::move(*file), path, maxYieldBytes));
}

std::unique_ptr<AssetBundle> AssetBundle::FromBytes(std::vector<uint8_t> bytes, std::string name,
                                                    uint64_t maxYieldBytes) {
    std::string error;
    auto file = BundleFile::Parse(std::move(bytes), &error);
    if (!file) {
        EngineLog::Warning("Bundle '" + name + "' does not open: " + error);
        return nullptr;
    }
    return std::unique_ptr<AssetBundle>(new AssetBundle(std::move(*file), std::move(name), maxYieldBytes));
}

std::vector<std::string> AssetBundle::AllAssetNames() const {
    std::vector<std::string> names;
    for (const BundleEntry& e : file_.Entries()) names.push_back(e.name);
    return names;
}

// loaded_ takes its size from the member file_, which is declared first and so is already built;
// the parameter has been moved from by then.
AssetBundle::AssetBundle(BundleFile file, std::string name, uint64_t maxYieldBytes)
    : file_(std::move(file)), name_(std::move(name)), maxYield_(maxYieldBytes), loaded_(file_.Entries().size()) {}

void AssetBundle::Unload() {
    // The slots are emptied but not removed, so entry indexes stay valid. Lists returned earlier
    // by reference end here, and an entry that gave nothing before is decoded again on its next
    // load.
    for (auto& assets : loaded_) assets.reset();
    yielded_ = 0;
}

const std::vector<std::shared_ptr<Asset>>& AssetBundle::LoadAssetWithSubAssets(const std::string& name) {
    static const std::vector<std::shared_ptr<Asset>> none;
    const BundleEntry* entry = file_.Find(name);
    if (!entry) return none;
    // Find returns a pointer into Entries(), so its distance from the start is the index that
    // loaded_ uses as well.
    return Load(static_cast<size_t>(entry - file_.Entries().data()));
}

void AssetBundle::ForEachAsset(
    const std::function<void(const std::string&, const std::vector<std::shared_ptr<Asset>>&)>& visit) {
    const std::vector<BundleEntry>& entries = file_.Entries();
    for (size_t i = 0; i < entries.size(); ++i)
        if (!entries[i].shadowed) visit(entries[i].name, Load(i));
}

const std::vector<std::shared_ptr<Asset>>& AssetBundle::Load(size_t index) {
    auto& slot = loaded_[index];
    if (slot) return *slot;
    // Decode charges the yield before it knows whether decoding works, so the total is kept here
    // to undo a charge that bought nothing.
    const uint64_t before = yielded_;
    auto assets = Decode(file_.Entries()[index]);
    // An entry that gave nothing holds nothing.
    if (assets.empty()) yielded_ = before;
    return slot.emplace(std::move(assets));
}

bool AssetBundle::Take(const BundleEntry& entry, uint64_t bytes) {
    // Subtracting cannot wrap, because yielded_ never passes maxYield_, while adding a huge
    // `bytes` to yielded_ could. With a cap of 1000 and 900 taken, 100 more fit and 101 are
    // refused.
    if (bytes > maxYield_ - yielded_) {
        EngineLog::Warning("Bundle '" + name_ + "': entry '" + entry.name + "' would take what it yields past " +
                           std::to_string(maxYield_) + " bytes");
        return false;
    }
    yielded_ += bytes;
    return true;
}

namespace {

// The pixels a picture will take, from its header alone; 0 when the header is not one (the
// decoder then refuses it).
uint64_t PictureBytes(std::span<const uint8_t> bytes) {
    int w = 0, h = 0;
    if (!PictureCodec::ReadSize(bytes, w, h) || w <= 0 || h <= 0) return 0;
    // Four bytes a pixel, multiplied in 64 bits: 40000 x 40000 gives 6,400,000,000, which 32 bits
    // would cut to a small number that passes the cap.
    return static_cast<uint64_t>(w) * static_cast<uint64_t>(h) * 4;
}

}  // namespace

std::vector<std::shared_ptr<Asset>> AssetBundle::Decode(const BundleEntry& entry) {
    std::vector<std::shared_ptr<Asset>> out;
    const std::string where = name_ + ":" + entry.name;
    switch (entry.kind) {
        case BundleEntryKind::Sprite:
            // Charged from the header before decoding, so a picture too large for the cap is
            // refused before its pixels are allocated.
            if (!Take(entry, PictureBytes(file_.Payload(entry)))) break;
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
            // The cut sprites are held too: a rectangle of 19 bytes in the file becomes a sprite of
            // a few hundred.
            uint64_t held = PictureBytes(png);
            for (const SheetRect& r : rects) held += sizeof(Sprite) + r.name.size();
            // A 256 x 256 sheet is charged 262,144 bytes for pixels plus the sprites' share.
            // Leaving after this point with an empty `out` makes Load return the charge.
            if (!Take(entry, held)) break;
            TexturePtr t = PictureCodec::Decode(png, where);
            if (!t) break;
            t->SetName(entry.name);
            std::vector<SpritePtr> sprites;
            for (const SheetRect& r : rects) {
                // ReadSheet has checked only the lower bounds, since the picture's size is not
                // known until it is decoded. A rectangle ending exactly on the edge passes; one
                // beyond it is dropped while the others stay.
                if (r.rect.xMax() > static_cast<float>(t->Width()) || r.rect.yMax() > static_cast<float>(t->Height())) {
                    EngineLog::Warning("Sheet '" + where + "': sprite '" + r.name + "' lies outside the picture");
                    continue;
                }
                sprites.push_back(std::make_shared<Sprite>(r.name, t, r.rect));
            }
            // LoadAsset returns the first asset of the wanted type, so this order decides what it
            // finds: asking for a Sprite gives the first sprite cut that fits.
            out.push_back(t);
            auto sheet = std::make_shared<SpriteSheet>(entry.name, t, sprites);
            for (const SpritePtr& s : sprites) out.push_back(s);
            out.push_back(sheet);
            break;
        }
        case BundleEntryKind::Text: {
            auto p = file_.Payload(entry);
            if (!Take(entry, p.size())) break;
            out.push_back(std::make_shared<TextAsset>(entry.name, std::string(p.begin(), p.end())));
            break;
        }
        case BundleEntryKind::Wav: {
            auto p = file_.Payload(entry);
            if (!Take(entry, p.size())) break;
            if (auto clip = AudioClip::FromWav(entry.name, std::vector<uint8_t>(p.begin(), p.end())))
                out.push_back(clip);
            break;
        }
    }
    return out;
}

}  // namespace Platform
