/*
 * Keeps one pooled BuffItem child for each displayable buff added. There is no separate list: the
 * node's children are the state, and Items() reads them afresh for removal and clearing. Items are
 * taken from the pool and given back to it, not created and deleted here.
 */
#include "client/battle/units/BattleBuffList.h"

#include "battle/buffs/Buff.h"
#include "battle/buffs/BuffInfo.h"
#include "client/battle/units/BuffItem.h"
#include "client/ui/pool/PoolManager.h"
#include "platform/engine/Node.h"

namespace G = Zentro::Glimmark;

namespace {

bool IsShown(const BattleBuffList::BuffPtr& buff) { return buff && buff->BuffInfo() && buff->BuffInfo()->Display(); }

}  // namespace

void BattleBuffList::AddBuffs(const std::vector<BuffPtr>& buffs) {
    for (const BuffPtr& buff : buffs) AddBuff(buff);
}

void BattleBuffList::AddBuff(const BuffPtr& buff) {
    if (!IsShown(buff)) return;
    BuffItem* item = PoolManager::Pool().Instantiate<BuffItem>();
    if (!item) return;
    item->Setup(buff);
    Platform::Node& node = item->GetNode();
    node.SetParent(&GetNode(), false);
    node.SetAsLastSibling();
    // A pooled item may carry the scale of its last use.
    node.SetLocalScale({1, 1, 1});
}

void BattleBuffList::RemoveBuff(const BuffPtr& buff) {
    if (!IsShown(buff)) return;
    // Matches by pointer and stops at the first hit, so a buff added twice loses one icon per
    // call.
    for (BuffItem* item : Items())
        if (item->Buff() == buff) {
            PoolManager::Pool().Destroy(item);
            return;
        }
}

void BattleBuffList::Clear() {
    // A separate vector, so giving items back cannot disturb the walk over the children.
    const std::vector<BuffItem*> items = Items();
    for (auto it = items.rbegin(); it != items.rend(); ++it) PoolManager::Pool().Destroy(*it);
}

std::vector<BuffItem*> BattleBuffList::Items() const {
    std::vector<BuffItem*> items;
    const Platform::Node& node = GetNode();
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Platform::Node& child = node.Child(i);
        // A child marked for destruction can still be in the child list.
        if (child.IsBeingDestroyed()) continue;
        if (BuffItem* item = child.GetComponent<BuffItem>()) items.push_back(item);
    }
    return items;
}
