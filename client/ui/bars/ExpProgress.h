#pragma once
// An experience bar that counts up after a gain: it fills to each level's end, raises LevelUp and
// starts the next level from 0 with that level's span, then fills to the final experience.
#include <memory>
#include <string>

#include "client/ui/bars/ProgressBar.h"
#include "model/account/Experience.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

class ExpProgress : public Platform::Component {
    GLIM_COMPONENT(ExpProgress)

public:
    ExpProgress() = default;
    // Settings only: a copy has no experiences and no LevelUp handlers of its own yet.
    ExpProgress(const ExpProgress& o)
        : Component(o), IsPlayer(o.IsPlayer), Level(o.Level), Progress(o.Progress), Format(o.Format) {}

    // Player levels when set (the rows' upUserLv), hero levels otherwise (upCardLv).
    bool IsPlayer = false;
    Platform::Ref<Platform::Text> Level;
    Platform::Ref<ProgressBar> Progress;
    std::string Format = "{0}";

    void RemapRefs(const Platform::CloneMap& m) override {
        m.Remap(Level);
        m.Remap(Progress);
    }

    // Shows `begin`; Animate then counts up to `final`.
    void Setup(const Zentro::Glimmark::Model::Experience& begin, const Zentro::Glimmark::Model::Experience& final);
    // One run at a time is expected. Stops at the end of a level the level table has no next row
    // for (there is no span to count in), without raising LevelUp.
    Platform::RoutineHandle Animate();
    Platform::Event<>& LevelUp() { return *levelUp_; }

    const Zentro::Glimmark::Model::Experience& beginExperience() const { return beginExperience_; }
    const Zentro::Glimmark::Model::Experience& finalExperience() const { return finalExperience_; }

protected:
    virtual void OnLevelUp() { levelUp_->Raise(); }
    void OnDestroyed() override { levelUp_ = std::make_unique<Platform::Event<>>(); }

private:
    Platform::Routine Run();
    void ShowLevel(int32_t level);

    Zentro::Glimmark::Model::Experience beginExperience_;
    Zentro::Glimmark::Model::Experience finalExperience_;
    std::unique_ptr<Platform::Event<>> levelUp_ = std::make_unique<Platform::Event<>>();
};
