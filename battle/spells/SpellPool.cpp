/*
 * Fills a fixed list of records once, when the pool is first asked for, and finds them by a linear
 * search on the name. Callers get the shared records themselves, so a change made through one
 * pointer is seen by all other users.
 */
#include "battle/spells/SpellPool.h"

#include <stdexcept>
#include <string>

#include "battle/spells/SpellInfo.h"

namespace Zentro::Glimmark {

SpellPool& SpellPool::Pool() {
    static SpellPool pool;
    return pool;
}

SpellPool::SpellPool() {
    struct Row {
        const char* name;
        Glimmark::AttackRange range;
        float base;
        float step;
    };
    const Row rows[] = {
        {"Assasinate", AttackRange::One, 30.0f, 5.0f}, {"Bladestorm", AttackRange::Three, 30.0f, 5.0f},
        {"Impale", AttackRange::Two, 20.0f, 5.0f},     {"OneBlade", AttackRange::Two, 15.0f, 5.0f},
        {"Poison", AttackRange::One, 30.0f, 5.0f},
    };
    for (const Row& row : rows) {
        // Each record keeps the class defaults for the rest, such as level 1 and physical damage.
        auto spell = std::make_shared<SpellInfo>();
        spell->Name(row.name);
        spell->AttackRange(row.range);
        spell->AdditionalValues().Set("Default", StepValue(row.base, row.step));
        spells_.push_back(std::move(spell));
    }
}

// The reference stays valid because the list never changes after construction.
const Model::Ptr<SpellInfo>& SpellPool::GetSpell(std::string_view name) const {
    for (const Model::Ptr<SpellInfo>& spell : spells_)
        if (spell->Name() == name) return spell;
    throw std::out_of_range("No spell named " + std::string(name) + " in the pool.");
}

}  // namespace Zentro::Glimmark
