#pragma once
// The list's small value records: a range of record indexes and the grid of the last reload.
#include <cstdint>

struct IndexRange {
    int32_t Begin = 0;
    int32_t Count = 0;
};

struct LayoutInfo {
    float Height = 0;
    int32_t Rows = 0;
    int32_t Columns = 0;
    // One row: item height plus vertical spacing.
    float ItemBoundaryHeight = 0;
};
