#pragma once
// The burnt-out groups of one side's battle, and their text: one line "{stamp}:{color},{count},{chain}"
// per group. Arena results carry it to the server; an opponent's comes back from it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/DestroyRecordItem.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class DestroyRecord {
public:
    // A record text from the server is read up to these bounds: the first items are kept and the
    // rest dropped.
    static constexpr size_t MaxItems = 100000;
    static constexpr size_t MaxTextLength = 8 * 1024 * 1024;

    const std::vector<Model::Ptr<DestroyRecordItem>>& DestroyRecordItems() const { return items_; }
    std::vector<Model::Ptr<DestroyRecordItem>>& DestroyRecordItems() { return items_; }
    bool IsEmpty() const { return items_.empty(); }

    void Record(int32_t stamp, int32_t color, int32_t count, int32_t chainCount);
    std::string ToString() const;
    // Every match of "(\d+):(\d+),(\d+),(\d+)" in text order; text between matches is skipped, and a
    // match with a number beyond 32 bits gives no item.
    static Model::Ptr<DestroyRecord> Parse(std::string_view record);

private:
    std::vector<Model::Ptr<DestroyRecordItem>> items_;
};

}  // namespace Zentro::Glimmark
