/*
 * Maps full class names to factories and picks one for an attach action. A record selects its
 * class by implementation name, and whatever finds no entry gets the base Buff.
 */
#include "battle/buffs/BuffRegistry.h"

#include "battle/actions/AttachBuffAction.h"
#include "battle/buffs/Buff.h"
#include "battle/buffs/BuffInfo.h"

namespace Zentro::Glimmark {

std::string BuffRegistry::FullName(std::string_view assemblyType) {
    std::string name(NamePrefix);
    name.append(assemblyType);
    name.append(NameSuffix);
    return name;
}

void BuffRegistry::Add(std::string_view fullName, Factory factory) {
    // A second Add under the same name replaces the first.
    factories_.insert_or_assign(std::string(fullName), std::move(factory));
}

bool BuffRegistry::Contains(std::string_view fullName) const { return factories_.contains(std::string(fullName)); }

Model::Ptr<Buff> BuffRegistry::Create(const Model::Ptr<AttachBuffAction>& buffAction) const {
    const Model::Ptr<BuffInfo> info = buffAction ? buffAction->Buff() : nullptr;
    // An empty Name gives the base class even when the implementation name is registered.
    if (info && !info->Name().empty()) {
        auto it = factories_.find(FullName(info->AssemblyType()));
        if (it != factories_.end()) return it->second(buffAction);
    }
    return std::make_shared<Buff>(buffAction);
}

}  // namespace Zentro::Glimmark
