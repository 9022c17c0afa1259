#pragma once
// An aura: while the speller is loaded it holds a buff on itself or on every living member of one
// side. An enemy-side aura reaches the enemies of each stage as the stage begins.
#include <cstdint>
#include <string>

#include "battle/director/Director.h"
#include "battle/spells/Spell.h"

namespace Zentro::Glimmark::Spells {

class HoloSpell : public Spell {
public:
    using Spell::Spell;

    // The hits never carry the buff: the aura does.
    bool AttachBuffOnHit() const override { return false; }
    // Made anew at every attach; null before the first.
    const Model::Ptr<BuffInfo>& HoloInfo() const { return holoInfo_; }

    // The name of a generated aura record: the spell's name and a serial counted per battle, so
    // that two auras never share a held buff and the same battle names them the same. The '#'
    // keeps it from selecting any buff or effect class.
    static std::string GeneratedName(const std::string& spellName, int32_t serial);

protected:
    void OnAttach() override;
    void OnDetach() override;

private:
    void MakeHoloInfo();
    void AttachHolo();
    void DetachHolo();
    void OnLevelBegin(const Director& director);

    Model::Ptr<BuffInfo> holoInfo_;
    Director::StageEvent::Scoped stageBegin_;
};

}  // namespace Zentro::Glimmark::Spells
