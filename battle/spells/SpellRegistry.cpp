/*
 * Turns a record into a spell object by looking up its full class name among the registered
 * factories, falling back to the base class.
 */
#include "battle/spells/SpellRegistry.h"

#include "battle/spells/Spell.h"
#include "battle/spells/SpellInfo.h"

namespace Zentro::Glimmark {

std::string SpellRegistry::FullName(std::string_view assemblyType) {
    std::string name(NamePrefix);
    name.append(assemblyType);
    name.append(NameSuffix);
    return name;
}

// A second factory under the same name replaces the first.
void SpellRegistry::Add(std::string_view fullName, Factory factory) {
    factories_.insert_or_assign(std::string(fullName), std::move(factory));
}

bool SpellRegistry::Contains(std::string_view fullName) const { return factories_.contains(std::string(fullName)); }

Model::Ptr<Spell> SpellRegistry::Create(const Model::Ptr<SpellInfo>& spellInfo, Member* speller) const {
    // A null record skips the lookup and is handed to the base Spell as it is.
    if (spellInfo) {
        auto it = factories_.find(FullName(spellInfo->AssemblyType()));
        if (it != factories_.end()) return it->second(spellInfo, speller);
    }
    return std::make_shared<Spell>(spellInfo, speller);
}

}  // namespace Zentro::Glimmark
