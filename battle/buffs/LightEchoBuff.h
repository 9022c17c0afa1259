#pragma once
// A team shield against physical and magic damage; what it takes of a blow also comes back as
// healing in the same damage.
#include "battle/buffs/TeamShieldBuff.h"

namespace Zentro::Glimmark::Buffs {

class LightEchoBuff : public TeamShieldBuff {
public:
    // The name the companions look their source up by, and the companions' own.
    static constexpr const char* BuffName = "LightEcho";
    static constexpr const char* HoloName = "LightEchoHolo";

    explicit LightEchoBuff(Model::Ptr<AttachBuffAction> buffAction) : TeamShieldBuff(std::move(buffAction), HoloName) {}

protected:
    bool Soak(Damage& damage) override;
};

using LightEchoHoloBuff = TeamShieldHoloOf<LightEchoBuff>;

}  // namespace Zentro::Glimmark::Buffs
