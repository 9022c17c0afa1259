/*
 * Keeps named values of four kinds in one map and reads them back by kind. A getter returns its
 * default both for an absent key and for a value of another kind, so a key set with SetFloat reads
 * as unset through GetColor, though Has still reports it.
 */
#include "platform/media/Material.h"

namespace Platform {

Material::Material(std::string name, std::string shader) : name_(std::move(name)), shader_(std::move(shader)) {}

std::shared_ptr<Material> Material::Copy() const {
    // The property map is copied, so later sets stay apart, but its textures remain shared. A copy
    // of a destroyed material is live again.
    auto copy = std::make_shared<Material>(*this);
    copy->name_ = name_ + " (Instance)";
    copy->destroyed_ = false;
    return copy;
}

float Material::GetFloat(const std::string& key) const {
    auto it = props_.find(key);
    if (it == props_.end()) return 0;
    if (const float* f = std::get_if<float>(&it->second)) return *f;
    return 0;
}

Color Material::GetColor(const std::string& key) const {
    auto it = props_.find(key);
    if (it == props_.end()) return {};
    if (const Color* c = std::get_if<Color>(&it->second)) return *c;
    return {};
}

Vec4 Material::GetVector(const std::string& key) const {
    auto it = props_.find(key);
    if (it == props_.end()) return {};
    if (const Vec4* v = std::get_if<Vec4>(&it->second)) return *v;
    return {};
}

TexturePtr Material::GetTexture(const std::string& key) const {
    auto it = props_.find(key);
    if (it == props_.end()) return nullptr;
    if (const TexturePtr* t = std::get_if<TexturePtr>(&it->second)) return *t;
    return nullptr;
}

Color Material::Tint() const {
    if (destroyed_) return {};
    return GetColor("_TintColor");
}

const std::shared_ptr<Material>& Material::Default() {
    // Created on the first call and shared by all callers, so a property set on it shows wherever
    // it is used.
    static const auto material = std::make_shared<Material>("Default");
    return material;
}

}  // namespace Platform
