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

class PietyWardHoloBuff : public TeamShieldHoloBuff {
public:
    explicit PietyWardHoloBuff(Model::Ptr<AttachBuffAction> buffAction)
        : TeamShieldHoloBuff(std::move(buffAction), PietyWardBuff::BuffName) {}

protected:
    bool IsOwnKind(const TeamShieldBuff& shield) const override {
        return dynamic_cast<const PietyWardBuff*>(&shield) != nullptr;
    }
};

}  // namespace Zentro::Glimmark::Buffs
