#pragma once
// Where the enemies of a stage stand in the battle view's enemy area, in member order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class Formation {
public:
    struct Vector2 {
        float X = 0;
        float Y = 0;
        // "X: {0} Y: {1}".
        std::string ToString() const;
        bool operator==(const Vector2&) const = default;
    };

    static Model::Ptr<Formation> Create(std::vector<Vector2> positions);
    // The layout for 1 to 5 members; null for any other count.
    static Model::Ptr<Formation> ForCount(size_t count);

    const std::vector<Vector2>& Positions() const { return positions_; }
    size_t Count() const { return positions_.size(); }
    // Fails with std::out_of_range for an index outside the layout.
    Vector2 GetPosition(int32_t index) const;

private:
    std::vector<Vector2> positions_;
};

}  // namespace Zentro::Glimmark
