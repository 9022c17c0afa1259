#pragma once
// The tutorial guide's progress: eight fixed steps, then -1 (done). The step lives in the player's
// account settings on the game server, read again after each login (DisposeInstance). Screens ask
// the step, highlight their control through GuideMask and confirm the step once they see it done.
#include <cstdint>
#include <memory>

#include "platform/engine/Event.h"

class GuideManager {
public:
    static constexpr int32_t MAX_STEP = 8;
    static constexpr const char* GUIDE_KEY = "NEWER_GUIDE_PROGRESS";

    // The upgrade hint pending after a lost battle.
    enum class UpGuide : int32_t { None = 0, Level = 1, Spell = 2, Equip = 3 };

    // The one instance, made on first use from the account setting.
    static GuideManager& Guide();
    // The next Guide() reads the setting again.
    static void DisposeInstance();

    // Reads the stored step: missing or empty is 1; text that is not a whole number counts as done.
    GuideManager();

    int32_t CurrentStep() const { return currentStep_; }
    void CurrentStep(int32_t step) { currentStep_ = step; }
    int32_t DetailStep() const { return detailStep_; }
    void DetailStep(int32_t step) { detailStep_ = step; }
    UpGuide UpGuideStep() const { return upGuideStep_; }
    void UpGuideStep(UpGuide step) { upGuideStep_ = step; }

    bool IsGuiding() const { return currentStep_ >= 1 && currentStep_ <= MAX_STEP; }
    // Moves a running guide one step on (8 to -1), raises CurrentStepChanged and saves the step.
    void ConfirmCurrentStep();

    // Sender: the guide.
    Platform::Event<GuideManager&>& CurrentStepChanged() { return currentStepChanged_; }

private:
    int32_t currentStep_ = 1;
    int32_t detailStep_ = 0;
    UpGuide upGuideStep_ = UpGuide::None;
    Platform::Event<GuideManager&> currentStepChanged_;
};
