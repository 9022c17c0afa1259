/*
 * Appends an entry per call without looking for duplicates and searches by pointer from the front,
 * so the earliest entry for a member wins.
 */
#include "battle/spells/Targets.h"

namespace Zentro::Glimmark {

Model::Ptr<Target> Targets::AddTarget(Member* member) {
    auto entry = std::make_shared<Target>(member);
    targetList_.push_back(entry);
    return entry;
}

Model::Ptr<Target> Targets::GetTarget(const Member* member) const {
    for (const Model::Ptr<Target>& entry : targetList_)
        if (entry->Member() == member) return entry;
    return nullptr;
}

}  // namespace Zentro::Glimmark
