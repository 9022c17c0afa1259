/*
 * Finds sprites and template nodes by name in several sources and keeps sprites in one cache.
 * LoadSprite, LoadImage and LoadNumber first start the loader through LoadAllAssetBundle, then try
 * the cache, and only then the slower sources. Typed loaders such as LoadItem turn an id into a
 * name and hand it to LoadSprite. The cache and the start flags share one State, used without a
 * lock, which UnloadAllAssetBundle resets.
 */
#include "client/ui/resources/ResourceLoader.h"

#include <charconv>
#include <cstdio>

#include "client/ui/navigation/GameScene.h"
#include "client/ui/navigation/NavigationManager.h"
#include "platform/engine/EngineLog.h"
#include "platform/media/PictureCodec.h"
#include "platform/media/SpriteSheet.h"

using namespace Platform;

namespace {

// Shortest decimal form: 41, not 41.0.
std::string Shortest(float v) {
    // to_chars writes no terminating null, so the string is built up to the returned end pointer.
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The width is a minimum: 42 at width 5 gives 00042, while 123456 stays whole. Sixteen bytes hold
// every int32_t at the widths used here, with sign and null.
std::string Padded(int32_t id, int width) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, id);
    return buf;
}

// Without a rect the sprite gets an empty Rect, which stands for the whole texture.
SpritePtr FromTexture(const TexturePtr& texture, const ResourceLoader::SubRect& rect) {
    return std::make_shared<Sprite>(texture->Name(), texture, rect.value_or(Rect{}), Vec2{0.5f, 0.5f});
}

}  // namespace

ResourceLoader::State& ResourceLoader::state() {
    static State s;
    return s;
}

std::string ResourceLoader::CombinKey(const std::string& path, const SubRect& rect) {
    if (!rect) return path;
    // Picture 0042 cut at {41, 0, 201, 275} gets the key 0042_41_0_201_275, so it can't be
    // mistaken for the whole picture under 0042.
    return path + "_" + Shortest(rect->x) + "_" + Shortest(rect->y) + "_" + Shortest(rect->width) + "_" +
           Shortest(rect->height);
}

void ResourceLoader::LoadAllAssetBundle() {
    State& s = state();
    if (s.started) return;
    // Set before the loading, so a nested call returns at once instead of starting again.
    s.started = true;
    BundleLoader& bundles = BundleLoader::Instance();
    bundles.LoadAll();
    // Later writes win: a sprite from the sheets below replaces one of the same name stored here.
    for (const SpritePtr& sprite : Resources::Instance().LoadAll<Sprite>("Resource")) s.cache[sprite->Name()] = sprite;
    if (AssetBundle* builtin = bundles.Builtin()) {
        for (const char* sheetName : {"_Items", "_Heads", "_Skills"})
            if (auto sheet = builtin->LoadAsset<SpriteSheet>(sheetName))
                for (const SpritePtr& sprite : sheet->Sprites()) s.cache[sprite->Name()] = sprite;
    } else {
        EngineLog::Warning("Builtin resource load error.");
    }
}

void ResourceLoader::UnloadAllAssetBundle() {
    State& s = state();
    // The fresh State also clears started and numbersLoaded, so the next look-up loads everything
    // again. The cache lets go of its sprites before the bundles are unloaded.
    s = State{};
    BundleLoader::Instance().UnloadAll();
}

void ResourceLoader::CacheResource(const std::string& key, SpritePtr sprite) {
    // The start comes first because its fill overwrites equal names and would later replace the
    // sprite given here. A null sprite removes the entry.
    LoadAllAssetBundle();
    if (sprite)
        state().cache[key] = std::move(sprite);
    else
        state().cache.erase(key);
}

SpritePtr ResourceLoader::Cached(const std::string& key) {
    auto& cache = state().cache;
    auto it = cache.find(key);
    return it == cache.end() ? nullptr : it->second;
}

CommonResources* ResourceLoader::SceneResources() {
    GameScene* scene = NavigationManager::Instance().ActiveScene();
    return scene ? scene->GetNode().GetComponent<CommonResources>() : nullptr;
}

