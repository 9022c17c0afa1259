/*
 * Setters that call OnProgressChanged only when the given number differs from the stored one.
 */
#include "client/ui/bars/RangeBase.h"

#include <algorithm>

void RangeBase::Max(float value) {
    if (value == max) return;
    max = value;
    OnProgressChanged();
}

void RangeBase::Progress(float value) {
    if (value == progress) return;
    // The comparison above sees the unclamped number, so -5 on a value of 0 still redraws.
    progress = std::max(0.0f, value);
    OnProgressChanged();
}
