/*
 * Gives the spell a single target through PositionHelper's weakest-target pick and logs the
 * choice; when the pick finds nobody, the list comes back empty rather than null.
 */
#include "battle/spells/HellfireSpell.h"

#include "battle/LogHelper.h"
#include "battle/spells/PositionHelper.h"
#include "battle/spells/Targets.h"
#include "battle/units/Member.h"

namespace Zentro::Glimmark::Spells {

Model::Ptr<Targets> HellfireSpell::GetPreferredTargets() {
    auto targets = std::make_shared<Targets>();
    if (Member* weakest = PositionHelper::GetWeakestTarget(*Speller(), Side::Enemy)) {
        targets->AddTarget(weakest);
        LogHelper::Debug("HellfireSpell: focus weakest target: {0}", weakest->ToString());
    }
    return targets;
}

}  // namespace Zentro::Glimmark::Spells
