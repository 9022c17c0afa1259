#pragma once
// A sound: its name, its length and its WAV bytes. The backend keeps its decoded form beside it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/media/Asset.h"

namespace Platform {

class AudioClip final : public Asset {
public:
    // A clip without sound data (a test's or a backend's stand-in).
    AudioClip(std::string name, float lengthSeconds) : Asset(std::move(name)), length_(lengthSeconds) {}
    // Null with a log line when the bytes are not a PCM WAV.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::vector<uint8_t> wav);
    // 16-bit mono PCM of a sine tone, for generated sounds.
    static std::vector<uint8_t> SineWav(float frequency, float seconds, int sampleRate = 22050, float amplitude = 0.3f);

    float Length() const { return length_; }
    const std::vector<uint8_t>& Wav() const { return wav_; }
    std::shared_ptr<void>& BackendData() const { return backendData_; }

private:
    float length_ = 0;
    std::vector<uint8_t> wav_;
    mutable std::shared_ptr<void> backendData_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace Platform
