#pragma once
// Where audio sources play: SDL_mixer, or the null backend that only logs what would be heard.
// One backend is current for the process (the null one until another is set).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/AudioClip.h"

namespace Platform {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts the clip from its beginning on the source (stopping what the source played).
    virtual void Play(int32_t sourceId, const std::string& sourceName, const AudioClip& clip, float volume,
                      bool loop) = 0;
    virtual void Stop(int32_t sourceId, const std::string& sourceName) = 0;
    virtual void SetVolume(int32_t sourceId, const std::string& sourceName, float volume) = 0;

    static AudioBackend& Current();
    // Null restores the null backend.
    static void SetCurrent(std::unique_ptr<AudioBackend> backend);
};

// One line of the null backend's log.
struct AudioLogEntry {
    int64_t frame = 0;
    std::string source;
    std::string action;  // "play", "stop", "volume"
    std::string clip;
    float volume = 0;
    bool loop = false;
};

class NullAudioBackend final : public AudioBackend {
public:
    void Play(int32_t sourceId, const std::string& sourceName, const AudioClip& clip, float volume, bool loop) override;
    void Stop(int32_t sourceId, const std::string& sourceName) override;
    void SetVolume(int32_t sourceId, const std::string& sourceName, float volume) override;

    const std::vector<AudioLogEntry>& Log() const { return log_; }
    void ClearLog() { log_.clear(); }

private:
    std::vector<AudioLogEntry> log_;
    std::vector<std::pair<int32_t, std::string>> playing_;  // source id, clip
};

// SDL_mixer on the audio device (the dummy driver in tests). Falls back to silence, with a log
// line, when the device does not open.
class MixerAudioBackend final : public AudioBackend {
public:
    MixerAudioBackend();
    ~MixerAudioBackend() override;
    bool IsOpen() const { return open_; }
    void Play(int32_t sourceId, const std::string& sourceName, const AudioClip& clip, float volume, bool loop) override;
    void Stop(int32_t sourceId, const std::string& sourceName) override;
    void SetVolume(int32_t sourceId, const std::string& sourceName, float volume) override;
    // The mixer channel a source plays on, or -1.
    int ChannelOf(int32_t sourceId) const;

private:
    bool open_ = false;
    std::vector<std::pair<int32_t, int>> channels_;  // source id, mixer channel
};

}  // namespace Platform
