/*
 * Holds a picture's pixels in an SDL surface and lends them to a renderer as a device copy.
 * DeviceTexture makes that copy, uploads it again when the version has moved on, and notes whether
 * the pixels are all opaque. A registry gives each live renderer a generation number, by which a
 * texture tells whether its copy still exists. A renderer must be registered before it asks for a
 * copy.
 */
#include "platform/media/Texture.h"

#include <SDL2/SDL.h>

#include <unordered_map>

namespace Platform {
namespace {

uint64_t gNextGeneration = 0;

// Never destroyed: textures held by statics (the glyph cache) are freed after it.
std::unordered_map<SDL_Renderer*, uint64_t>& LiveRenderers() {
    static auto* live = new std::unordered_map<SDL_Renderer*, uint64_t>();
    return *live;
}

// 0 means not registered; real generations start at 1.
uint64_t GenerationOf(SDL_Renderer* renderer) {
    auto it = LiveRenderers().find(renderer);
    return it == LiveRenderers().end() ? 0 : it->second;
}

}  // namespace

void Texture::RendererCreated(SDL_Renderer* renderer) { LiveRenderers()[renderer] = ++gNextGeneration; }

void Texture::RendererDestroyed(SDL_Renderer* renderer) { LiveRenderers().erase(renderer); }

bool Texture::DeviceAlive() const {
    return device_ && deviceRendererGeneration_ != 0 && GenerationOf(deviceRenderer_) == deviceRendererGeneration_;
}

Texture::Texture(std::string name, SDL_Surface* surface) : Asset(std::move(name)) {
    // The given surface is freed even when the conversion fails. The texture then has no pixels
    // and size 0 by 0, DeviceTexture returns null and PixelAt returns 0.
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    surface_ = surface;
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
        SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_BLEND);
    }
}

Texture::Texture(std::string name, int width, int height)
    : Texture(std::move(name), SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {
    if (surface_) SDL_FillRect(surface_, nullptr, 0);
}

Texture::~Texture() {
    if (DeviceAlive()) SDL_DestroyTexture(device_);
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Texture* Texture::DeviceTexture(SDL_Renderer* renderer) {
    if (!surface_) return nullptr;
    // Only one copy is kept, for the renderer that asked last, so alternating between two
    // renderers makes and uploads it again at each switch.
    if (device_ && (deviceRenderer_ != renderer || !DeviceAlive())) {
        // The copy of a renderer that is gone was freed with it.
        if (DeviceAlive()) SDL_DestroyTexture(device_);
        device_ = nullptr;
    }
    if (!device_) {
        device_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width_, height_);
        if (!device_) return nullptr;
        SDL_SetTextureBlendMode(device_, SDL_BLENDMODE_BLEND);
        deviceRenderer_ = renderer;
        deviceRendererGeneration_ = GenerationOf(renderer);
        // `version_` starts at 1 and only rises, so 0 forces the first upload below.
        deviceVersion_ = 0;
    }
    if (deviceVersion_ != version_) {
        SDL_UpdateTexture(device_, nullptr, surface_->pixels, surface_->pitch);
        deviceVersion_ = version_;
        // Scanned only after an upload, stopping at the first pixel that is not opaque.
        opaque_ = true;
        for (int y = 0; y < height_ && opaque_; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) +
                                                                static_cast<ptrdiff_t>(y) * surface_->pitch);
            for (int x = 0; x < width_; ++x)
                if ((row[x] >> 24) != 0xFF) {
                    opaque_ = false;
                    break;
                }
        }
    }
    return device_;
}

uint32_t Texture::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // Rows are stepped in bytes, because the pitch may exceed four bytes per pixel.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x];
}

}  // namespace Platform
