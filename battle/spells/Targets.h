#pragma once
// An attack's targets in order; a member may be listed more than once (one entry per wave or
// shot), and its rolls live on its first entry.
#include <vector>

#include "battle/spells/Target.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class Targets {
public:
    std::vector<Model::Ptr<Target>>& TargetList() { return targetList_; }
    const std::vector<Model::Ptr<Target>>& TargetList() const { return targetList_; }

    Model::Ptr<Target> AddTarget(Member* member);
    // The first entry for that very member, or null.
    Model::Ptr<Target> GetTarget(const Member* member) const;
    bool Contains(const Member* member) const { return GetTarget(member) != nullptr; }

private:
    std::vector<Model::Ptr<Target>> targetList_;
};

}  // namespace Zentro::Glimmark
