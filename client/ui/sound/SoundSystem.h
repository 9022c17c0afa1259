#pragma once
// The game's effects and music, on the UI root for the whole run. Effects play on pooled players
// and each clip name sounds at most once a frame however many ask; the music fades out and in over
// 2 s on a change. The two mutes are device-wide custom values ("MUTE_BGM", "MUTE_SOUND").
// It is the framework's sound seam while it lives.
#include <memory>
#include <string>
#include <vector>

#include "client/ui/core/ISoundSeam.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioSource.h"
#include "platform/tween/Tween.h"

class SoundSystem : public Platform::Component, public ISoundSeam {
    GLIM_COMPONENT(SoundSystem)

public:
    static constexpr const char* SoundFX = "SoundFX";
    static constexpr const char* MuteMusicKey = "MUTE_BGM";
    static constexpr const char* MuteSoundKey = "MUTE_SOUND";
    static constexpr float FadeSeconds = 2;

    SoundSystem() = default;
    // Settings only: a copy has its own list, flags and music state.
    SoundSystem(const SoundSystem& o) : Component(o), ISoundSeam(o), SoundFXPrefab(o.SoundFXPrefab) {}

    // The template of one effect player (a template node outside the scene).
    Platform::Ref<Platform::AudioSource> SoundFXPrefab;

    void RemapRefs(const Platform::CloneMap& m) override { m.Remap(SoundFXPrefab); }

    // The UI root's sound system: a node for the music with an audio source, the effect player
    // template and this component, under `root`.
    static SoundSystem& Build(Platform::Engine& engine, Platform::Node& root);
    static SoundSystem* Current();

    void PlaySound(const std::string& soundName) override { PlaySound(soundName, 1); }
    // The clip "Audio/{name}"; a name without a clip plays nothing and does not count for the frame.
    void PlaySound(const std::string& soundName, float volume);
    void PlaySound(const Platform::AudioClipPtr& clip, float volume) override { PlaySoundWithDelay(clip, volume, 0); }
    // The clip counts for this frame at once, however long the delay (scaled seconds).
    void PlaySoundWithDelay(const Platform::AudioClipPtr& clip, float volume, float delay);

    // The music already playing only changes its volume; another fades out, switches and fades in.
    // Asked again during a change, the newest wins. While muted the clip is only set.
    void ChangeBGM(const std::string& audioName, float volume) override;
    // Stops the music (when it is not muted).
    void StopBGM();

    bool IsMusicMute() const { return isMusicMute; }
    void IsMusicMute(bool mute);
    bool IsSoundMute() const { return isSoundMute; }
    void IsSoundMute(bool mute);

    Platform::AudioSource* bgmSource();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnAfterFrame() override { soundsInCurrentFrame.clear(); }
    void OnDestroyed() override;

private:
    // The name a clip is known by: "Audio/SD_BUTTON" plays as "SD_BUTTON".
    static std::string NameOf(const Platform::AudioClip& clip);
    bool PlayedThisFrame(const std::string& name) const;
    Platform::Routine PlayLater(Platform::AudioClipPtr clip, float volume, float delay);
    Platform::Routine SwitchMusic(std::string audioName, float volume);
    // Stops a running fade and a running switch: the newest change wins.
    void StopChange();
    Platform::Tween FadeTo(float volume);

    std::vector<std::string> soundsInCurrentFrame;
    bool isMusicMute = false;
    bool isSoundMute = false;
    Platform::Ref<Platform::AudioSource> bgmSource_;
    Platform::Tween fade_;
    Platform::RoutineHandle switch_;
    std::string pendingName_;
    float pendingVolume_ = 1;
};
