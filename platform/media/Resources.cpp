#include "platform/media/Resources.h"

#include <iterator>

#include "platform/engine/Engine.h"

namespace Platform {

Resources& Resources::Instance() {
    static Resources resources;
    return resources;
}

void Resources::Add(const std::string& path, std::shared_ptr<Asset> asset) {
    // Names mostly arrive in order (the generated bundles are written from sorted lists, and numbered
    // frames follow each other): such an add lands at the end in constant time, with no search.
    if (entries_.empty() || std::prev(entries_.end())->first < path) {
        entries_.emplace_hint(entries_.end(), path, Entry{std::move(asset), {}, {}});
        return;
    }
    entries_[path] = Entry{std::move(asset), {}, {}};
}

void Resources::AddTemplate(const std::string& path, TemplateBuilder builder) {
    entries_[path] = Entry{nullptr, std::move(builder), {}};
}

bool Resources::Contains(const std::string& path) const { return entries_.count(path) != 0; }

void Resources::Clear() { entries_.clear(); }

std::shared_ptr<Asset> Resources::LoadAsset(const std::string& path) const {
    auto it = entries_.find(path);
    return it == entries_.end() ? nullptr : it->second.asset;
}

Node* Resources::LoadTemplate(Engine& engine, const std::string& path) {
    auto it = entries_.find(path);
    if (it == entries_.end() || !it->second.builder) return nullptr;
    auto& built = it->second.built;
    std::erase_if(built, [](const Built& b) { return !b.node.Alive(); });
    for (const Built& b : built)
        if (b.engine == &engine) return b.node.Get();
    const size_t slash = path.rfind('/');
    Node& root = engine.CreateTemplate(slash == std::string::npos ? path : path.substr(slash + 1));
    // A copy: the builder may register further paths while it runs.
    TemplateBuilder builder = it->second.builder;
    builder(engine, root);
    entries_[path].built.push_back({&engine, Ref<Node>(root)});
    return &root;
}

void Resources::ForEachUnder(const std::string& path,
                             const std::function<void(const std::shared_ptr<Asset>&)>& f) const {
    for (auto it = entries_.lower_bound(path); it != entries_.end(); ++it) {
        const std::string& key = it->first;
        if (key.compare(0, path.size(), path) != 0) break;
        if (key.size() != path.size() && !(path.empty() || key[path.size()] == '/')) continue;
        if (it->second.asset) f(it->second.asset);
    }
}

}  // namespace Platform
