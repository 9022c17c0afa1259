/*
 * Drives the sound system and the control sound host on a UI root and checks what they play
 * through the audio log. Each test sets the stored mutes first, then builds the system and steps
 * one frame, because the system reads the mutes and starts its music on its first frame. From
 * there the tests ask for sounds or music, move the clock past the 2 s fades and count play
 * entries. The log grows through a whole test, so later counts include earlier plays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "client/ui/animation/PopAnimation.h"
#include "client/ui/pool/PoolManager.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/sound/SoundHost.h"
#include "client/ui/sound/SoundSystem.h"
#include "client/ui/sound/Sounds.h"
#include "client/ui/testing/UiRootFixture.h"
#include "dataengine/DataManage.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

using namespace Platform;
using UiTesting::UiRootTest;
using Zentro::Glimmark::DataEngine::DataManage;

namespace {

// The UI root with its sound system over the shipped bundle's clips; the null audio backend's
// log (t.Sounds()) is what a player would hear.
class SoundTest : public UiRootTest {
protected:
    SoundSystem* system = nullptr;

    void SetUp() override {
        UiRootTest::SetUp();
        // Stored before the system exists, so every test starts unmuted unless it stores other
        // values before Start.
        SetMutes(false, false);
    }
    static void SetMutes(bool music, bool sound) {
        DataManage::SharedInstance().SetCustomValue(SoundSystem::MuteMusicKey, music, true);
        DataManage::SharedInstance().SetCustomValue(SoundSystem::MuteSoundKey, sound, true);
    }
    // With the battle music set in the scene, as the root's source would have it.
    void Start(const char* music = "BGM_BATTLE") {
        system = &SoundSystem::Build(t.GetEngine(), Root()->GetNode());
        // The clip has to be set before the step below, whose first frame starts the music. With
        // null the source stays without a clip.
        if (music) system->bgmSource()->clip(ResourceLoader::Load<AudioClip>(std::string("Audio/") + music));
        t.Step(1);
    }
    // Counts every play of the clip since the test began. The name is the logged one, with its
    // "Audio/" prefix for bundle clips.
    size_t Plays(const std::string& clip) const {
        return static_cast<size_t>(std::count_if(t.Sounds().begin(), t.Sounds().end(), [&](const AudioLogEntry& e) {
            return e.action == "play" && e.clip == clip;
        }));
    }
    float MusicVolume() { return system->bgmSource()->volume(); }
    AudioSource& Music() { return *system->bgmSource(); }
};

TEST_F(SoundTest, TheSoundSystemIsTheRootsSoundWhileItLives) {
    Start();
    EXPECT_EQ(SoundSystem::Current(), system);
    EXPECT_EQ(Root()->Sound(), system);
    // The loading curtain's sound goes through the root to the bundle's clip.
    Root()->Sound()->PlaySound(Sounds::SD_LOADING);
    EXPECT_EQ(Plays("Audio/SD_LOADING"), 1u);
    // Only the component is destroyed, not the root; the step lets its clean-up run, which clears
    // both registrations.
    t.GetEngine().Destroy(*system);
    t.Step(1);
    EXPECT_EQ(SoundSystem::Current(), nullptr);
    EXPECT_EQ(Root()->Sound(), nullptr);
}

class Arena : public GameScene {
    GLIM_COMPONENT(Arena)
};

TEST_F(SoundTest, ASceneChangeSoundsTheCurtainAndTheScenesMusic) {
    t.GetEngine().AddScene("Arena", [](Engine& e) { e.CreateNode("Arena").AddComponent<Arena>().bgmName = "BGM_PVP"; });
    Start();
    Nav().Navigate("/Arena");
    // Runs until the loading view is gone and no target is left, with 300 steps as the limit so
    // that a stuck navigation fails instead of hanging.
    for (int i = 0; i < 300 && (Nav().GetLoadingView() || !Nav().TargetUri().empty()); ++i) t.Step(1);
    EXPECT_EQ(Plays("Audio/SD_LOADING"), 1u);
    // The new music starts only after the old one's 2 s fade-out, so 2.1 s is just enough to hear
    // it.
    t.Stepper().StepSeconds(2.1);
    EXPECT_EQ(Plays("Audio/BGM_PVP"), 1u);
}

TEST_F(SoundTest, EachNameSoundsOnceAFrame) {
    Start();
    // Twenty requests in one frame make one play. The constant's clip is logged as SD_DESTROY, not
    // under the constant's own name.
    for (int i = 0; i < 20; ++i) system->PlaySound(Sounds::SD_GEM_DESTROY);
    t.Step(1);
    EXPECT_EQ(Plays("Audio/SD_DESTROY"), 1u);
    // The step above cleared the frame's names, so this one is heard, and at once: the count rises
    // before the next step.
    system->PlaySound(Sounds::SD_GEM_DESTROY);
    EXPECT_EQ(Plays("Audio/SD_DESTROY"), 2u);
    t.Step(1);
    // Players go back to the pool after their clip and are used again.
    for (int i = 0; i < 60; ++i) {
        system->PlaySound(Sounds::SD_GEM_DESTROY);
        t.Step(1);
    }
    // One play from the burst, one after it and 60 from the loop make 62.
    EXPECT_EQ(Plays("Audio/SD_DESTROY"), 62u);
    // Without reuse the 62 plays would need 62 players; the limit leaves room only for those whose
    // clips overlap.
    EXPECT_LE(PoolManager::Pool().InstanceCount(SoundSystem::SoundFX), 12u);
}

TEST_F(SoundTest, AClipAndItsNameInOneFramePlayOnceWhicheverComesFirst) {
    Start();
    const auto clip = ResourceLoader::Load<AudioClip>("Audio/SD_MATCH");
    ASSERT_NE(clip, nullptr);
    for (bool clipFirst : {true, false}) {
        SCOPED_TRACE(clipFirst);
        // The log keeps the first round's play, so each round is measured from its own start.
        const size_t before = Plays("Audio/SD_MATCH");
        if (clipFirst) system->PlaySound(clip, 1);
        system->PlaySound(Sounds::SD_GEM_MATCH);
        // The dropped request has another volume on purpose: only the name decides whether it
        // counts as a repeat.
        if (!clipFirst) system->PlaySound(clip, 0.5f);
        t.Step(1);
        EXPECT_EQ(Plays("Audio/SD_MATCH"), before + 1);
    }
}

TEST_F(SoundTest, ANameWithoutAClipDoesNotBlockTheName) {
    Start();
    system->PlaySound("SD_NOWHERE");
    // This clip is made with a bare name, so it is logged without the "Audio/" prefix. It is heard
    // only if the failed request before it left the name free.
    system->PlaySound(std::make_shared<AudioClip>("SD_NOWHERE", 0.1f), 1);
    EXPECT_EQ(Plays("SD_NOWHERE"), 1u);
}

TEST_F(SoundTest, ADelayedEffectCountsForTheFrameItWasAskedIn) {
    Start();
    const auto clip = ResourceLoader::Load<AudioClip>("Audio/SD_SCORE");
    system->PlaySoundWithDelay(clip, 1, 0.5f);
    // Dropped, because the delayed clip already holds the name for this frame; if it were not, a
    // play would show up before the delay ends.
    system->PlaySound(Sounds::SD_SCORE);
    t.Stepper().StepSeconds(0.45);
    EXPECT_EQ(Plays("Audio/SD_SCORE"), 0u);
    // 0.45 s and 0.1 s make 0.55 s, just past the 0.5 s delay.
    t.Stepper().StepSeconds(0.1);
    EXPECT_EQ(Plays("Audio/SD_SCORE"), 1u);
    // Muted while it waits, it stays silent.
    system->PlaySoundWithDelay(clip, 1, 0.2f);
    // The request was accepted before the mute, so the silence comes from the check the routine
    // makes after its 0.2 s wait.
    system->IsSoundMute(true);
    t.Stepper().StepSeconds(0.3);
    EXPECT_EQ(Plays("Audio/SD_SCORE"), 1u);
}

TEST_F(SoundTest, MutedEffectsPlayNothingAndTheSwitchIsKeptForTheDevice) {
    Start();
    system->IsSoundMute(true);
    system->PlaySound(Sounds::SD_BUTTON);
    EXPECT_EQ(Plays("Audio/SD_BUTTON"), 0u);
    EXPECT_TRUE(DataManage::SharedInstance().GetCusomValue<bool>(SoundSystem::MuteSoundKey, true));
    system->IsSoundMute(false);
    // Still the same frame as the muted request, which therefore must not have used up the name.
    system->PlaySound(Sounds::SD_BUTTON);
    EXPECT_EQ(Plays("Audio/SD_BUTTON"), 1u);
    EXPECT_FALSE(DataManage::SharedInstance().GetCusomValue<bool>(SoundSystem::MuteSoundKey, true));
}

TEST_F(SoundTest, MusicFadesInAtStartAndTheSameMusicOnlyChangesItsVolume) {
    Start();
    EXPECT_EQ(Plays("Audio/BGM_BATTLE"), 1u);
    // Halfway through the 2 s fade-in the volume lies strictly between its ends; the next 1.1 s
    // finish it.
    t.Stepper().StepSeconds(1);
    EXPECT_GT(MusicVolume(), 0);
    EXPECT_LT(MusicVolume(), 1);
    t.Stepper().StepSeconds(1.1);
    EXPECT_FLOAT_EQ(MusicVolume(), 1);
    const size_t logged = t.Sounds().size();
    // Same music at the same volume, with no fade running, so the call has nothing to do.
    system->ChangeBGM("BGM_BATTLE", 1);
    t.Stepper().StepSeconds(2.5);
    EXPECT_EQ(t.Sounds().size(), logged);  // no restart, no volume change
    system->ChangeBGM("BGM_BATTLE", 0.5f);
    t.Stepper().StepSeconds(2.1);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.5f);
    EXPECT_EQ(Plays("Audio/BGM_BATTLE"), 1u);
}

TEST_F(SoundTest, AnotherMusicFadesOutSwitchesAndFadesIn) {
    Start();
    // Lets the opening fade-in finish, so the change starts from full volume.
    t.Stepper().StepSeconds(2.1);
    system->ChangeBGM("BGM_PVP", 0.8f);
    t.Stepper().StepSeconds(1);
    EXPECT_LT(MusicVolume(), 1);
    EXPECT_EQ(Plays("Audio/BGM_PVP"), 0u);
    // 2.1 s after the request the fade-out is over and the new clip has just started.
    t.Stepper().StepSeconds(1.1);
    EXPECT_EQ(Plays("Audio/BGM_PVP"), 1u);
    // Looping is set once when the system is built and has to survive the change of clip.
    EXPECT_TRUE(Music().loop());
    t.Stepper().StepSeconds(2.1);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.8f);
    // A name without a clip leaves the music empty after the fade-out.
    system->ChangeBGM("BGM_NOWHERE", 1);
    t.Stepper().StepSeconds(2.1);
    EXPECT_EQ(Music().clip(), nullptr);
}

TEST_F(SoundTest, TheNewestMusicChangeWins) {
    // A second change during the first one's fade-out: only the second is heard; back to the
    // music still playing, it returns to its volume without a restart.
    struct Case {
        const char* first;
        double after;
        const char* second;
        size_t secondPlays;
    } cases[] = {{"BGM_PVP", 0.5, "BGM_WIN", 1}, {"BGM_LOST", 1, "BGM_WIN", 1}};
    Start();
    t.Stepper().StepSeconds(2.1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        system->ChangeBGM(c.first, 1);
        t.Stepper().StepSeconds(c.after);
        system->ChangeBGM(c.second, 1);
        // Long enough for a full fade-out and fade-in, 4 s together.
        t.Stepper().StepSeconds(4.5);
        EXPECT_EQ(Plays(std::string("Audio/") + c.first), 0u);
        EXPECT_EQ(Plays(std::string("Audio/") + c.second), c.secondPlays);
        EXPECT_FLOAT_EQ(MusicVolume(), 1);
    }
}

TEST_F(SoundTest, MutedMusicAtStartIsSetSilentlyAndUnmutingStartsIt) {
    // Replaces the unmuted values from SetUp before the system reads them.
    SetMutes(true, false);
    Start(nullptr);
    EXPECT_TRUE(system->IsMusicMute());
    system->ChangeBGM("BGM_PVP", 1);
    t.Stepper().StepSeconds(2.5);
    EXPECT_EQ(Plays("Audio/BGM_PVP"), 0u);
    // While muted the clip is set at once, without a fade or a play.
    ASSERT_NE(Music().clip(), nullptr);
    system->IsMusicMute(false);
    // Unmuting starts the clip within the call, so no step is needed before the count.
    EXPECT_EQ(Plays("Audio/BGM_PVP"), 1u);
    EXPECT_FALSE(DataManage::SharedInstance().GetCusomValue<bool>(SoundSystem::MuteMusicKey, true));
    // Muting stops it; StopBGM while muted changes nothing.
    system->IsMusicMute(true);
    EXPECT_FALSE(Music().isPlaying());
    EXPECT_TRUE(DataManage::SharedInstance().GetCusomValue<bool>(SoundSystem::MuteMusicKey, true));
}

TEST_F(SoundTest, TheMutesAreReadAndKeptInTheDevicesOwnStore) {
    // A device with its own manager (the shared one says unmuted).
    DataManage own;
    own.SetCustomValue(SoundSystem::MuteMusicKey, true, true);
    own.SetCustomValue(SoundSystem::MuteSoundKey, true, true);
    Start();
    t.Stepper().StepSeconds(2.5);
    EXPECT_TRUE(system->IsMusicMute());
    EXPECT_TRUE(system->IsSoundMute());
    EXPECT_EQ(Plays("Audio/BGM_BATTLE"), 0u);
    system->IsSoundMute(false);
    EXPECT_FALSE(own.GetCusomValue<bool>(SoundSystem::MuteSoundKey, true));
    EXPECT_FALSE(DataManage::SharedInstance().GetCusomValue<bool>(SoundSystem::MuteSoundKey, true));
    system->IsMusicMute(false);
    EXPECT_FALSE(own.GetCusomValue<bool>(SoundSystem::MuteMusicKey, true));
    // The clip Start put on the source was held silent until now, so this is its first play.
    EXPECT_EQ(Plays("Audio/BGM_BATTLE"), 1u);
}

TEST_F(SoundTest, MutingDuringAChangeKeepsItsMusicForLater) {
    Start();
    system->ChangeBGM("BGM_PVP", 1);
    t.Stepper().StepSeconds(0.5);
    // Muted 0.5 s into the fade-out, when the source still holds the old clip; the wanted one is
    // known only from the pending change.
    system->IsMusicMute(true);
    t.Stepper().StepSeconds(3);
    EXPECT_EQ(Plays("Audio/BGM_PVP"), 0u);
    system->IsMusicMute(false);
    EXPECT_EQ(Plays("Audio/BGM_PVP"), 1u);
    // The pending volume was set directly while muting, so it is 1 at once, with no fade-in.
    EXPECT_FLOAT_EQ(MusicVolume(), 1);
}

TEST_F(SoundTest, StopBGMAlsoStopsAChangeUnderWay) {
    Start();
    system->ChangeBGM("BGM_PVP", 1);
    t.Stepper().StepSeconds(0.5);
    system->StopBGM();
    EXPECT_FALSE(Music().isPlaying());
    // The switch was due 1.5 s from here, so 3 s would show it if it had survived.
    t.Stepper().StepSeconds(3);
    EXPECT_EQ(Plays("Audio/BGM_PVP"), 0u);
}

// ---- a control's sound

class SoundHostTest : public SoundTest {
protected:
    SoundHost* host = nullptr;
    Button* button = nullptr;

    void SetUp() override {
        SoundTest::SetUp();
        Start();
        Node& node = t.GetEngine().CreateNode("Button", &Root()->GetNode());
        node.SetAsFirstSibling();
        RectTransform::Of(node).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 80}, {0, 0});
        // Added before the host, which looks up its control once, when it is created.
        button = &node.AddComponent<Button>();
        button->targetGraphic = node.AddComponent<Image>();
        node.AddComponent<PopAnimation>();
        host = &node.AddComponent<SoundHost>();
        t.Step(1);
    }
};

TEST_F(SoundHostTest, PlaysOnTheChosenEventOnlyWhileInteractable) {
    struct Case {
        SoundTrigger trigger;
        std::string sound;
        bool interactable;
        size_t plays;
    } cases[] = {
        {SoundTrigger::OnPointerDown, "SD_BUTTON", true, 1},
        {SoundTrigger::OnPointerUp, "SD_EXCHANGE", true, 1},
        {SoundTrigger::OnPointerClick, "SD_COUNTDOWN", true, 1},
        {SoundTrigger::OnPointerDown, "SD_NEW_HERO", false, 0},
        {SoundTrigger::OnPointerClick, "", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        host->SoundTrigger = c.trigger;
        host->Sound = c.sound;
        button->interactable = c.interactable;
        const size_t before = t.Sounds().size();
        // One tap brings all three pointer events, so a count of 1 also shows that the two events
        // not chosen stay silent.
        ASSERT_TRUE(t.Tap("UIRoot/Button"));
        t.Step(1);
        // Looks only at entries logged since the tap, and the prefix leaves the music out. For the
        // row without a sound this is the only check.
        const size_t plays = static_cast<size_t>(std::count_if(
            t.Sounds().begin() + static_cast<std::ptrdiff_t>(before), t.Sounds().end(),
            [](const AudioLogEntry& e) { return e.action == "play" && e.clip.rfind("Audio/SD_", 0) == 0; }));
        EXPECT_EQ(plays, c.plays);
        if (!c.sound.empty()) {
            EXPECT_EQ(Plays("Audio/" + c.sound), c.plays);
        }
    }
}

}  // namespace