// The scene's own template goes before a built-in one of the same name. An entry whose Object is
// empty falls through to the built-in templates, which need a current engine.
Node* ResourceLoader::TemplateNode(const std::string& path) {
    if (CommonResources* common = SceneResources())
        if (const NamedResource* r = common->GetResource(path))
            if (Node* n = r->Object.Get()) return n;
    Engine* engine = Engine::Current();
    return engine ? Resources::Instance().LoadTemplate(*engine, path) : nullptr;
}

SpritePtr ResourceLoader::LoadSprite(const std::string& path, const SubRect& rect) {
    LoadAllAssetBundle();
    const std::string key = CombinKey(path, rect);
    if (SpritePtr hit = Cached(key)) return hit;
    // Scene entries and built-in resources are searched only while a scene is active; the cache
    // and the bundles also serve without one.
    if (NavigationManager::Instance().ActiveScene()) {
        if (CommonResources* common = SceneResources())
            if (const NamedResource* r = common->GetResource(path)) {
                SpritePtr sprite = std::dynamic_pointer_cast<Sprite>(r->Resource);
                if (!sprite)
                    if (auto texture = std::dynamic_pointer_cast<Texture>(r->Resource))
                        sprite = FromTexture(texture, {});
                if (sprite) {
                    state().cache[key] = sprite;
                    return sprite;
                }
            }
        // A built-in match ends the search: if its first asset is neither a sprite nor a texture,
        // the result is null and the bundles aren't asked.
        std::vector<std::shared_ptr<Asset>> builtins;
        for (auto& a : Resources::Instance().LoadAll<Asset>(path)) builtins.push_back(a);
        if (!builtins.empty()) return PickSprite(builtins, rect);
    }
    for (const auto& bundle : BundleLoader::Instance().Bundles())
        if (bundle->Contains(path)) return PickSprite(bundle->LoadAssetWithSubAssets(path), rect);
    return nullptr;
}

// Only the first object counts, and rect cuts it only if it is a texture. The sprite is cached
// under that object's own name, not the path asked for, so a later look-up by path hits when the
// two are equal.
SpritePtr ResourceLoader::PickSprite(const std::vector<std::shared_ptr<Asset>>& objects, const SubRect& rect) {
    if (objects.empty()) return nullptr;
    const std::shared_ptr<Asset>& first = objects.front();
    SpritePtr sprite = std::dynamic_pointer_cast<Sprite>(first);
    if (!sprite)
        if (auto texture = std::dynamic_pointer_cast<Texture>(first)) sprite = FromTexture(texture, rect);
    if (sprite) state().cache[CombinKey(first->Name(), rect)] = sprite;
    return sprite;
}

SpritePtr ResourceLoader::LoadImage(const std::string& file, bool needCache) {
    LoadAllAssetBundle();
    // The cache is asked even when needCache is false; the flag governs only the storing.
    if (SpritePtr hit = Cached(file)) return hit;
    TexturePtr texture = PictureCodec::DecodeFile(file);
    if (!texture) return nullptr;
    SpritePtr sprite = FromTexture(texture, {});
    if (needCache) state().cache[file] = sprite;
    return sprite;
}

SpritePtr ResourceLoader::LoadNumber(int32_t num) {
    LoadAllAssetBundle();
    const std::string key = "Number_" + std::to_string(num);
    if (SpritePtr hit = Cached(key)) return hit;
    State& s = state();
    if (!s.numbersLoaded) {
        // Set before the scan, so a number without a picture costs a cache miss next time, not
        // another scan. A sprite named 7 is stored as Number_7.
        s.numbersLoaded = true;
        for (const SpritePtr& sprite : Resources::Instance().LoadAll<Sprite>("Number"))
            s.cache["Number_" + sprite->Name()] = sprite;
    }
    return Cached(key);
}

std::string ResourceLoader::HeadName(int32_t cardId) { return Padded(cardId, 5); }
std::string ResourceLoader::CharacterName(int32_t cardId) { return Padded(cardId, 4); }

