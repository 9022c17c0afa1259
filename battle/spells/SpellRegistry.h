#pragma once
// The spell classes by full name ("Zentro.Glimmark.Spells.{X}Spell"). The catalogue lists every
// class in one function (SpellCatalogue.cpp), so nothing registers itself.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class Member;
class Spell;
class SpellInfo;

class SpellRegistry {
public:
    // Every spell class is made from exactly (record, speller).
    using Factory = std::function<Model::Ptr<Spell>(const Model::Ptr<SpellInfo>&, Member*)>;

    static constexpr std::string_view NamePrefix = "Zentro.Glimmark.Spells.";
    static constexpr std::string_view NameSuffix = "Spell";

    // The full class name for an implementation name.
    static std::string FullName(std::string_view assemblyType);

    void Add(std::string_view fullName, Factory factory);
    bool Contains(std::string_view fullName) const;
    // The record's class by its implementation name; the base Spell for a name with no class.
    Model::Ptr<Spell> Create(const Model::Ptr<SpellInfo>& spellInfo, Member* speller) const;

    // The registry of every spell class of the battle core.
    static const SpellRegistry& Catalogue();

private:
    std::unordered_map<std::string, Factory> factories_;
};

}  // namespace Zentro::Glimmark
