#pragma once
// What a member is doing.
#include <cstdint>

#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class Member;
class SpellInfo;

enum class MovementState : int32_t {
    Waiting = 0,
    Spelling = 1,
    Attack = 2,
    Dead = 3,
};

class Movement {
public:
    Movement() = default;
    Movement(MovementState state, Model::Ptr<SpellInfo> spell, int32_t roundRemain)
        : state_(state), spell_(std::move(spell)), roundRemain_(roundRemain) {}

    // Waiting with the member's waiting interval as the countdown.
    static Model::Ptr<Movement> CreateWaitingMovement(const Member& member);
    static Model::Ptr<Movement> CreateSpellingMovement(Model::Ptr<SpellInfo> spell);
    // The one movement in state Dead that every dead member shares.
    static const Model::Ptr<Movement>& Dead();

    MovementState State() const { return state_; }
    void State(MovementState v) { state_ = v; }
    // The spell being used or cast; null while waiting.
    const Model::Ptr<SpellInfo>& Spell() const { return spell_; }
    void Spell(Model::Ptr<SpellInfo> v) { spell_ = std::move(v); }
    // Waiting: team actions left before the next default attack; spelling: the cast rounds.
    int32_t RoundRemain() const { return roundRemain_; }
    void RoundRemain(int32_t v) { roundRemain_ = v; }

private:
    MovementState state_ = MovementState::Waiting;
    Model::Ptr<SpellInfo> spell_;
    int32_t roundRemain_ = 0;
};

}  // namespace Zentro::Glimmark
