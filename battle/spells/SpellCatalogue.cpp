// Every spell class of the battle core, one X(Name) line each: X(FireBall) makes
// Spells::FireBallSpell under "Zentro.Glimmark.Spells.FireBallSpell". Include the class's header
// above the list.
#include "battle/spells/BloodSacrificeSpell.h"
#include "battle/spells/ChainFrostSpell.h"
#include "battle/spells/ChakraEnergySpell.h"
#include "battle/spells/CullingBladeSpell.h"
#include "battle/spells/DEFSpell.h"
#include "battle/spells/DeathSpell.h"
#include "battle/spells/DieoutAxeSpell.h"
#include "battle/spells/FireBallSpell.h"
#include "battle/spells/GodEclipseSpell.h"
#include "battle/spells/HealingChakraEnergySpell.h"
#include "battle/spells/HellfireSpell.h"
#include "battle/spells/HoloSpell.h"
#include "battle/spells/LifePulseSpell.h"
#include "battle/spells/MysticSnakeSpell.h"
#include "battle/spells/PoisonousBiteSpell.h"
#include "battle/spells/RandomShootSpell.h"
#include "battle/spells/ShadowPressureSpell.h"
#include "battle/spells/SnipeSpell.h"
#include "battle/spells/Spell.h"
#include "battle/spells/SpellRegistry.h"
#include "battle/spells/SprintSpell.h"
#include "battle/spells/TacticalNukeSpell.h"
#include "battle/spells/VenomOrbSpell.h"

// The one place where a class joins the catalogue. Each entry is pasted in front of "Spell" to
// name the class and also turned into text for the key, so renaming an entry changes the key a
// record has to select. An entry whose header is not included above does not compile.
#define GLIM_SPELL_CLASSES(X) \
    X(BloodSacrifice)         \
    X(ChainFrost)             \
    X(ChakraEnergy)           \
    X(CullingBlade)           \
    X(DEF)                    \
    X(Death)                  \
    X(DieoutAxe)              \
    X(FireBall)               \
    X(GodEclipse)             \
    X(HealingChakraEnergy)    \
    X(Hellfire)               \
    X(Holo)                   \
    X(LifePulse)              \
    X(MysticSnake)            \
    X(PoisonousBite)          \
    X(RandomShoot)            \
    X(ShadowPressure)         \
    X(Snipe)                  \
    X(Sprint)                 \
    X(TacticalNuke)           \
    X(VenomOrb)

namespace Zentro::Glimmark {

// Expects a local registry named r where it is expanded. The class must be constructible from the
// record and the speller and must convert to Spell. The explicit Ptr<Spell> gives every maker the
// same return type, whatever class it builds.
#define GLIM_SPELL_REGISTER_(Name)                                                                 \
    r.Add(SpellRegistry::FullName(#Name), [](const Model::Ptr<SpellInfo>& info, Member* speller) { \
        return Model::Ptr<Spell>(std::make_shared<Spells::Name##Spell>(info, speller));            \
    });

const SpellRegistry& SpellRegistry::Catalogue() {
    // Filled by the first call, which the language runs once even when threads race for it. Since
    // the registry is const afterwards, lookups share it without changing it.
    static const SpellRegistry registry = [] {
        SpellRegistry r;
        GLIM_SPELL_CLASSES(GLIM_SPELL_REGISTER_)
        return r;
    }();
    return registry;
}

}  // namespace Zentro::Glimmark
