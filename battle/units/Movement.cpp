/*
 * Builds the movements a member goes through, taking the countdown from its unit or from the spell
 * being cast.
 */
#include "battle/units/Movement.h"

#include "battle/spells/SpellInfo.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"

namespace Zentro::Glimmark {

Model::Ptr<Movement> Movement::CreateWaitingMovement(const Member& member) {
    const int32_t rounds = member.Monster() ? member.Monster()->WaitingRound() : 1;
    return std::make_shared<Movement>(MovementState::Waiting, nullptr, rounds);
}

Model::Ptr<Movement> Movement::CreateSpellingMovement(Model::Ptr<SpellInfo> spell) {
    // Read before the move below empties the pointer; a null spell gives 0 rounds.
    const int32_t rounds = spell ? spell->CastRound() : 0;
    return std::make_shared<Movement>(MovementState::Spelling, std::move(spell), rounds);
}

const Model::Ptr<Movement>& Movement::Dead() {
    // Setters called on this object affect every dead member.
    static const Model::Ptr<Movement> dead = std::make_shared<Movement>(MovementState::Dead, nullptr, 0);
    return dead;
}

}  // namespace Zentro::Glimmark
