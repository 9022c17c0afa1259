/*
 * Reads the length of a WAV from its chunks and builds WAV bytes for sine tones. FromWav walks the
 * chunk list only to find the byte rate and the data size, then keeps the whole file unchanged in
 * the clip, since the audio backend decodes from those bytes. SineWav writes the same layout from
 * scratch, so its result can be given to FromWav.
 */
#include "platform/media/AudioClip.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <string_view>

#include "platform/engine/EngineLog.h"

namespace Platform {
namespace {

uint32_t Le32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
void Put32(std::vector<uint8_t>& o, uint32_t v) {
    for (int i = 0; i < 4; ++i) o.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& o, uint16_t v) {
    o.push_back(static_cast<uint8_t>(v));
    o.push_back(static_cast<uint8_t>(v >> 8));
}

// Byte by byte: a ranged insert into the reserved buffer trips a false overflow warning of GCC 12
// at -O3.
void PutTag(std::vector<uint8_t>& o, std::string_view tag) {
    for (const char c : tag) o.push_back(static_cast<uint8_t>(c));
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::vector<uint8_t> wav) {
    if (wav.size() < 12 || std::memcmp(wav.data(), "RIFF", 4) != 0 || std::memcmp(wav.data() + 8, "WAVE", 4) != 0) {
        EngineLog::Warning("Sound '" + name + "' is not a WAV file");
        return nullptr;
    }
    uint32_t byteRate = 0;
    uint64_t dataSize = 0;
    size_t pos = 12;
    while (pos + 8 <= wav.size()) {
        const uint32_t size = Le32(&wav[pos + 4]);
        // The byte rate lies 8 bytes into the chunk's body, hence pos + 16 below; both the stated
        // size and the bytes present must cover the 16-byte format.
        if (std::memcmp(&wav[pos], "fmt ", 4) == 0 && size >= 16 && pos + 8 + 16 <= wav.size())
            byteRate = Le32(&wav[pos + 16]);
        // The stated size is cut to what the file really holds, so a truncated file gets the
        // length of its remaining sound.
        if (std::memcmp(&wav[pos], "data", 4) == 0) dataSize = std::min<uint64_t>(size, wav.size() - pos - 8);
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
        pos += 8 + static_cast<size_t>(size) + (size & 1);
    }
    if (byteRate == 0) {
        EngineLog::Warning("Sound '" + name + "' has no format chunk");
        return nullptr;
    }
    // 22,050 data bytes at 44,100 bytes a second give 0.5 s. Without a data chunk the length is 0.
    auto clip =
        std::make_shared<AudioClip>(std::move(name), static_cast<float>(static_cast<double>(dataSize) / byteRate));
    clip->wav_ = std::move(wav);
    return clip;
}

std::vector<uint8_t> AudioClip::SineWav(float frequency, float seconds, int sampleRate, float amplitude) {
    const auto samples = static_cast<uint32_t>(std::lround(seconds * static_cast<float>(sampleRate)));
    std::vector<uint8_t> o;
    o.reserve(44 + samples * 2);
    PutTag(o, "RIFF");
    // The RIFF size leaves out its own 8-byte header: 44 - 8 = 36, plus two bytes a sample.
    Put32(o, 36 + samples * 2);
    PutTag(o, "WAVEfmt ");
    Put32(o, 16);
    Put16(o, 1);  // PCM
    Put16(o, 1);  // mono
    Put32(o, static_cast<uint32_t>(sampleRate));
    Put32(o, static_cast<uint32_t>(sampleRate) * 2);
    Put16(o, 2);
    Put16(o, 16);
    PutTag(o, "data");
    Put32(o, samples * 2);
    for (uint32_t i = 0; i < samples; ++i) {
        // A short fade at both ends keeps the tone free of clicks.
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        // Rises from 0 to 1 over the first 0.02 s (0.02 x 50 = 1) and falls likewise at the end. A
        // tone shorter than 0.04 s never reaches full amplitude.
        const float edge = std::min({1.0f, t * 50.0f, (seconds - t) * 50.0f});
        const float v = std::sin(2.0f * std::numbers::pi_v<float> * frequency * t) * amplitude * std::max(edge, 0.0f);
        // An amplitude of at most 1 keeps the value within 16 bits.
        Put16(o, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767.0f))));
    }
    return o;
}

}  // namespace Platform