// Several qualities share a back: 4 to 6 give Card3, 7 to 10 give Card4. Values outside the listed
// ranges are used directly, so 2 gives Card2, the same as 3.
std::string ResourceLoader::CardBackName(int32_t quality) {
    if (quality == 3) return "Card2";
    if (quality >= 4 && quality <= 6) return "Card3";
    if (quality >= 7 && quality <= 10) return "Card4";
    if (quality == 11) return "Card5";
    return "Card" + std::to_string(quality);
}

// Qualities 3 to 5 skip numbers: 4 gives Border7, or SmallBorder7 for the small size. Others keep
// their own number, so 2 gives Border2.
std::string ResourceLoader::ItemBorderName(int32_t quality, SpriteSize size) {
    const std::string prefix = size == SpriteSize::Small ? "Small" : "";
    switch (quality) {
        case 3: return prefix + "Border4";
        case 4: return prefix + "Border7";
        case 5: return prefix + "Border11";
        default: return prefix + "Border" + std::to_string(quality);
    }
}

// Two id ranges show heads: 13001 and 17001 both give 00001. Between them ids move down by 4000,
// so 14001 gives 10001. Ids outside the ranges, such as 18000, name their own picture.
std::pair<bool, std::string> ResourceLoader::ItemPicture(int32_t itemId) {
    if (itemId >= 13001 && itemId <= 14000) return {true, HeadName(itemId - 13000)};
    if (itemId >= 14001 && itemId <= 17000) return {false, std::to_string(itemId - 4000)};
    if (itemId >= 17001 && itemId <= 17999) return {true, HeadName(itemId - 17000)};
    return {false, std::to_string(itemId)};
}

SpritePtr ResourceLoader::LoadHead(int32_t cardId) { return LoadSprite(HeadName(cardId)); }

SpritePtr ResourceLoader::LoadHead(const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::UserHeaderInfo>& info) {
    if (!info) return nullptr;
    if (info->isCardHeader()) return LoadHead(info->headerId());
    const std::string name = HeadName(info->headerId());
    if (SpritePtr sprite = LoadSprite(name)) return sprite;
    // Not cached under the file name; it is stored under the padded id instead, so the next call
    // finds it through LoadSprite without decoding the file again.
    SpritePtr sprite = LoadImage(info->headerFile(), false);
    if (sprite) CacheResource(name, sprite);
    return sprite;
}

// Small is a cut of the same picture and not a separate asset; its rect gives it a cache key of
// its own.
SpritePtr ResourceLoader::LoadCharacter(int32_t cardId, SpriteSize size) {
    return size == SpriteSize::Small ? LoadSprite(CharacterName(cardId), SmallCharacterRect())
                                     : LoadSprite(CharacterName(cardId));
}
SpritePtr ResourceLoader::LoadHeadBorder(int32_t quality) { return LoadSprite("Border" + std::to_string(quality)); }
SpritePtr ResourceLoader::LoadCardBorder(int32_t quality) { return LoadSprite("CardBorder" + std::to_string(quality)); }
SpritePtr ResourceLoader::LoadCardBack(int32_t quality) { return LoadSprite(CardBackName(quality)); }
SpritePtr ResourceLoader::LoadItemBorder(int32_t quality, SpriteSize size) {
    return LoadSprite(ItemBorderName(quality, size));
}
// The head flag can be dropped here, since heads and item pictures are both looked up by name.
SpritePtr ResourceLoader::LoadItem(int32_t itemId) { return LoadSprite(ItemPicture(itemId).second); }
SpritePtr ResourceLoader::LoadElement(int32_t element) { return LoadSprite("Cell" + std::to_string(element)); }
SpritePtr ResourceLoader::LoadSenceBackground(int32_t levelId) { return LoadSprite(std::to_string(levelId)); }
SpritePtr ResourceLoader::LoadSpellIcon(int32_t spellId) { return LoadSprite(std::to_string(spellId)); }
SpritePtr ResourceLoader::LoadBuffIcon(const std::string& buffIcon) { return LoadSprite(buffIcon); }
SpritePtr ResourceLoader::LoadAdorn(int32_t rare) { return LoadSprite("Adorn" + std::to_string(rare)); }
