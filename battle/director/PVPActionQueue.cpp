/*
 * Turns the gem destroy records of both sides into one turn order for their teams. The constructor
 * merges the two records by stamp, and Next walks the merged list in a loop, handing out one
 * action per call. Each item taken charges the members of its colour on its side's team and queues
 * them. Queued members then act in team order, and one with enough energy follows its default
 * action with its unique spell. Once a full pass yields no action, the queue stays finished.
 */
#include "battle/director/PVPActionQueue.h"

#include <algorithm>

#include "battle/actions/MemberAction.h"
#include "battle/director/Director.h"
#include "battle/spells/Spell.h"
#include "battle/spells/SpellInfo.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "battle/units/Team.h"

namespace Zentro::Glimmark {

namespace {

// Stamp decides first, then colour. The sort is stable, so items equal in both keep their incoming
// order.
void SortItems(std::vector<Model::Ptr<DestroyRecordItem>>& items) {
    // Items are never null: only Record and Parse make them.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        if (a->Stamp() != b->Stamp()) return a->Stamp() < b->Stamp();
        return a->Color() < b->Color();
    });
}

}  // namespace

void PVPActionQueue::SortDestroyRecord(DestroyRecord& record) { SortItems(record.DestroyRecordItems()); }

PVPActionQueue::PVPActionQueue(Model::Ptr<DestroyRecord> playerRecord, Model::Ptr<DestroyRecord> enemyRecord)
    : originalPlayerDestroyRecord_(playerRecord ? std::move(playerRecord) : std::make_shared<DestroyRecord>()),
      originalEnemyDestroyRecord_(enemyRecord ? std::move(enemyRecord) : std::make_shared<DestroyRecord>()) {
    // Sorts both records in place as well, so the scores built below see them in the same order as
    // the merged list.
    unionDestroyRecord_ = CombinDestroyRecord(*originalPlayerDestroyRecord_, *originalEnemyDestroyRecord_);
    // The merged list shares its item pointers with the records, so an item's address is enough to
    // tell its side later.
    for (const auto& item : originalEnemyDestroyRecord_->DestroyRecordItems()) enemyItems_.insert(item.get());
    playerDestroyScore_ = std::make_shared<RecordDestroyScore>(originalPlayerDestroyRecord_);
    enemyDestroyScore_ = std::make_shared<RecordDestroyScore>(originalEnemyDestroyRecord_);
}

std::vector<Model::Ptr<DestroyRecordItem>> PVPActionQueue::CombinDestroyRecord(DestroyRecord& playerRecord,
                                                                               DestroyRecord& enemyRecord) {
    SortDestroyRecord(playerRecord);
    SortDestroyRecord(enemyRecord);
    const auto& player = playerRecord.DestroyRecordItems();
    const auto& enemy = enemyRecord.DestroyRecordItems();
    std::vector<Model::Ptr<DestroyRecordItem>> merged;
    merged.reserve(player.size() + enemy.size());
    // Player items go in first, so the stable sort puts the player ahead when stamp and colour are
    // both equal.
    merged.insert(merged.end(), player.begin(), player.end());
    merged.insert(merged.end(), enemy.begin(), enemy.end());
    SortItems(merged);
    return merged;
}

Side PVPActionQueue::GetRecordSide(const Model::Ptr<DestroyRecordItem>& record) const {
    return enemyItems_.count(record.get()) ? Side::Enemy : Side::Ally;
}

Model::Ptr<DestroyRecordItem> PVPActionQueue::NextRecord() {
    if (unionDestroyRecord_.empty()) return nullptr;
    // Wraps to the first item after the last, so the records replay for as long as someone still
    // acts.
    if (static_cast<size_t>(++index_) >= unionDestroyRecord_.size()) index_ = 0;
    Model::Ptr<DestroyRecordItem> item = unionDestroyRecord_[static_cast<size_t>(index_)];
    (GetRecordSide(item) == Side::Enemy ? enemyDestroyScore_ : playerDestroyScore_)->Next();
    return item;
}

Model::Ptr<MemberAction> PVPActionQueue::NextMemberAction() {
    while (static_cast<size_t>(memberIndex_ + 1) < membersInQueue_.size()) {
        const Model::Ptr<Member>& member = membersInQueue_[static_cast<size_t>(++memberIndex_)];
        if (member->IsDead()) continue;
        if (Model::Ptr<MemberAction> action = member->TakeDefaultAction()) {
            prevActionMember_ = action->Actor();
            prevCastUnique_ = false;
            return action;
        }
    }
    // Marks the queue as used up; Next sets the index back to -1 when it refills the list.
    memberIndex_ = static_cast<int32_t>(membersInQueue_.size());
    return nullptr;
}

Model::Ptr<MemberAction> PVPActionQueue::Next() {
    if (exhausted_) return nullptr;
    const Model::Ptr<Director> director = Director::Current();
    while (true) {
        // Checked before the next queued member, so a unique spell directly follows its caster's
        // default action, and at most once per default action.
        if (Member* prev = prevActionMember_; prev && !prevCastUnique_ && prev->UniqueSpell()) {
            const Model::Ptr<SpellInfo>& unique = prev->UniqueSpell()->SpellInfo();
            if (unique && prev->Energy().Value() >= static_cast<float>(unique->EnergyNeeded())) {
                if (Model::Ptr<MemberAction> action = prev->TakeUniqueSpellAction()) {
                    prevCastUnique_ = true;
                    itemsWithoutAction_ = 0;
                    return action;
                }
            }
        }
        if (Model::Ptr<MemberAction> action = NextMemberAction()) {
            itemsWithoutAction_ = 0;
            return action;
        }
        // A whole pass (or an empty list) without an action: nothing will ever act again.
        if (itemsWithoutAction_ >= unionDestroyRecord_.size()) {
            exhausted_ = true;
            return nullptr;
        }
        Model::Ptr<DestroyRecordItem> item = NextRecord();
        // Counted even when the item finds no team or member, which is what lets the loop end.
        ++itemsWithoutAction_;
        membersInQueue_.clear();
        memberIndex_ = -1;

        Model::Ptr<Team> team;
        if (director) team = GetRecordSide(item) == Side::Ally ? director->PlayerTeam() : director->EnemyTeam();
        if (!team) continue;
        int32_t remaining = item->Count();
        for (const Model::Ptr<Member>& member : team->Members()) {
            if (!member->Monster() || static_cast<int32_t>(member->Monster()->Element()) != item->Color()) continue;
            // Queued even if no gems remain: the colour grants the turn, not the charge.
            membersInQueue_.push_back(member);
            // Earlier members take first: of 5 gems, if the first takes 2, the next is offered 3.
            if (remaining > 0) remaining -= member->ChargeEnergy(remaining);
        }
    }
}

}  // namespace Zentro::Glimmark
