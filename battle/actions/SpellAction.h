#pragma once
// Casting over time. Nothing makes one; an executor given one only completes.
#include "battle/actions/MemberAction.h"

namespace Zentro::Glimmark {

class SpellInfo;

class SpellAction : public MemberAction {
public:
    SpellAction() : MemberAction(ActionType::Spell) {}

    const Model::Ptr<SpellInfo>& Spell() const { return spell_; }
    void Spell(Model::Ptr<SpellInfo> v) { spell_ = std::move(v); }

private:
    Model::Ptr<SpellInfo> spell_;
};

}  // namespace Zentro::Glimmark
