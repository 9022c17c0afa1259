/*
 * Plays effects and music for the UI root. An effect request passes the mute flag and the list of
 * names already heard this frame, then a routine borrows a pooled player and gives it back after
 * the clip. Music uses one source on the system's own node, driven by at most one fade and one
 * switch routine, which a newer request cancels first. The mute flags are read from the device's
 * store on the first frame and written back on each change.
 */
#include "client/ui/sound/SoundSystem.h"

#include <algorithm>

#include "client/ui/core/ViewSystem.h"
#include "client/ui/pool/PoolManager.h"
#include "client/ui/resources/ResourceLoader.h"
#include "dataengine/DataManage.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/tween/Tweens.h"

using namespace Platform;
using Zentro::Glimmark::DataEngine::DataManage;

namespace {

Ref<SoundSystem> gCurrent;

AudioClipPtr LoadClip(const std::string& name) { return ResourceLoader::Load<AudioClip>("Audio/" + name); }

// The node's own view system comes first; the current one is only the fallback.
ViewSystem* RootOf(const Node& node) {
    if (ViewSystem* own = node.GetComponent<ViewSystem>()) return own;
    return ViewSystem::Current();
}

}  // namespace

SoundSystem& SoundSystem::Build(Engine& engine, Node& root) {
    // The template is in place before the system registers it.
    Engine::SetupBatch batch(engine);
    AudioSource& music = root.AddComponent<AudioSource>();
    music.loop(true);
    Node& player = engine.CreateTemplate(SoundFX);
    SoundSystem& system = root.AddComponent<SoundSystem>();
    system.SoundFXPrefab = player.AddComponent<AudioSource>();
    return system;
}

SoundSystem* SoundSystem::Current() { return gCurrent.Get(); }

