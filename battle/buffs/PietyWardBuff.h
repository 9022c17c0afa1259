#pragma once
// A team shield against physical damage.
#include "battle/buffs/TeamShieldBuff.h"

namespace Zentro::Glimmark::Buffs {

class PietyWardBuff : public TeamShieldBuff {
public:
    // The name the companions look their source up by, and the companions' own.
    static constexpr const char* BuffName = "PietyWard";
    static constexpr const char* HoloName = "PietyWardHolo";

    explicit PietyWardBuff(Model::Ptr<AttachBuffAction> buffAction) : TeamShieldBuff(std::move(buffAction), HoloName) {}

protected:
    bool Soak(Damage& damage) override;
};

using PietyWardHoloBuff = TeamShieldHoloOf<PietyWardBuff>;

}  // namespace Zentro::Glimmark::Buffs
