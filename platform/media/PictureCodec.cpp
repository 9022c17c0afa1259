#include "platform/media/PictureCodec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <fstream>
#include <iterator>

#include "platform/engine/EngineLog.h"

namespace Platform {
namespace {

uint32_t Be32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

bool PngSize(std::span<const uint8_t> b, int& w, int& h) {
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (b.size() < 24 || !std::equal(sig, sig + 8, b.begin())) return false;
    if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return false;
    const uint32_t uw = Be32(&b[16]), uh = Be32(&b[20]);
    if (uw > 0x7FFFFFFF || uh > 0x7FFFFFFF) return false;
    w = static_cast<int>(uw);
    h = static_cast<int>(uh);
    return true;
}

bool JpegSize(std::span<const uint8_t> b, int& w, int& h) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
    size_t i = 2;
    while (i + 4 <= b.size()) {
        if (b[i] != 0xFF) return false;
        const uint8_t marker = b[i + 1];
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        // TEM and the restart markers carry no length: reading one there would hop over the
        // frame the decoder takes.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        // A stuffed zero (the decoder skips ahead to the next marker), a second SOI, an EOI or a
        // scan before any frame.
        if (marker == 0x00 || (marker >= 0xD8 && marker <= 0xDA)) return false;
        const size_t len = (size_t{b[i + 2]} << 8) | b[i + 3];
        const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            if (i + 9 > b.size()) return false;
            h = (b[i + 5] << 8) | b[i + 6];
            w = (b[i + 7] << 8) | b[i + 8];
            return true;
        }
        if (len < 2) return false;
        i += 2 + len;
    }
    return false;
}

}  // namespace

bool PictureCodec::ReadSize(std::span<const uint8_t> bytes, int& width, int& height) {
    return PngSize(bytes, width, height) || JpegSize(bytes, width, height);
}

TexturePtr PictureCodec::Decode(std::span<const uint8_t> bytes, const std::string& name) {
    int w = 0, h = 0;
    const bool png = PngSize(bytes, w, h);
    if (!png && !JpegSize(bytes, w, h)) {
        EngineLog::Warning("Picture '" + name + "' is neither PNG nor JPEG");
        return nullptr;
    }
    if (w <= 0 || h <= 0 || w > MaxSide || h > MaxSide) {
        EngineLog::Warning("Picture '" + name + "' is " + std::to_string(w) + " x " + std::to_string(h) +
                           ", beyond the cap of " + std::to_string(MaxSide));
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    // The loader of the format whose header was checked: picking by content would take any
    // other format found in the bytes (an SVG of any declared size, say).
    SDL_Surface* surface = png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    if (!surface) {
        EngineLog::Warning("Picture '" + name + "' does not decode: " + IMG_GetError());
        return nullptr;
    }
    if (surface->w != w || surface->h != h) {
        SDL_FreeSurface(surface);
        EngineLog::Warning("Picture '" + name + "' decodes to another size than its header says");
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(name, surface);
    if (!texture->Surface()) return nullptr;
    return texture;
}

TexturePtr PictureCodec::DecodeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        EngineLog::Warning("Picture file '" + path + "' cannot be read");
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Decode(bytes, path);
}

std::vector<uint8_t> PictureCodec::EncodePng(const Texture& texture) {
    std::vector<uint8_t> out;
    if (!texture.Surface()) return out;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return out;
    struct Sink {
        std::vector<uint8_t>* bytes;
    } sink{&out};
    rw->hidden.unknown.data1 = &sink;
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    rw->seek = [](SDL_RWops* ctx, Sint64, int whence) -> Sint64 {
        auto* s = static_cast<Sink*>(ctx->hidden.unknown.data1);
        return whence == RW_SEEK_CUR ? static_cast<Sint64>(s->bytes->size()) : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* p, size_t size, size_t n) -> size_t {
        auto* s = static_cast<Sink*>(ctx->hidden.unknown.data1);
        const auto* b = static_cast<const uint8_t*>(p);
        s->bytes->insert(s->bytes->end(), b, b + size * n);
        return n;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    if (IMG_SavePNG_RW(texture.Surface(), rw, 1) != 0) {
        EngineLog::Warning(std::string("PNG encoding failed: ") + IMG_GetError());
        out.clear();
    }
    return out;
}

bool PictureCodec::SavePng(const Texture& texture, const std::string& path) {
    std::vector<uint8_t> png = EncodePng(texture);
    if (png.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) {
        EngineLog::Warning("Cannot write '" + path + "'");
        return false;
    }
    return true;
}

}  // namespace Platform
