#pragma once
// One live item visual of a list and the record it shows.
#include <cstdint>

#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"

struct VirtualizedItem {
    int32_t Index = 0;
    Platform::Ref<Platform::RectTransform> Visual;
    bool IsDirty = false;
    bool IsLayout = false;
};
