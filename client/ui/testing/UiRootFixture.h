#pragma once
// A screen test with the UI root: the root scene "Launch" holds the root (canvas, pop-up and
// top-most layers) and a Launch scene root; tests add their own scenes with AddGameScene.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "client/ui/core/ISoundSeam.h"
#include "client/ui/core/UIHooks.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/navigation/GameScene.h"
#include "client/ui/navigation/NavigationManager.h"
#include "client/ui/testing/UiRoot.h"
#include "platform/engine/EngineLog.h"
#include "platform/media/DeviceInfo.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/testing/ScreenTest.h"

namespace UiTesting {

// Records the framework's sound calls.
struct RecordingSound : ISoundSeam {
    std::vector<std::string> calls;
    void ChangeBGM(const std::string& name, float volume) override {
        calls.push_back("bgm " + name + " " + std::to_string(volume).substr(0, 3));
    }
    void PlaySound(const std::string& name) override { calls.push_back("sound " + name); }
    void PlaySound(const std::shared_ptr<Platform::AudioClip>&, float volume) override {
        calls.push_back("clip " + std::to_string(volume).substr(0, 3));
    }
};

class Launch : public GameScene {
    GLIM_COMPONENT(Launch)
};

class UiRootTest : public ::testing::Test {
protected:
    Platform::ScreenTest t{640, 1136};
    RecordingSound sound;

    void SetUp() override {
        // The harness writes its shots where this variable points: into the build folder.
        setenv("GLIM_SCREENSHOT_DIR", GLIM_SCREENSHOT_DIR, 0);
        Platform::EngineLog::SetEcho(false);
        Platform::DeviceInfo::Instance().readOnlyPath = GLIM_ARTGEN_DIR;
        Platform::DeviceInfo::Instance().dataPath = GLIM_ARTGEN_DIR "/no-data";
        UIHooks::Instance().Reset();
        t.GetEngine().AddScene("Launch", [](Platform::Engine& e) {
            BuildRoot(e);
            e.CreateNode("Launch").AddComponent<Launch>();
        });
        t.GetEngine().LoadScene("Launch");
        t.Step(2);
        ASSERT_NE(Root(), nullptr);
        Root()->Sound(&sound);
    }
    void TearDown() override {
        UIHooks::Instance().Reset();
        Platform::EngineLog::SetEcho(true);
    }

    ViewSystem* Root() { return ViewSystem::Current(); }
    NavigationManager& Nav() { return NavigationManager::Instance(); }
};

}  // namespace UiTesting
