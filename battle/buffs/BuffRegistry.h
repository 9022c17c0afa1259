#pragma once
// The buff classes by full name ("Zentro.Glimmark.Buffs.{X}Buff"). The catalogue lists every class
// in one function (BuffCatalogue.cpp), so nothing registers itself.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class AttachBuffAction;
class Buff;

class BuffRegistry {
public:
    // Every buff class is made from exactly the attach action.
    using Factory = std::function<Model::Ptr<Buff>(const Model::Ptr<AttachBuffAction>&)>;

    static constexpr std::string_view NamePrefix = "Zentro.Glimmark.Buffs.";
    static constexpr std::string_view NameSuffix = "Buff";

    // The full class name for an implementation name.
    static std::string FullName(std::string_view assemblyType);

    void Add(std::string_view fullName, Factory factory);
    bool Contains(std::string_view fullName) const;
    // The class of the action's record by its implementation name; the base Buff for a record
    // without a Name or whose name selects no class.
    Model::Ptr<Buff> Create(const Model::Ptr<AttachBuffAction>& buffAction) const;

    // The registry of every buff class of the battle core.
    static const BuffRegistry& Catalogue();

private:
    std::unordered_map<std::string, Factory> factories_;
};

}  // namespace Zentro::Glimmark
