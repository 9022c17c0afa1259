#include "client/app/guide/GuideManager.h"

#include <optional>
#include <string>

#include "dataengine/DataManage.h"
#include "model/core/NumberText.h"

namespace Model = Zentro::Glimmark::Model;
using Zentro::Glimmark::DataEngine::DataManage;

namespace {

std::unique_ptr<GuideManager>& Slot() {
    static std::unique_ptr<GuideManager> instance;
    return instance;
}

}  // namespace

GuideManager& GuideManager::Guide() {
    std::unique_ptr<GuideManager>& slot = Slot();
    if (!slot) slot = std::make_unique<GuideManager>();
    return *slot;
}

void GuideManager::DisposeInstance() { Slot().reset(); }

GuideManager::GuideManager() {
    const std::optional<std::string> stored = DataManage::Current().GetUserConfig(GUIDE_KEY);
    if (!stored || stored->empty()) return;
    // Only ConfirmCurrentStep writes the setting; anything else there is not a guide to resume, and
    // a guide that cannot be resumed must not hold every screen in it.
    currentStep_ = Model::ParseNumberText<int32_t>(*stored).value_or(-1);
}

void GuideManager::ConfirmCurrentStep() {
    if (!IsGuiding()) return;
    currentStep_ = currentStep_ == MAX_STEP ? -1 : currentStep_ + 1;
    detailStep_ = 0;
    currentStepChanged_.Raise(*this);
    DataManage::Current().SetUserConfig(GUIDE_KEY, std::to_string(currentStep_));
}
