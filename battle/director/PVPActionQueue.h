#pragma once
// The action phase of an arena battle: both sides' destroy records merged in time order; each
// recorded group charges the members of its side and colour, who then act in team order, pass after
// pass through the merged record. A pass that gives no action at all ends the phase.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "battle/DestroyRecord.h"
#include "battle/RecordDestroyScore.h"
#include "battle/actions/ActionQueue.h"
#include "battle/units/Side.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class PVPActionQueue : public ActionQueue {
public:
    // Sorts both records in place; a null record counts as empty.
    PVPActionQueue(Model::Ptr<DestroyRecord> playerRecord, Model::Ptr<DestroyRecord> enemyRecord);

    Model::Ptr<IDestroyScore> PlayerDestroyScore() const { return playerDestroyScore_; }
    Model::Ptr<IDestroyScore> EnemyDestroyScore() const { return enemyDestroyScore_; }

    // True until a whole pass through the merged record gave no action.
    bool HasNext() const override { return !exhausted_; }
    // The members come from the records, not from the teams.
    void AddMember(const Model::Ptr<Member>&) override {}
    // A unique spell its own turn filled, else the next charged member's default action, else the
    // next record item; null once a pass gave nothing.
    Model::Ptr<MemberAction> Next() override;
    // The next living member of the current item that gives an action; null past the last.
    Model::Ptr<MemberAction> NextMemberAction();
    // The next merged item, round again past the last; null for an empty merged list.
    Model::Ptr<DestroyRecordItem> NextRecord();

    // Sorts the record's items in place, stably, by stamp and then colour.
    static void SortDestroyRecord(DestroyRecord& record);
    // Sorts each record in place and returns both merged the same way: at equal stamp and colour
    // the player's items come first.
    static std::vector<Model::Ptr<DestroyRecordItem>> CombinDestroyRecord(DestroyRecord& playerRecord,
                                                                          DestroyRecord& enemyRecord);
    // Enemy for an item object of the opponent's record, else Ally.
    Side GetRecordSide(const Model::Ptr<DestroyRecordItem>& record) const;

    const std::vector<Model::Ptr<DestroyRecordItem>>& UnionDestroyRecord() const { return unionDestroyRecord_; }
    const std::vector<Model::Ptr<Member>>& MembersInQueue() const { return membersInQueue_; }
    int32_t Index() const { return index_; }

private:
    std::vector<Model::Ptr<DestroyRecordItem>> unionDestroyRecord_;
    Model::Ptr<RecordDestroyScore> playerDestroyScore_;
    Model::Ptr<RecordDestroyScore> enemyDestroyScore_;
    std::vector<Model::Ptr<Member>> membersInQueue_;
    Member* prevActionMember_ = nullptr;
    // prevActionMember_ cast its unique spell since its default action: a spell that needs no energy
    // would otherwise be cast again and again.
    bool prevCastUnique_ = false;
    Model::Ptr<DestroyRecord> originalPlayerDestroyRecord_;
    Model::Ptr<DestroyRecord> originalEnemyDestroyRecord_;
    std::unordered_set<const DestroyRecordItem*> enemyItems_;
    int32_t index_ = -1;
    int32_t memberIndex_ = -1;
    // Items taken since the last action; a whole list of them without one ends the phase.
    size_t itemsWithoutAction_ = 0;
    bool exhausted_ = false;
};

}  // namespace Zentro::Glimmark
