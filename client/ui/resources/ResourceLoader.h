#pragma once
// Pictures and other assets by name, from four places: a sprite cache of its own, the active
// scene's CommonResources, the built-in resources (and their template builders) and the bundles.
// The loader starts on its first look-up and keeps its cache for the engine's life (the UI root
// resets it when its engine goes). Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "client/ui/resources/CommonResources.h"
#include "model/account/UserHeaderInfo.h"
#include "model/core/ObjectBase.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/media/BundleLoader.h"
#include "platform/media/Resources.h"
#include "platform/media/Sprite.h"

enum class SpriteSize { Normal = 0, Small = 1 };

class ResourceLoader {
public:
    using SubRect = std::optional<Platform::Rect>;

    static std::string CombinKey(const std::string& path, const SubRect& rect = std::nullopt);

    static void LoadAllAssetBundle();
    static bool IsStarted() { return state().started; }
    // Closes the bundles and forgets the cache (the UI root does it when its engine goes).
    static void UnloadAllAssetBundle();
    static void CacheResource(const std::string& key, Platform::SpritePtr sprite);

    static Platform::SpritePtr LoadSprite(const std::string& path, const SubRect& rect = std::nullopt);
    static Platform::SpritePtr PickSprite(const std::vector<std::shared_ptr<Platform::Asset>>& objects,
                                          const SubRect& rect);

    // A component of a template (T a component: a copy of the template node is T's owner) or an
    // asset (T an asset). First hit wins, nothing is cached.
    template <class T>
    static auto Load(const std::string& path) {
        LoadAllAssetBundle();
        if constexpr (std::is_base_of_v<Platform::Component, T>) {
            if (Platform::Node* n = TemplateNode(path)) return n->GetComponent<T>();
            return static_cast<T*>(nullptr);
        } else {
            if (CommonResources* common = SceneResources())
                if (const NamedResource* r = common->GetResource(path))
                    if (auto t = std::dynamic_pointer_cast<T>(r->Resource)) return t;
            if (auto t = Platform::Resources::Instance().Load<T>(path)) return t;
            return Platform::BundleLoader::Instance().Load<T>(path);
        }
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadFromAssetBundles(const std::string& path) {
        LoadAllAssetBundle();
        return Platform::BundleLoader::Instance().LoadFromAll<T>(path);
    }

    // A picture file decoded into a sprite over the whole texture; none when unreadable or too big.
    static Platform::SpritePtr LoadImage(const std::string& file, bool needCache);

    // --- game pictures by fixed naming rules
    static Platform::SpritePtr LoadHead(int32_t cardId);
    static Platform::SpritePtr LoadHead(
        const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::UserHeaderInfo>& info);
    static Platform::SpritePtr LoadCharacter(int32_t cardId, SpriteSize size);
    static Platform::SpritePtr LoadHeadBorder(int32_t quality);
    static Platform::SpritePtr LoadCardBorder(int32_t quality);
    static Platform::SpritePtr LoadCardBack(int32_t quality);
    static Platform::SpritePtr LoadItemBorder(int32_t quality, SpriteSize size);
    static Platform::SpritePtr LoadItem(int32_t itemId);
    static Platform::SpritePtr LoadElement(int32_t element);
    static Platform::SpritePtr LoadSenceBackground(int32_t levelId);
    static Platform::SpritePtr LoadSpellIcon(int32_t spellId);
    static Platform::SpritePtr LoadBuffIcon(const std::string& buffIcon);
    static Platform::SpritePtr LoadAdorn(int32_t rare);
    static Platform::SpritePtr LoadNumber(int32_t num);

    // The names the typed operations look up.
    static std::string HeadName(int32_t cardId);
    static std::string CharacterName(int32_t cardId);
    static std::string CardBackName(int32_t quality);
    static std::string ItemBorderName(int32_t quality, SpriteSize size);
    // The picture an item id shows: a head (true) or an item picture, and its name.
    static std::pair<bool, std::string> ItemPicture(int32_t itemId);
    static Platform::Rect SmallCharacterRect() { return {41, 0, 201, 275}; }

private:
    struct State {
        bool started = false;
        bool numbersLoaded = false;
        std::unordered_map<std::string, Platform::SpritePtr> cache;
    };
    static State& state();
    static CommonResources* SceneResources();
    static Platform::Node* TemplateNode(const std::string& path);
    static Platform::SpritePtr Cached(const std::string& key);
};
