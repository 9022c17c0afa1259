/*
 * Turns a side relative to the acting member into a team, lists that team's living members in team
 * order, and picks from the list by chance, hit points or energy gap. The pickers share the
 * file-local helpers and hold no state, so each call sees the battle as it stands. The overload
 * taking an AttackRange maps a spell's range to one of the other pickers.
 */
#include "battle/spells/PositionHelper.h"

#include <algorithm>

#include "battle/RandomHelper.h"
#include "battle/director/Director.h"
#include "battle/spells/Spell.h"
#include "battle/spells/SpellInfo.h"
#include "battle/units/Member.h"
#include "battle/units/Team.h"

namespace Zentro::Glimmark {

namespace {
// Empty when no team is found. Team order is kept, and the tie rules of the sorted picks rest on
// it.
std::vector<Member*> Living(const Member& character, Side targetSide) {
    std::vector<Member*> living;
    if (Team* team = PositionHelper::GetTargetTeam(character, targetSide))
        for (const Model::Ptr<Member>& member : team->GetSurvivalMembers()) living.push_back(member.get());
    return living;
}

// A taunter draws the picks of the opposing side only, and only while it lives.
Member* Taunter(const Member& character, Side targetSide) {
    Member* taunter = character.TauntTarget();
    if (targetSide == Side::Ally || !taunter || taunter->IsDead()) return nullptr;
    return taunter;
}

std::vector<Member*> ByHP(const Member& character, Side targetSide) {
    std::vector<Member*> living = Living(character, targetSide);
    // Stable, so equal hit points stay in team order: 200, 500, 500 keeps its order, and the front
    // is the first member, the back the third.
    std::stable_sort(living.begin(), living.end(),
                     [](const Member* a, const Member* b) { return a->HP().HPValue() < b->HP().HPValue(); });
    return living;
}
}  // namespace

Team* PositionHelper::GetTargetTeam(const Member& character, Side targetSide) {
    const Model::Ptr<Director> director = Director::Current();
    if (!director) return nullptr;
    const bool own = targetSide == Side::Ally;
    const bool ally = character.Side() == Side::Ally;
    // An enemy asking for Side::Enemy has both flags false, so they match and it gets the player's
    // team.
    return (own == ally ? director->PlayerTeam() : director->EnemyTeam()).get();
}

Member* PositionHelper::GetRandomEnimy(const Member& character, Side targetSide) {
    // A taunter is returned before any number is drawn.
    if (Member* taunter = Taunter(character, targetSide)) return taunter;
    const std::vector<Member*> living = Living(character, targetSide);
    if (living.empty()) return nullptr;
    return living[static_cast<size_t>(RandomHelper::Random(static_cast<int32_t>(living.size())))];
}

std::vector<Member*> PositionHelper::GetEnimies(const Member& character, Side targetSide, int32_t count) {
    const std::vector<Member*> living = Living(character, targetSide);
    std::vector<Member*> picked;
    if (living.empty()) return picked;
    for (int32_t index : RandomHelper::RandomUniqueArray(static_cast<int32_t>(living.size()), count))
        picked.push_back(living[static_cast<size_t>(index)]);
    Member* taunter = Taunter(character, targetSide);
    // Replacing the first pick keeps the count: a draw of members 0 and 1 with member 2 taunting
    // gives 2 and 1.
    if (!picked.empty() && taunter && std::find(picked.begin(), picked.end(), taunter) == picked.end())
        picked.front() = taunter;
    return picked;
}

std::vector<Member*> PositionHelper::GetAllEnimies(const Member& character, Side targetSide) {
    return Living(character, targetSide);
}

Member* PositionHelper::GetWeakestTarget(const Member& character, Side targetSide) {
    const std::vector<Member*> sorted = ByHP(character, targetSide);
    return sorted.empty() ? nullptr : sorted.front();
}

Member* PositionHelper::GetStrongestTarget(const Member& character, Side targetSide) {
    const std::vector<Member*> sorted = ByHP(character, targetSide);
    return sorted.empty() ? nullptr : sorted.back();
}

Member* PositionHelper::GetMaxEnergyTarget(const Member& character, Side targetSide) {
    std::vector<Member*> living = Living(character, targetSide);
    if (living.empty()) return nullptr;
    // Reads the unique spell unchecked, so callers must first make sure that the member has one.
    const auto needed = [](const Member* m) {
        return static_cast<float>(m->UniqueSpell()->SpellInfo()->EnergyNeeded());
    };
    std::stable_sort(living.begin(), living.end(), [&](const Member* a, const Member* b) {
        // Members without a unique spell have no bar to fill: they rank after every other.
        const bool aHas = a->UniqueSpell() != nullptr;
        const bool bHas = b->UniqueSpell() != nullptr;
        if (aHas != bHas) return aHas;
        // Two members without a bar must compare equal, or the sort's ordering would be invalid.
        if (!aHas) return false;
        return needed(a) - a->Energy().Value() < needed(b) - b->Energy().Value();
    });
    // Full bars have a gap of zero or less and sort first, so they are passed over here. With 100
    // needed and energies 90, 100 and 40, the gaps are 10, 0 and 60, and the member at 90 is
    // picked.
    for (Member* member : living)
        if (member->UniqueSpell() && member->Energy().Value() < needed(member)) return member;
    return living.front();
}

std::vector<Member*> PositionHelper::GetEnimies(Member& character, Side targetSide, AttackRange range) {
    switch (range) {
        case AttackRange::One: {
            Member* target = GetRandomEnimy(character, targetSide);
            return target ? std::vector<Member*>{target} : std::vector<Member*>{};
        }
        case AttackRange::Two:
        case AttackRange::Three:
        // The enumerator's value is the count, so renumbering AttackRange would change how many
        // are picked.
        case AttackRange::Four: return GetEnimies(character, targetSide, static_cast<int32_t>(range));
        case AttackRange::All: return GetAllEnimies(character, targetSide);
        // Neither the side nor whether the character lives is looked at.
        case AttackRange::Self: return {&character};
        default: return {};
    }
}

}  // namespace Zentro::Glimmark
