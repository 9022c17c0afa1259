/*
 * Finds the record item the index stands on and answers its counts for that item's own colour, 0
 * for others.
 */
#include "battle/RecordDestroyScore.h"

namespace Zentro::Glimmark {

const DestroyRecordItem* RecordDestroyScore::Current() const {
    if (!record_ || record_->IsEmpty() || index_ < 0) return nullptr;
    const auto& items = record_->DestroyRecordItems();
    // With 3 items, index 3 wraps to item 0, while Combo() goes on to 4.
    return items[static_cast<size_t>(index_) % items.size()].get();
}

int32_t RecordDestroyScore::GetCellCount(int32_t color) const {
    const DestroyRecordItem* item = Current();
    return item && item->Color() == color ? item->Count() : 0;
}

int32_t RecordDestroyScore::GetChainCount(int32_t color) const {
    const DestroyRecordItem* item = Current();
    return item && item->Color() == color ? item->ChainCount() : 0;
}

}  // namespace Zentro::Glimmark
