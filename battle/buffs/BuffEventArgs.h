#pragma once
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class Buff;

// A buff was attached to or removed from a member.
class BuffEventArgs {
public:
    explicit BuffEventArgs(Model::Ptr<Glimmark::Buff> buff) : buff_(std::move(buff)) {}

    const Model::Ptr<Glimmark::Buff>& Buff() const { return buff_; }
    void Buff(Model::Ptr<Glimmark::Buff> v) { buff_ = std::move(v); }

private:
    Model::Ptr<Glimmark::Buff> buff_;
};

}  // namespace Zentro::Glimmark
