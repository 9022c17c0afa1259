// Every buff class of the battle core, one X(Name) line each: X(Stun) makes Buffs::StunBuff under
// "Zentro.Glimmark.Buffs.StunBuff". Include the class's header above the list.
#include "battle/buffs/Buff.h"
#include "battle/buffs/BuffRegistry.h"

#define GLIM_BUFF_CLASSES(X)

namespace Zentro::Glimmark {

#define GLIM_BUFF_REGISTER_(Name)                                                    \
    r.Add(BuffRegistry::FullName(#Name), [](const Model::Ptr<AttachBuffAction>& a) { \
        return Model::Ptr<Buff>(std::make_shared<Buffs::Name##Buff>(a));             \
    });

const BuffRegistry& BuffRegistry::Catalogue() {
    static const BuffRegistry registry = [] {
        BuffRegistry r;
        GLIM_BUFF_CLASSES(GLIM_BUFF_REGISTER_)
        return r;
    }();
    return registry;
}

}  // namespace Zentro::Glimmark
