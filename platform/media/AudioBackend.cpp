/*
 * Passes play, stop and volume requests to the one backend that is current for the process. The
 * null backend turns each call into a log line stamped with the engine's frame, and remembers
 * which clip a source last started so that later lines can name it. The mixer backend maps source
 * ids to SDL_mixer channels and stores the decoded chunk in the clip itself, so that repeated
 * plays decode once. When its device did not open, it holds no channels and its calls do nothing.
 */
#include "platform/media/AudioBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"

namespace Platform {
namespace {

std::unique_ptr<AudioBackend>& Slot() {
    // The slot is never empty: it starts with a null backend and SetCurrent replaces null with
    // one, so Current can dereference it unchecked.
    static std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    return backend;
}

int64_t Frame() {
    Engine* e = Engine::Current();
    return e ? e->Time().frameCount : 0;
}

}  // namespace

AudioBackend& AudioBackend::Current() { return *Slot(); }

void AudioBackend::SetCurrent(std::unique_ptr<AudioBackend> backend) {
    Slot() = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

void NullAudioBackend::Play(int32_t sourceId, const std::string& sourceName, const AudioClip& clip, float volume,
                            bool loop) {
    log_.push_back({Frame(), sourceName, "play", clip.Name(), volume, loop});
    // Replaces the source's earlier clip without logging a stop. Nothing removes a clip that has
    // run out, so a later stop still names it.
    std::erase_if(playing_, [&](const auto& p) { return p.first == sourceId; });
    playing_.emplace_back(sourceId, clip.Name());
}

void NullAudioBackend::Stop(int32_t sourceId, const std::string& sourceName) {
    auto it = std::find_if(playing_.begin(), playing_.end(), [&](const auto& p) { return p.first == sourceId; });
    // Logged before the erase, as the clip's name is read from the element about to go. A source
    // that plays nothing is logged with an empty clip name.
    log_.push_back({Frame(), sourceName, "stop", it == playing_.end() ? std::string() : it->second, 0, false});
    if (it != playing_.end()) playing_.erase(it);
}

void NullAudioBackend::SetVolume(int32_t sourceId, const std::string& sourceName, float volume) {
    auto it = std::find_if(playing_.begin(), playing_.end(), [&](const auto& p) { return p.first == sourceId; });
    log_.push_back({Frame(), sourceName, "volume", it == playing_.end() ? std::string() : it->second, volume, false});
}

MixerAudioBackend::MixerAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        EngineLog::Warning(std::string("Audio does not start: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
        EngineLog::Warning(std::string("Audio device does not open: ") + Mix_GetError());
        // Undoes the subsystem start here, because the destructor returns early while open_ is
        // false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(32);
    open_ = true;
}

MixerAudioBackend::~MixerAudioBackend() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A source keeps its pair after its sound has run out, until it is stopped or another play is
// given the same channel.
int MixerAudioBackend::ChannelOf(int32_t sourceId) const {
    for (const auto& [id, ch] : channels_)
        if (id == sourceId) return ch;
    return -1;
}

void MixerAudioBackend::Play(int32_t sourceId, const std::string& sourceName, const AudioClip& clip, float volume,
                             bool loop) {
    if (!open_ || clip.Wav().empty()) return;
    // Frees the source's channel first, so one source never sounds twice; it also falls silent
    // when the new clip then fails to decode.
    Stop(sourceId, sourceName);
    // The chunk keeps a pointer into the clip's bytes, which live as long as the clip.
    auto& data = clip.BackendData();
    if (!data) {
        // The 1 passed to Mix_LoadWAV_RW makes it close the stream, also on failure.
        SDL_RWops* rw = SDL_RWFromConstMem(clip.Wav().data(), static_cast<int>(clip.Wav().size()));
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) {
            EngineLog::Warning("Sound '" + clip.Name() + "' does not decode: " + Mix_GetError());
            return;
        }
        data = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    }
    const int channel = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(data.get()), loop ? -1 : 0);
    if (channel < 0) return;
    // Set after the start because the mixer picks the channel. A volume of 0.3 gives 0.3 x 128 =
    // 38.4, rounded to 38.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // The mixer may hand out a channel whose earlier sound has ended. The former owner's pair must
    // go, or its Stop would halt this sound.
    std::erase_if(channels_, [&](const auto& p) { return p.second == channel; });
    channels_.emplace_back(sourceId, channel);
}

void MixerAudioBackend::Stop(int32_t sourceId, const std::string&) {
    const int channel = ChannelOf(sourceId);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    std::erase_if(channels_, [&](const auto& p) { return p.first == sourceId; });
}

void MixerAudioBackend::SetVolume(int32_t sourceId, const std::string&, float volume) {
    const int channel = ChannelOf(sourceId);
    if (channel >= 0)
        Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

}  // namespace Platform
