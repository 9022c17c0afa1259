// Every spell class of the battle core, one X(Name) line each: X(FireBall) makes
// Spells::FireBallSpell under "Zentro.Glimmark.Spells.FireBallSpell". Include the class's header
// above the list.
#include "battle/spells/Spell.h"
#include "battle/spells/SpellRegistry.h"

#define GLIM_SPELL_CLASSES(X)

namespace Zentro::Glimmark {

#define GLIM_SPELL_REGISTER_(Name)                                                                 \
    r.Add(SpellRegistry::FullName(#Name), [](const Model::Ptr<SpellInfo>& info, Member* speller) { \
        return Model::Ptr<Spell>(std::make_shared<Spells::Name##Spell>(info, speller));            \
    });

const SpellRegistry& SpellRegistry::Catalogue() {
    static const SpellRegistry registry = [] {
        SpellRegistry r;
        GLIM_SPELL_CLASSES(GLIM_SPELL_REGISTER_)
        return r;
    }();
    return registry;
}

}  // namespace Zentro::Glimmark
