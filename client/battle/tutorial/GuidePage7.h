#pragma once
// The tutorial page about an enemy that is about to attack: it shows that enemy's card.
#include <memory>

#include "client/battle/tutorial/GuidePage.h"
#include "client/battle/units/BattleEnemy.h"

namespace Zentro::Glimmark {
class Member;
}

class GuidePage7 : public GuidePage {
    GLIM_COMPONENT(GuidePage7)

public:
    GuidePage7() = default;
    GuidePage7(const GuidePage7& o) : GuidePage(o), EnemyCard(o.EnemyCard) {}

    Platform::Ref<BattleEnemy> EnemyCard;

    void RemapRefs(const Platform::CloneMap& m) override { m.Remap(EnemyCard); }

    void Setup(const std::shared_ptr<Zentro::Glimmark::Member>& member);
};
