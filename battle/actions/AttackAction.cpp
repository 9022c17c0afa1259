/*
 * Works out an attack's spell, hit count and targets on demand from the actor and the spell
 * record. Both target getters and TotalHit go through Spell(), so actor and record must be set
 * before the first read.
 */
#include "battle/actions/AttackAction.h"

#include "battle/spells/Spell.h"
#include "battle/spells/SpellInfo.h"
#include "battle/spells/Targets.h"
#include "battle/units/FloatCast.h"
#include "battle/units/Member.h"

namespace Zentro::Glimmark {

Model::Ptr<Glimmark::Spell> AttackAction::Spell() {
    Member* actor = Actor();
    if (!actor || !spellInfo_) return nullptr;
    spell_ = actor->GetSpell(spellInfo_);
    if (!spell_) spell_ = Spell::CreateSpell(spellInfo_, actor);
    return spell_;
}

int32_t AttackAction::TotalHit() {
    // An explicit count wins even when it is 0, since the optional tests for presence.
    if (totalHit_) return *totalHit_;
    if (spellInfo_) {
        if (const StepValue* hits = spellInfo_->AdditionalValues().Find(HitTotalField)) {
            auto spell = Spell();
            return TruncateToInt32(hits->GetValue(spell ? spell->Level() : spellInfo_->Level()));
        }
    }
    return 1;
}

const Model::Ptr<Glimmark::Targets>& AttackAction::Targets() {
    // A null result is not remembered, so the next read tries again.
    if (!expectTargets_ && Actor() && spellInfo_) {
        if (auto spell = Spell()) expectTargets_ = spell->GetPreferredTargets();
    }
    return expectTargets_;
}

const Model::Ptr<Glimmark::Targets>& AttackAction::BuffTargets() {
    // Null is a valid answer here, so a flag marks the targets as taken.
    if (!buffTargetsTaken_) {
        if (auto spell = Spell()) {
            expectBuffTargets_ = spell->GetBuffTargets();
            buffTargetsTaken_ = true;
        }
    }
    return expectBuffTargets_;
}

}  // namespace Zentro::Glimmark
