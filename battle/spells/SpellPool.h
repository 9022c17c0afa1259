#pragma once
// A process-wide pool of demonstration records; nothing in the battle uses it.
#include <string_view>
#include <vector>

#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class SpellInfo;

class SpellPool {
public:
    static SpellPool& Pool();

    // The first record of exactly that name; throws std::out_of_range for a name no record has.
    const Model::Ptr<SpellInfo>& GetSpell(std::string_view name) const;
    const std::vector<Model::Ptr<SpellInfo>>& Spells() const { return spells_; }

private:
    SpellPool();
    std::vector<Model::Ptr<SpellInfo>> spells_;
};

}  // namespace Zentro::Glimmark
