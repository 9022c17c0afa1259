// Every buff class of the battle core, one X(Name) line each: X(Stun) makes Buffs::StunBuff under
// "Zentro.Glimmark.Buffs.StunBuff". Include the class's header above the list.
#include "battle/buffs/BlindBuff.h"
#include "battle/buffs/Buff.h"
#include "battle/buffs/BuffRegistry.h"
#include "battle/buffs/DamageBuff.h"
#include "battle/buffs/DeathPactBuff.h"
#include "battle/buffs/DisarmBuff.h"
#include "battle/buffs/ImprisonmentBuff.h"
#include "battle/buffs/LightEchoBuff.h"
#include "battle/buffs/LivingArmorBuff.h"
#include "battle/buffs/MartyrBloodBuff.h"
#include "battle/buffs/PietyWardBuff.h"
#include "battle/buffs/SilenceBuff.h"
#include "battle/buffs/SleepBuff.h"
#include "battle/buffs/SprintBuff.h"
#include "battle/buffs/StunBuff.h"
#include "battle/buffs/TauntBuff.h"
#include "battle/buffs/VampiricAuraBuff.h"
#include "battle/buffs/WarCryBuff.h"

// A class missing from this list fails quietly: its name is not found, so BuffRegistry::Create
// hands out a plain Buff without the class's own hooks. Write the entry without the Buff suffix,
// which the registration macro pastes on. The order of the entries has no effect.
#define GLIM_BUFF_CLASSES(X) \
    X(Blind)                 \
    X(Damage)                \
    X(DeathPact)             \
    X(Disarm)                \
    X(Imprisonment)          \
    X(LightEcho)             \
    X(LightEchoHolo)         \
    X(LivingArmor)           \
    X(MartyrBlood)           \
    X(PietyWard)             \
    X(PietyWardHolo)         \
    X(Silence)               \
    X(Sleep)                 \
    X(Sprint)                \
    X(Stun)                  \
    X(Taunt)                 \
    X(VampiricAura)          \
    X(WarCry)

namespace Zentro::Glimmark {

// Expands inside Catalogue() and needs its local r. One token gives both the key and the type:
// X(Sleep) adds "Zentro.Glimmark.Buffs.SleepBuff" with a factory making Buffs::SleepBuff, so the
// two cannot drift apart. The closing semicolon lets the entries follow one another without
// separators.
#define GLIM_BUFF_REGISTER_(Name)                                                    \
    r.Add(BuffRegistry::FullName(#Name), [](const Model::Ptr<AttachBuffAction>& a) { \
        return Model::Ptr<Buff>(std::make_shared<Buffs::Name##Buff>(a));             \
    });

const BuffRegistry& BuffRegistry::Catalogue() {
    // Built on the first call, once even with several threads calling, and const afterwards, so
    // lookups need no lock.
    static const BuffRegistry registry = [] {
        BuffRegistry r;
        GLIM_BUFF_CLASSES(GLIM_BUFF_REGISTER_)
        return r;
    }();
    return registry;
}

}  // namespace Zentro::Glimmark
