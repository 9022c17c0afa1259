/*
 * Keeps swaps in the order they were recorded and converts them to text and back. ToString writes
 * the line form that Parse reads through a RecordScanner.
 */
#include "battle/PlayRecord.h"

#include "battle/RecordScanner.h"
#include "model/core/Format.h"

namespace Zentro::Glimmark {

void PlayRecord::Record(int32_t stamp, Position position1, Position position2) {
    items_.push_back(std::make_shared<PlayRecordItem>(stamp, position1, position2));
}

std::string PlayRecord::ToString() const {
    std::string text;
    for (const Model::Ptr<PlayRecordItem>& item : items_) {
        text += Model::Format("{0}:{1},{2}->{3},{4}", item->Stamp(), item->Position1().Column, item->Position1().Row,
                              item->Position2().Column, item->Position2().Row);
        text.push_back('\n');
    }
    return text;
}

Model::Ptr<PlayRecord> PlayRecord::Parse(std::string_view record) {
    static constexpr std::array<std::string_view, 4> separators{":", ",", "->", ","};
    auto result = std::make_shared<PlayRecord>();
    RecordScanner scanner(record, MaxTextLength);
    std::array<int32_t, 5> n{};
    bool fits = true;
    // The size is tested first, so scanning stops once MaxItems swaps are held.
    while (result->items_.size() < MaxItems && scanner.Next<5>(separators, n, fits)) {
        // A match that does not fit is skipped without ending the loop.
        if (!fits) continue;
        // "100:3,2->4,2" gives n = {100, 3, 2, 4, 2}, column before row.
        result->Record(n[0], Position(n[1], n[2]), Position(n[3], n[4]));
    }
    return result;
}

}  // namespace Zentro::Glimmark
