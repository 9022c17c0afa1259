#pragma once
// The records behind a virtualised list: how many, and filling one visual with one record.
#include <cstdint>

namespace Platform {
class RectTransform;
}

class IVirtualizingDataSource {
public:
    virtual ~IVirtualizingDataSource() = default;
    virtual int32_t Count() = 0;
    virtual void SetupVirtualItem(Platform::RectTransform& virtualItem, int32_t index) = 0;
};
