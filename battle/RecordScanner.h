#pragma once
// The readers of the record texts: numbers (ASCII digits) joined by fixed separators, found the way a
// regular-expression search finds them: leftmost match first, matches never overlap, and the text
// between them is skipped.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Zentro::Glimmark {

class RecordScanner {
public:
    // `separators[i]` stands between number i and number i + 1. The text is read up to `maxLength`
    // bytes; a match that the cut could have shortened is not taken.
    RecordScanner(std::string_view text, size_t maxLength)
        : text_(text.substr(0, maxLength)), whole_(text.size() <= maxLength) {}

    // The next match's numbers; false at the end. `fits` is false when a number of the match does
    // not fit a 32-bit signed integer (the match is consumed all the same).
    template <size_t N>
    bool Next(const std::array<std::string_view, N - 1>& separators, std::array<int32_t, N>& numbers, bool& fits);

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    // The digits at `at`: their end, and their value when it fits.
    size_t ReadNumber(size_t at, int32_t& value, bool& fits) const;

    std::string_view text_;
    bool whole_;
    size_t pos_ = 0;
};

inline size_t RecordScanner::ReadNumber(size_t at, int32_t& value, bool& fits) const {
    int64_t v = 0;
    size_t i = at;
    for (; i < text_.size() && IsDigit(text_[i]); ++i) {
        if (v <= INT32_MAX) v = v * 10 + (text_[i] - '0');
    }
    if (v > INT32_MAX) fits = false;
    value = static_cast<int32_t>(v > INT32_MAX ? 0 : v);
    return i;
}

template <size_t N>
bool RecordScanner::Next(const std::array<std::string_view, N - 1>& separators, std::array<int32_t, N>& numbers,
                         bool& fits) {
    while (pos_ < text_.size()) {
        // The next start: the first digit of a run. A start inside a run fails where the run's first
        // digit fails, since the rest of the text is the same.
        while (pos_ < text_.size() && !IsDigit(text_[pos_])) ++pos_;
        if (pos_ >= text_.size()) return false;
        fits = true;
        size_t at = ReadNumber(pos_, numbers[0], fits);
        const size_t firstEnd = at;
        bool matched = true;
        for (size_t k = 0; k + 1 < N; ++k) {
            std::string_view sep = separators[k];
            if (text_.substr(at).substr(0, sep.size()) != sep || at + sep.size() >= text_.size() ||
                !IsDigit(text_[at + sep.size()])) {
                matched = false;
                break;
            }
            at = ReadNumber(at + sep.size(), numbers[k + 1], fits);
        }
        if (!matched) {
            pos_ = firstEnd;
            continue;
        }
        // The last number may go on beyond the cut: then the text read is not the item sent.
        if (!whole_ && at == text_.size()) return false;
        pos_ = at;
        return true;
    }
    return false;
}

}  // namespace Zentro::Glimmark
