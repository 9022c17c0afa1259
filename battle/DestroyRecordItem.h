#pragma once
// One burnt-out group of a recorded battle.
#include <cstdint>
#include <string>

namespace Zentro::Glimmark {

class DestroyRecordItem {
public:
    DestroyRecordItem(int32_t stamp, int32_t color, int32_t count) : stamp_(stamp), color_(color), count_(count) {}

    // Board clock in milliseconds when the group burnt out.
    int32_t Stamp() const { return stamp_; }
    void Stamp(int32_t v) { stamp_ = v; }
    int32_t Color() const { return color_; }
    void Color(int32_t v) { color_ = v; }
    int32_t Count() const { return count_; }
    void Count(int32_t v) { count_ = v; }
    int32_t ChainCount() const { return chainCount_; }
    void ChainCount(int32_t v) { chainCount_ = v; }

    // "[00:00:05.2300000] 1, 3": the stamp as a time span, the colour, the count.
    std::string ToString() const;

private:
    int32_t stamp_;
    int32_t color_;
    int32_t count_;
    int32_t chainCount_ = 0;
};

}  // namespace Zentro::Glimmark