std::string SoundSystem::NameOf(const AudioClip& clip) {
    const std::string& name = clip.Name();
    const size_t slash = name.rfind('/');
    // In "Audio/SD_BUTTON" the slash is at index 5, so the name starts at 6; without a slash the
    // whole name is kept.
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

bool SoundSystem::PlayedThisFrame(const std::string& name) const {
    return std::find(soundsInCurrentFrame.begin(), soundsInCurrentFrame.end(), name) != soundsInCurrentFrame.end();
}

AudioSource* SoundSystem::bgmSource() {
    // Looked up on first use and again if the source has died; callers must still expect null.
    if (!bgmSource_.Alive()) bgmSource_ = GetNode().GetComponent<AudioSource>();
    return bgmSource_.Get();
}

void SoundSystem::OnCreate() {
    gCurrent = this;
    if (ViewSystem* root = RootOf(GetNode())) root->Sound(this);
    if (AudioSource* prefab = SoundFXPrefab.Get()) PoolManager::Pool().RegisterPrefab(SoundFX, *prefab);
}

void SoundSystem::OnDestroyed() {
    // A newer system may have taken the place already, so only its own registration is cleared,
    // here and on the root.
    if (gCurrent.Get() == this) gCurrent = {};
    if (ViewSystem* root = RootOf(GetNode()); root && root->Sound() == this) root->Sound(nullptr);
}

void SoundSystem::OnFirstFrame() {
    // The device's manager (a test's own when it has one), as every other reader of the store.
    DataManage& data = DataManage::Current();
    isMusicMute = data.GetCusomValue<bool>(MuteMusicKey, true);
    isSoundMute = data.GetCusomValue<bool>(MuteSoundKey, true);
    // A change asked before this frame has already started the music its own way.
    if (isMusicMute || switch_.IsRunning()) return;
    if (AudioSource* music = bgmSource()) {
        // Read before it is set to 0, because this is the volume the fade-in has to end at.
        const float target = music->volume();
        music->volume(0);
        music->Play();
        FadeTo(target);
    }
}

void SoundSystem::PlaySound(const std::string& soundName, float volume) {
    // This check saves loading a clip that would be dropped. The next method checks again by the
    // clip's own name, so a clip and its name count as one.
    if (isSoundMute || PlayedThisFrame(soundName)) return;
    if (AudioClipPtr clip = LoadClip(soundName)) PlaySoundWithDelay(clip, volume, 0);
}

void SoundSystem::PlaySoundWithDelay(const AudioClipPtr& clip, float volume, float delay) {
    if (isSoundMute || !clip) return;
    std::string name = NameOf(*clip);
    if (PlayedThisFrame(name)) return;
    // Noted when asked, not when heard, so a second request in this frame is dropped even if this
    // one is delayed.
    soundsInCurrentFrame.push_back(std::move(name));
    StartRoutine(PlayLater(clip, volume, delay));
}

Routine SoundSystem::PlayLater(AudioClipPtr clip, float volume, float delay) {
    // Without a delay nothing is awaited before Play, so the sound starts within the call that
    // asked for it.
    if (delay > 0) {
        co_await WaitSeconds{delay};
        // Muted while it waited: the player hears nothing more.
        if (isSoundMute) co_return;
    }
    AudioSource* player = PoolManager::Pool().Instantiate<AudioSource>(SoundFX);
    if (!player) co_return;
    // Held as a Ref because the node can be destroyed while the clip is waited out below.
    Ref<Node> node(player->GetNode());
    player->SetEnabled(true);
    node->SetParent(&GetNode());
    node->SetPosition({0, 0, 0});
    node->SetLocalScale({1, 1, 1});
    player->loop(false);
    player->clip(clip);
    player->volume(volume);
    player->Play();
    // Real time, unlike the delay, so a time scale of 0 does not keep a finished player from the
    // pool.
    co_await WaitRealtime{clip->Length()};
    if (node.Alive()) PoolManager::Pool().Destroy(node);
}

Tween SoundSystem::FadeTo(float volume) {
    fade_.Kill();
    AudioSource* music = bgmSource();
    if (!music) return {};
    // The tween can outlive the source, so its callbacks go through a Ref: a dead source reads as
    // 0 and ignores writes.
    Ref<AudioSource> target(music);
    // Music runs on real time: a paused battle (time scale 0) must not hold a change halfway.
    fade_ = Tweens::To<float>(
        [target] {
            const AudioSource* s = target.Get();
            return s ? s->volume() : 0.0f;
        },
        [target](float v) {
            if (AudioSource* s = target.Get()) s->volume(v);
        },
        volume, FadeSeconds);
    fade_.SetTarget(*music).SetUnscaled();
    return fade_;
}

// Both have to go: a switch left running would still put its own clip in after the newer request.
void SoundSystem::StopChange() {
    fade_.Kill();
    switch_.Stop();
    switch_ = {};
}

void SoundSystem::ChangeBGM(const std::string& audioName, float volume) {
    AudioSource* music = bgmSource();
    if (!music) return;
    // During a fade-out the source still holds the old clip, so asking for that music again lands
    // here and cancels the switch.
    if (music->clip() && NameOf(*music->clip()) == audioName) {
        // The music playing: only its volume, also back up from a change that was fading it out.
        if (switch_.IsRunning() || fade_.IsActive() || music->volume() != volume) {
            StopChange();
            FadeTo(volume);
        }
        return;
    }
    StopChange();
    if (isMusicMute) {
        music->clip(LoadClip(audioName));
        music->volume(volume);
        return;
    }
    // Kept outside the routine for IsMusicMute, which stops the routine but still needs its clip
    // and volume.
    pendingName_ = audioName;
    pendingVolume_ = volume;
    switch_ = StartRoutine(SwitchMusic(audioName, volume));
}

Routine SoundSystem::SwitchMusic(std::string audioName, float volume) {
    co_await FadeTo(0);
    // Fetched again after the wait, since the source may have died during the fade.
    AudioSource* music = bgmSource();
    if (!music) co_return;
    // A name without a clip leaves the music empty.
    music->clip(LoadClip(audioName));
    music->Play();
    FadeTo(volume);
}

void SoundSystem::StopBGM() {
    if (isMusicMute) return;
    StopChange();
    if (AudioSource* music = bgmSource()) music->Stop();
}

void SoundSystem::IsMusicMute(bool mute) {
    if (mute == isMusicMute) return;
    isMusicMute = mute;
    if (AudioSource* music = bgmSource()) {
        if (mute) {
            // A change under way still sets its clip, silently, as a change asked while muted does.
            const bool switching = switch_.IsRunning();
            StopChange();
            if (switching) {
                music->clip(LoadClip(pendingName_));
                music->volume(pendingVolume_);
            }
            music->Stop();
        } else {
            music->Play();
        }
    }
    DataManage::Current().SetCustomValue(MuteMusicKey, mute, true);
}

void SoundSystem::IsSoundMute(bool mute) {
    if (mute == isSoundMute) return;
    isSoundMute = mute;
    // Players already sounding finish their clip; the flag holds back new requests and those still
    // waiting out a delay.
    DataManage::Current().SetCustomValue(MuteSoundKey, mute, true);
}
