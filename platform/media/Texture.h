#pragma once
// Pixels in memory (32-bit with alpha). The drawing side keeps one device copy per renderer and
// refreshes it when the pixels changed (a render target drawn into, say).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/media/Asset.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace Platform {

class Texture : public Asset {
public:
    // Takes ownership of the surface, converted to 32-bit ARGB when it is not.
    Texture(std::string name, SDL_Surface* surface);
    // A blank (transparent) texture.
    Texture(std::string name, int width, int height);
    ~Texture() override;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    SDL_Surface* Surface() const { return surface_; }
    // Called after the pixels were changed in place.
    void MarkChanged() { ++version_; }
    uint64_t Version() const { return version_; }
    // The device copy for a renderer, made or refreshed on demand.
    SDL_Texture* DeviceTexture(SDL_Renderer* renderer);
    // Every pixel fully opaque, as of the device copy's last refresh: drawn at full alpha, such a
    // picture needs no blending, and the renderer's scaled copy without blending is many times
    // faster (a full-screen background was most of a drawn battle frame).
    bool Opaque() const { return opaque_; }
    // 0xAARRGGBB of a pixel, y from the top.
    uint32_t PixelAt(int x, int y) const;

    // A renderer frees its device textures when it goes: Surface reports each renderer it makes
    // and destroys, so that a copy of a gone renderer is neither used nor destroyed again.
    static void RendererCreated(SDL_Renderer* renderer);
    static void RendererDestroyed(SDL_Renderer* renderer);

private:
    SDL_Surface* surface_ = nullptr;
    int width_ = 0, height_ = 0;
    uint64_t version_ = 1;
    SDL_Texture* device_ = nullptr;
    SDL_Renderer* deviceRenderer_ = nullptr;
    uint64_t deviceRendererGeneration_ = 0;  // a later renderer may reuse the address
    uint64_t deviceVersion_ = 0;
    bool opaque_ = false;

    bool DeviceAlive() const;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace Platform
