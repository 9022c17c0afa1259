/*
 * Builds the fixed enemy layouts and hands out positions by member index.
 */
#include "battle/units/Formation.h"

#include <stdexcept>

#include "model/core/Format.h"

namespace Zentro::Glimmark {

std::string Formation::Vector2::ToString() const { return Model::Format("X: {0} Y: {1}", X, Y); }

Model::Ptr<Formation> Formation::Create(std::vector<Vector2> positions) {
    auto formation = std::make_shared<Formation>();
    formation->positions_ = std::move(positions);
    return formation;
}

Model::Ptr<Formation> Formation::ForCount(size_t count) {
    // A front row at Y 376 for the first one or two, a back row at Y 244, symmetric about X 320.
    switch (count) {
        case 1: return Create({{320, 376}});
        case 2: return Create({{212, 376}, {428, 376}});
        // The order of positions decides who stands where: the third member takes the middle of
        // the back row here, but its left end with four or five members.
        case 3: return Create({{212, 376}, {428, 376}, {320, 244}});
        case 4: return Create({{212, 376}, {428, 376}, {110, 244}, {530, 244}});
        // The layout for four with the middle of the back row added last, so the first four
        // positions are the same in both.
        case 5: return Create({{212, 376}, {428, 376}, {110, 244}, {530, 244}, {320, 244}});
        default: return nullptr;
    }
}

Formation::Vector2 Formation::GetPosition(int32_t index) const {
    // The test for a negative index comes first, so the cast sees only values from 0 up.
    if (index < 0 || static_cast<size_t>(index) >= positions_.size())
        throw std::out_of_range(Model::Format("Formation has no position {0}", index));
    return positions_[static_cast<size_t>(index)];
}

}  // namespace Zentro::Glimmark
