#pragma once
// One entry of an attack's target list, with the latest rolls for that member.
#include <cstdint>

namespace Zentro::Glimmark {

class Member;

class Target {
public:
    explicit Target(Glimmark::Member* member) : member_(member) {}

    Glimmark::Member* Member() const { return member_; }
    void Member(Glimmark::Member* v) { member_ = v; }
    bool IsHit() const { return isHit_; }
    void IsHit(bool v) { isHit_ = v; }
    bool IsCritical() const { return isCritical_; }
    void IsCritical(bool v) { isCritical_ = v; }
    // A wave number, or -1 for a secondary (splash) target.
    int32_t Priority() const { return priority_; }
    void Priority(int32_t v) { priority_ = v; }

private:
    Glimmark::Member* member_;
    bool isHit_ = true;
    bool isCritical_ = false;
    int32_t priority_ = 0;
};

}  // namespace Zentro::Glimmark
