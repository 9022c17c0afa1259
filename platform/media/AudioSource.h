#pragma once
// A component that plays one clip at a time on the current audio backend.
#include "platform/engine/Component.h"
#include "platform/media/AudioClip.h"

namespace Platform {

class AudioSource : public Component {
    GLIM_COMPONENT(AudioSource)

public:
    const AudioClipPtr& clip() const { return clip_; }
    // Sets the clip without playing it; a playing clip stops.
    void clip(AudioClipPtr c);
    float volume() const { return volume_; }
    // Changes a playing sound at once.
    void volume(float v);
    bool loop() const { return loop_; }
    void loop(bool l) { loop_ = l; }

    // From the beginning of the clip, also when it is already playing. Without a clip, nothing.
    void Play();
    void Stop();
    // Until the clip's length has passed (forever while looping) or Stop.
    bool isPlaying() const;

protected:
    void OnDisabled() override;

private:
    AudioClipPtr clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool playing_ = false;
    int64_t startUs_ = 0;
};

}  // namespace Platform
