/*
 * Keeps burnt-out groups in the order they were recorded and converts them to and from text.
 * ToString writes the line format that Parse reads, and Parse stores what it finds through Record.
 */
#include "battle/DestroyRecord.h"

#include <charconv>

#include "battle/RecordScanner.h"

namespace Zentro::Glimmark {

namespace {
void AppendNumber(std::string& out, int32_t v) {
    // The longest value, -2147483648, takes 11 characters, so the conversion always fits. to_chars
    // writes no terminator, hence the append by range.
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}
}  // namespace

void DestroyRecord::Record(int32_t stamp, int32_t color, int32_t count, int32_t chainCount) {
    auto item = std::make_shared<DestroyRecordItem>(stamp, color, count);
    item->ChainCount(chainCount);
    items_.push_back(std::move(item));
}

std::string DestroyRecord::ToString() const {
    std::string text;
    text.reserve(items_.size() * 16);
    for (const Model::Ptr<DestroyRecordItem>& item : items_) {
        AppendNumber(text, item->Stamp());
        text.push_back(':');
        AppendNumber(text, item->Color());
        text.push_back(',');
        AppendNumber(text, item->Count());
        text.push_back(',');
        AppendNumber(text, item->ChainCount());
        text.push_back('\n');
    }
    return text;
}

Model::Ptr<DestroyRecord> DestroyRecord::Parse(std::string_view record) {
    static constexpr std::array<std::string_view, 3> separators{":", ",", ","};
    auto result = std::make_shared<DestroyRecord>();
    RecordScanner scanner(record, MaxTextLength);
    std::array<int32_t, 4> n{};
    bool fits = true;
    while (result->items_.size() < MaxItems && scanner.Next<4>(separators, n, fits)) {
        // A match with a number that is too large is dropped whole and does not count towards
        // MaxItems.
        if (!fits) continue;
        result->Record(n[0], n[1], n[2], n[3]);
    }
    // Without a match the result is an empty record, not null.
    return result;
}

}  // namespace Zentro::Glimmark
