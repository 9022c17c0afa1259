/*
 * Plays an experience gain as a coroutine over a ProgressBar. Setup stores both ends and draws the
 * first; Animate then starts Run, which awaits one bar tween per level gained and a last one to
 * the final experience. From level 3 at 80 of 100 to level 5 at 30, the bar goes 80 to 100, 0 to
 * level 4's span, then 0 to 30.
 */
#include "client/ui/bars/ExpProgress.h"

#include "dataengine/DataEngineExtentions.h"
#include "model/core/Format.h"
#include "model/core/Log.h"
#include "platform/engine/Node.h"

using namespace Platform;
namespace Model = Zentro::Glimmark::Model;
using Zentro::Glimmark::DataEngine::DataEngineExtentions;

void ExpProgress::ShowLevel(int32_t level) {
    if (Text* text = Level.Get()) text->text(Model::Format(Format, level));
}

void ExpProgress::Setup(const Model::Experience& begin, const Model::Experience& final) {
    beginExperience_ = begin;
    finalExperience_ = final;
    ShowLevel(begin.Level);
    if (ProgressBar* bar = Progress.Get()) {
        bar->Max(static_cast<float>(begin.Upgrade));
        bar->Progress(static_cast<float>(begin.Exp));
    }
}

RoutineHandle ExpProgress::Animate() { return StartRoutine(Run()); }

Routine ExpProgress::Run() {
    Model::Experience current = beginExperience_;
    // Fixed here, while the final Exp is read only after the loop, so Setup must not be called
    // during a run. With no level gained the loop is skipped and the bar moves within the first
    // span.
    const int32_t levels = finalExperience_.Level - beginExperience_.Level;
    for (int32_t i = 0; i < levels; ++i) {
        ProgressBar* bar = Progress.Get();
        if (!bar) co_return;
        co_await bar->AnimateValueTo(static_cast<float>(current.Upgrade), 0.25f);
        // The row of the level being entered supplies the span for the next pass.
        const Model::Ptr<Model::UpgradeExp> row = DataEngineExtentions::GetUpgrade(current.Level + 1);
        if (!row) {
            Model::Log("ExpProgress: no level row {0}, stopped at the end of level {1}", current.Level + 1,
                       current.Level);
            co_return;
        }
        ShowLevel(current.Level + 1);
        OnLevelUp();
        current.Level += 1;
        current.Upgrade = IsPlayer ? row->upUserLv() : row->upCardLv();
        current.Exp = 0;
        // A LevelUp handler may have taken the bar away.
        bar = Progress.Get();
        if (!bar) co_return;
        bar->Max(static_cast<float>(current.Upgrade));
        bar->Progress(0);
    }
    if (ProgressBar* bar = Progress.Get()) co_await bar->AnimateValueTo(static_cast<float>(finalExperience_.Exp), 0.5f);
}
