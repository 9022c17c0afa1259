#pragma once
// The player's kept swaps, one line "{stamp}:{column1},{row1}->{column2},{row2}" each.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/PlayRecordItem.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class PlayRecord {
public:
    // The reader's bounds, as for the destroy record.
    static constexpr size_t MaxItems = 100000;
    static constexpr size_t MaxTextLength = 8 * 1024 * 1024;

    const std::vector<Model::Ptr<PlayRecordItem>>& PlayRecordItems() const { return items_; }
    bool IsEmpty() const { return items_.empty(); }

    void Record(int32_t stamp, Position position1, Position position2);
    std::string ToString() const;
    // Every match of "(\d+):(\d+),(\d+)->(\d+),(\d+)"; as DestroyRecord::Parse.
    static Model::Ptr<PlayRecord> Parse(std::string_view record);

private:
    std::vector<Model::Ptr<PlayRecordItem>> items_;
};

}  // namespace Zentro::Glimmark
