#pragma once
// The companion of a LightEcho shield on the caster's teammates: blows on its holder draw on the pool of
// the shield the caster holds, and on nothing when it holds none.
#include <memory>

#include "battle/buffs/Buff.h"
#include "battle/units/Member.h"

namespace Zentro::Glimmark::Buffs {

class LightEchoBuff;

class LightEchoHoloBuff : public Buff {
public:
    using Buff::Buff;

    Model::Ptr<LightEchoBuff> Source() const { return source_.lock(); }

protected:
    void OnAttach() override;
    void OnDetach() override;

private:
    std::weak_ptr<LightEchoBuff> source_;
    Member* holder_ = nullptr;
    Member::DamageEvent::Scoped beforeTakeDamage_;
};

}  // namespace Zentro::Glimmark::Buffs
