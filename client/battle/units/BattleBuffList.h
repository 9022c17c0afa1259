#pragma once
// The row of a unit's shown buffs: its children are BuffItems from the pool, in the order added.
// Buffs that are not displayed are neither shown nor looked for.
#include <vector>

#include "model/core/Reflection.h"
#include "platform/engine/Component.h"

namespace Zentro::Glimmark {
class Buff;
}

class BuffItem;

class BattleBuffList : public Platform::Component {
    GLIM_COMPONENT(BattleBuffList)

public:
    using BuffPtr = Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Buff>;

    void AddBuffs(const std::vector<BuffPtr>& buffs);
    void AddBuff(const BuffPtr& buff);
    void RemoveBuff(const BuffPtr& buff);
    // Every item back to the pool, last first.
    void Clear();

    std::vector<BuffItem*> Items() const;
};
