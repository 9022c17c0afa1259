#pragma once
// Where the framework asks for sound; the sound system on the UI root fills it. Without one the
// framework plays nothing.
#include <memory>
#include <string>

namespace Platform {
class AudioClip;
}

class ISoundSeam {
public:
    virtual ~ISoundSeam() = default;
    virtual void ChangeBGM(const std::string& name, float volume) = 0;
    virtual void PlaySound(const std::string& name) = 0;
    virtual void PlaySound(const std::shared_ptr<Platform::AudioClip>& clip, float volume) = 0;
};
