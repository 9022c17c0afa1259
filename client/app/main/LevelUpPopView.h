#pragma once
// The pop-up after a player level-up (the banner opens it): the old and new level, energy, maximum
// energy and maximum hero level, and the function the new level opens, which a tap goes to.
#include "client/ui/popview/PopView.h"
#include "model/core/Reflection.h"
#include "platform/media/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Zentro::Glimmark::Model {
class FunctionPath;
}

class LevelUpPopView : public PopView {
    GLIM_COMPONENT(LevelUpPopView)

public:
    static void RegisterTemplate(Platform::Resources& resources);

    Platform::Ref<Platform::Image> Head;
    Platform::Ref<Platform::Text> LevelUpTitle, OldLevelText, NewLevelText, OldEnergyText, NewEnergyText,
        OldMaxEnergyText, NewMaxEnergyText, OldMaxHeroLevelText, NewMaxHeroLevelText, NewFunctionText;
    Platform::Ref<Platform::RectTransform> NewFunctionPanel;
    Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::FunctionPath> func;

    void RemapRefs(const Platform::CloneMap& m) override;

    // Bound to the new function's panel.
    void NavigateToNew();

protected:
    void OnFirstFrame() override;

private:
    Platform::Routine Setup();
};
