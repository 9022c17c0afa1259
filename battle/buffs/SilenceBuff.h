#pragma once
// A silenced member casts only physical spells. The member counts the effects, so overlapping
// ones end with the last.
#include "battle/buffs/Buff.h"

namespace Zentro::Glimmark::Buffs {

class SilenceBuff : public Buff {
public:
    using Buff::Buff;

protected:
    void OnAttach() override;
    void OnDetach() override;

private:
    Member* holder_ = nullptr;
};

}  // namespace Zentro::Glimmark::Buffs
