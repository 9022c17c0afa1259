#pragma once
// One place of the gem board. Row 0 is the top row; gems fall towards the last row. A position may
// lie off the board: such positions are only looked up, and find no gem.
#include <cstdint>
#include <string>

namespace Zentro::Glimmark {

struct Position {
    int32_t Row = 0;
    int32_t Column = 0;

    Position() = default;
    // Column first, row second.
    Position(int32_t column, int32_t row) : Row(row), Column(column) {}

    bool operator==(const Position&) const = default;
    int32_t GetHashCode() const {
        return static_cast<int32_t>(static_cast<int64_t>(Row) + static_cast<int64_t>(Column) * 100);
    }
    // "Column:3, Row:2".
    std::string ToString() const;
};

}  // namespace Zentro::Glimmark
