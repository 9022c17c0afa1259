/*
 * Tracks one source's clip, volume and start time, and forwards changes to the current backend
 * under its instance id. Whether it still plays is worked out from the engine's real time and the
 * clip's length, without asking the backend.
 */
#include "platform/media/AudioSource.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/media/AudioBackend.h"

namespace Platform {

void AudioSource::clip(AudioClipPtr c) {
    if (c == clip_) return;
    // Stops before the old clip is released, as the backend may still be reading its bytes.
    if (playing_) Stop();
    clip_ = std::move(c);
}

void AudioSource::volume(float v) {
    if (v == volume_) return;
    volume_ = v;
    // An idle source only stores the value; the next Play passes it on.
    if (isPlaying()) AudioBackend::Current().SetVolume(InstanceId(), GetNode().Name(), volume_);
}

void AudioSource::Play() {
    if (!clip_) return;
    AudioBackend::Current().Play(InstanceId(), GetNode().Name(), *clip_, volume_, loop_);
    playing_ = true;
    startUs_ = GetEngine().Time().realTimeUs;
}

void AudioSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    AudioBackend::Current().Stop(InstanceId(), GetNode().Name());
}

bool AudioSource::isPlaying() const {
    if (!playing_ || !clip_) return false;
    if (loop_) return true;
    // Microseconds to seconds: 1,500,000 us into a 2 s clip is 1.5, still playing.
    const double elapsed = static_cast<double>(GetEngine().Time().realTimeUs - startUs_) * 1e-6;
    return elapsed < clip_->Length();
}

void AudioSource::OnDisabled() { Stop(); }

}  // namespace Platform
