#pragma once
// Pictures from and to bytes: PNG, and JPEG for downloaded pictures. Decoding checks the size in
// the header before any pixel is decoded, so an oversized picture costs no memory; every failure
// is one log line and a null result.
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
    // Empty on failure.
    static std::vector<uint8_t> EncodePng(const Texture& texture);
    static bool SavePng(const Texture& texture, const std::string& path);

    // Width and height from a PNG or JPEG header; false when the header is not one of them.
    static bool ReadSize(std::span<const uint8_t> bytes, int& width, int& height);
};

}  // namespace Platform
