#pragma once
// Lowers the holder's physical hit rate; magic hits as before.
#include "battle/buffs/Buff.h"

namespace Zentro::Glimmark::Buffs {

class BlindBuff : public Buff {
public:
    static constexpr float DefaultHitRate = -0.4f;

    using Buff::Buff;

    // The change to the hit rate while held.
    float HitRate() const { return hitRate_; }

protected:
    void OnAttach() override;
    void OnDetach() override;

private:
    float hitRate_ = DefaultHitRate;
    Member* holder_ = nullptr;
};

}  // namespace Zentro::Glimmark::Buffs
