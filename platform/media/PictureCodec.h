#pragma once
// Pictures from and to bytes: PNG, and JPEG for downloaded pictures. Decoding checks the size in
// the header before any pixel is decoded, so an oversized picture costs no memory, and walks a
// PNG's chunks first, so the decoder only ever sees a whole file of bounded image data, without
// the text and profile chunks it would inflate; every failure is one log line and a null result.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/media/Texture.h"

namespace Platform {

class PictureCodec {
public:
    static constexpr int MaxSide = 4096;

    // `name` names the texture and the log line.
    static TexturePtr Decode(std::span<const uint8_t> bytes, const std::string& name);
    static TexturePtr DecodeFile(const std::string& path);
    // Empty on failure. Without `alpha` the picture is written as opaque 24-bit RGB.
    static std::vector<uint8_t> EncodePng(const Texture& texture, bool alpha = true);
    static bool SavePng(const Texture& texture, const std::string& path, bool alpha = true);

    // Width and height from a PNG or JPEG header; false when the header is not one of them.
    static bool ReadSize(std::span<const uint8_t> bytes, int& width, int& height);

    // True when the PNG's chunks all lie within the bytes with good CRCs, up to an IEND, and its
    // image data is at most MaxImageData; else false with `why`.
    // The PNG reader under the decoder ignores short reads and would loop on a chunk that runs
    // past the end, and it inflates every surplus image byte, so both are refused before it runs.
    static bool CheckPng(std::span<const uint8_t> bytes, std::string* why = nullptr);
    // The most image data a PNG of that header may carry: its raw rows (one filter byte each, per
    // interlace pass), plus stored-block overhead of 5 bytes per 64 KiB, plus 64 KiB of slack.
    // So decoding time stays linear in what the picture can show, and a PNG written without
    // compression still passes.
    static uint64_t MaxImageData(uint32_t width, uint32_t height, int bitDepth, int colorType, bool interlaced);
};

}  // namespace Platform
