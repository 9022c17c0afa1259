#pragma once
// A material: a shader name and a property bag ("_TintColor", "_ShineLocation" ...). Renderers
// share a material until one asks for its own copy. The tint colour multiplies what is drawn.
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "platform/engine/Vector.h"
#include "platform/media/Texture.h"

namespace Platform {

class Material {
public:
    using Value = std::variant<float, Color, Vec4, TexturePtr>;

    explicit Material(std::string name, std::string shader = "Default");
    // A copy named as the engine names copies.
    std::shared_ptr<Material> Copy() const;

    const std::string& Name() const { return name_; }
    const std::string& Shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }

    void SetFloat(const std::string& key, float v) { props_[key] = v; }
    float GetFloat(const std::string& key) const;
    void SetColor(const std::string& key, Color c) { props_[key] = c; }
    // White when absent.
    Color GetColor(const std::string& key) const;
    void SetVector(const std::string& key, Vec4 v) { props_[key] = v; }
    Vec4 GetVector(const std::string& key) const;
    void SetTexture(const std::string& key, TexturePtr t) { props_[key] = std::move(t); }
    TexturePtr GetTexture(const std::string& key) const;
    bool Has(const std::string& key) const { return props_.count(key) != 0; }

    // A destroyed material draws as the default one.
    void Destroy() { destroyed_ = true; }
    bool IsDestroyed() const { return destroyed_; }

    // Tint of "_TintColor" (white when unset); the shared default material for each renderer kind.
    Color Tint() const;
    static const std::shared_ptr<Material>& Default();

private:
    std::string name_, shader_;
    std::map<std::string, Value, std::less<>> props_;
    bool destroyed_ = false;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Platform
