#include "platform/media/PictureCodec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <initializer_list>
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

bool Refuse(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return false;
}

// Bits per pixel over all channels, or 0 for a colour type and depth that PNG does not allow.
int BitsPerPixel(int bitDepth, int colorType) {
    auto depthIn = [&](std::initializer_list<int> allowed) {
        return std::find(allowed.begin(), allowed.end(), bitDepth) != allowed.end();
    };
    switch (colorType) {
        case 0: return depthIn({1, 2, 4, 8, 16}) ? bitDepth : 0;
        case 2: return depthIn({8, 16}) ? 3 * bitDepth : 0;
        case 3: return depthIn({1, 2, 4, 8}) ? bitDepth : 0;
        case 4: return depthIn({8, 16}) ? 2 * bitDepth : 0;
        case 6: return depthIn({8, 16}) ? 4 * bitDepth : 0;
        default: return 0;
    }
}

// a * b, held at the top instead of wrapping (the bound only needs to exceed any real file).
uint64_t MulSat(uint64_t a, uint64_t b) {
    return a != 0 && b > UINT64_MAX / a ? UINT64_MAX : a * b;
}

uint64_t AddSat(uint64_t a, uint64_t b) {
    return b > UINT64_MAX - a ? UINT64_MAX : a + b;
}

// Filtered bytes of one pass: each row has a filter byte before its packed pixels.
uint64_t PassBytes(uint64_t width, uint64_t height, int bpp) {
    if (width == 0 || height == 0) return 0;
    return MulSat(height, 1 + (MulSat(width, static_cast<uint64_t>(bpp)) + 7) / 8);
}

// Text and colour-profile chunks, which the PNG reader inflates with no bound of ours (each byte
// can inflate to a thousand) and no texture uses.
bool InflatedExtra(const uint8_t* type) {
    return std::memcmp(type, "zTXt", 4) == 0 || std::memcmp(type, "iTXt", 4) == 0 || std::memcmp(type, "iCCP", 4) == 0;
}

// A PNG that CheckPng let through (so every length is within the bytes, up to its IEND), copied
// without those chunks; empty when it has none.
std::vector<uint8_t> WithoutInflatedExtras(std::span<const uint8_t> b) {
    std::vector<uint8_t> kept(b.begin(), b.begin() + 8);
    bool dropped = false;
    for (size_t pos = 8;;) {
        const uint8_t* type = &b[pos + 4];
        const size_t next = pos + 12 + size_t{Be32(&b[pos])};
        if (InflatedExtra(type))
            dropped = true;
        else
            kept.insert(kept.end(), &b[pos], b.data() + next);
        if (std::memcmp(type, "IEND", 4) == 0) break;
        pos = next;
    }
    return dropped ? kept : std::vector<uint8_t>();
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

uint64_t PictureCodec::MaxImageData(uint32_t width, uint32_t height, int bitDepth, int colorType, bool interlaced) {
    const int bpp = BitsPerPixel(bitDepth, colorType);
    uint64_t raw = 0;
    if (!interlaced) {
        raw = PassBytes(width, height, bpp);
    } else {
        // The seven passes: first column and row, then the column and row steps.
        static const int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                         {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
        auto count = [](uint64_t size, int first, int step) -> uint64_t {
            return size > static_cast<uint64_t>(first) ? (size - first + step - 1) / step : 0;
        };
        for (const auto& p : passes) raw = AddSat(raw, PassBytes(count(width, p[0], p[2]), count(height, p[1], p[3]), bpp));
    }
    return AddSat(AddSat(raw, MulSat(5, raw / 65536 + 1)), 65536);
}

bool PictureCodec::CheckPng(std::span<const uint8_t> b, std::string* why) {
    int w = 0, h = 0;
    if (!PngSize(b, w, h)) return Refuse(why, "not a PNG");
    uint64_t maxData = 0, data = 0;
    for (size_t pos = 8;;) {
        if (b.size() - pos < 8) return Refuse(why, "truncated at byte " + std::to_string(pos));
        const uint32_t len = Be32(&b[pos]);
        const uint8_t* type = &b[pos + 4];
        if (!std::all_of(type, type + 4, [](uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }))
            return Refuse(why, "a chunk type that is not four letters at byte " + std::to_string(pos));
        const std::string name(reinterpret_cast<const char*>(type), 4);
        // PNG lengths stop at 2^31 - 1. The data and its CRC must follow within the bytes.
        if (len > 0x7FFFFFFF || uint64_t{len} + 4 > b.size() - pos - 8)
            return Refuse(why, "chunk " + name + " of " + std::to_string(len) + " bytes runs past the end");
        const uint32_t crc = static_cast<uint32_t>(crc32(0, type, len + 4));
        if (crc != Be32(&b[pos + 8 + len])) return Refuse(why, "chunk " + name + " fails its CRC");
        if (pos == 8) {
            // PngSize found the IHDR here; its fields decide the bound.
            if (len != 13) return Refuse(why, "an IHDR of " + std::to_string(len) + " bytes");
            const uint8_t* f = &b[pos + 8];
            if (BitsPerPixel(f[8], f[9]) == 0 || f[12] > 1)
                return Refuse(why, "an unknown colour type, depth or interlace");
            maxData = MaxImageData(Be32(f), Be32(f + 4), f[8], f[9], f[12] == 1);
        } else if (name == "IDAT") {
            data += len;
            if (data > maxData)
                return Refuse(why, "more image data than its pixels use (" + std::to_string(maxData) + " bytes at most)");
        } else if (name == "IEND") {
            return data > 0 || Refuse(why, "no image data");
        }
        pos += 12 + size_t{len};
    }
}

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
    if (std::string why; png && !CheckPng(bytes, &why)) {
        EngineLog::Warning("Picture '" + name + "' is a damaged PNG: " + why);
        return nullptr;
    }
    // A 1 MB file of text chunks took the reader seconds to inflate, so it never sees them.
    const std::vector<uint8_t> trimmed = png ? WithoutInflatedExtras(bytes) : std::vector<uint8_t>();
    if (!trimmed.empty()) bytes = trimmed;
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

std::vector<uint8_t> PictureCodec::EncodePng(const Texture& texture, bool alpha) {
    std::vector<uint8_t> out;
    if (!texture.Surface()) return out;
    // The encoder writes a surface without an alpha mask as RGB.
    SDL_Surface* rgb = alpha ? nullptr : SDL_ConvertSurfaceFormat(texture.Surface(), SDL_PIXELFORMAT_RGB24, 0);
    if (!alpha && !rgb) {
        EngineLog::Warning(std::string("PNG encoding failed: ") + SDL_GetError());
        return out;
    }
    SDL_Surface* source = rgb ? rgb : texture.Surface();
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        SDL_FreeSurface(rgb);
        return out;
    }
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
    if (IMG_SavePNG_RW(source, rw, 1) != 0) {
        EngineLog::Warning(std::string("PNG encoding failed: ") + IMG_GetError());
        out.clear();
    }
    SDL_FreeSurface(rgb);
    return out;
}

bool PictureCodec::SavePng(const Texture& texture, const std::string& path, bool alpha) {
    std::vector<uint8_t> png = EncodePng(texture, alpha);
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
