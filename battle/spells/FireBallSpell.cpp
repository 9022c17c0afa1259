/*
 * Rolls the number of splash targets first, then draws them together with the main target in one
 * pick, marking the splash entries by Priority for the damage step.
 */
#include "battle/spells/FireBallSpell.h"

#include "battle/actions/AttackAction.h"
#include "battle/spells/PositionHelper.h"
#include "battle/spells/SpellInfo.h"
#include "battle/spells/SpellSupport.h"
#include "battle/spells/Targets.h"
#include "battle/units/AttackDamage.h"

namespace Zentro::Glimmark::Spells {

Model::Ptr<Targets> FireBallSpell::GetPreferredTargets() {
    const Side side = SpellInfo()->TargetSide();
    const float rate = GetAdditionalValue("Sputter_Rate", 0.0f);
    const size_t living = PositionHelper::GetAllEnimies(*Speller(), side).size();
    int32_t splashes = 0;
    // One roll for each living member beyond the first: with four living and two successes, three
    // targets are requested. Starting at 1 also keeps an empty side from rolling.
    for (size_t i = 1; i < living; ++i) splashes += Roll(rate) ? 1 : 0;
    auto targets = std::make_shared<Targets>();
    bool main = true;
    for (Member* member : PositionHelper::GetEnimies(*Speller(), side, splashes + 1)) {
        const Model::Ptr<Target> entry = targets->AddTarget(member);
        // The first member drawn is the main target and keeps its default priority.
        if (!main) entry->Priority(-1);
        main = false;
    }
    return targets;
}

void FireBallSpell::OnFixDamage(const Model::Ptr<AttackDamage>& damage) {
    SpellSupport::ScaleSplashDamage(damage, GetAdditionalValue("Sputter_Damage", 0.2f));
}

}  // namespace Zentro::Glimmark::Spells
