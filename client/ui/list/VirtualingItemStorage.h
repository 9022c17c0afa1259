#pragma once
// The live item visuals of a list and the hidden spares waiting for reuse. Visuals are never
// destroyed here: a range change hides what left the view and reuses it for what entered.
#include <cstdint>
#include <memory>
#include <vector>

#include "client/ui/list/VirtualizedItem.h"

class VirtualizingVerticalScrollView;

class VirtualingItemStorage {
public:
    explicit VirtualingItemStorage(VirtualizingVerticalScrollView& scrollView) : scrollView(&scrollView) {}

    VirtualizingVerticalScrollView* scrollView;
    std::vector<std::shared_ptr<VirtualizedItem>> virtualizedItems;
    std::vector<std::shared_ptr<VirtualizedItem>> unusedItems;
    int32_t cachedBegin = -1;
    int32_t cachedCount = -1;

    // The live items for the range (cut at the record count); the same range again does no work.
    const std::vector<std::shared_ptr<VirtualizedItem>>& CreateItems(int32_t begin, int32_t count);
    void Clear();
    VirtualizedItem* GetItem(int32_t index) const;
    VirtualizedItem* SetDirtyFlag(int32_t index, bool isDirty);
    std::shared_ptr<VirtualizedItem> CreateUnvirtualizedItem(int32_t index);
    // Visuals made so far (live and spare).
    size_t VisualCount() const { return virtualizedItems.size() + unusedItems.size(); }
};
