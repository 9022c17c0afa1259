/*
 * Carries a burnt-out group to event handlers and shares its ownership.
 */
#pragma once
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class DestroyGroup;

// A burning group burnt out.
class DestroyGroupEventArgs {
public:
    // Qualified, because the accessor's name hides the class in this scope.
    explicit DestroyGroupEventArgs(Model::Ptr<Glimmark::DestroyGroup> group) : group_(std::move(group)) {}
    const Model::Ptr<Glimmark::DestroyGroup>& DestroyGroup() const { return group_; }

private:
    Model::Ptr<Glimmark::DestroyGroup> group_;
};

}  // namespace Zentro::Glimmark
