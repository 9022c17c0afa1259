#pragma once
// The built-in resources: a registry from a path ("Resource/Cell1", "Audio/SD_BUTTON",
// "UI/MessageBox") to an asset or to a template builder, a C++ function that builds a template
// tree. Templates are built once per engine, on first load.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/media/Asset.h"
#include "platform/media/SpriteSheet.h"

namespace Platform {

class Engine;
class Node;

// Fills the template's root node (named after the last part of the path).
using TemplateBuilder = std::function<void(Engine&, Node& root)>;

class Resources {
public:
    static Resources& Instance();

    // A later registration under the same path replaces the earlier one.
    void Add(const std::string& path, std::shared_ptr<Asset> asset);
    void AddTemplate(const std::string& path, TemplateBuilder builder);
    bool Contains(const std::string& path) const;
    void Clear();

    std::shared_ptr<Asset> LoadAsset(const std::string& path) const;
    template <class T>
    std::shared_ptr<T> Load(const std::string& path) const {
        return std::dynamic_pointer_cast<T>(LoadAsset(path));
    }
    // The template of a path in this engine, or null when none is registered there.
    Node* LoadTemplate(Engine& engine, const std::string& path);

    // Every asset of type T at the path or below it ("Resource" finds "Resource/Cell1"); a sheet
    // counts as its sprites.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAll(const std::string& path) const {
        std::vector<std::shared_ptr<T>> out;
        ForEachUnder(path, [&](const std::shared_ptr<Asset>& a) {
            if (auto sheet = std::dynamic_pointer_cast<SpriteSheet>(a); sheet && !std::is_same_v<T, SpriteSheet>) {
                for (const auto& s : sheet->Sprites())
                    if (auto t = std::dynamic_pointer_cast<T>(s)) out.push_back(t);
            } else if (auto t = std::dynamic_pointer_cast<T>(a)) {
                out.push_back(t);
            }
        });
        return out;
    }

private:
    void ForEachUnder(const std::string& path, const std::function<void(const std::shared_ptr<Asset>&)>& f) const;

    struct Built {
        const Engine* engine;
        Ref<Node> node;
    };
    struct Entry {
        std::shared_ptr<Asset> asset;
        TemplateBuilder builder;
        std::vector<Built> built;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace Platform
