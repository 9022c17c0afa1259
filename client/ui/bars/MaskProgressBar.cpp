/*
 * Runs the base layout, then gives the mask the same fill rectangle.
 */
#include "client/ui/bars/MaskProgressBar.h"

void MaskProgressBar::OnProgressChanged() {
    ProgressBar::OnProgressChanged();
    if (Platform::RectTransform* mask = Mask.Get()) LayOutFill(*mask, Ratio());
}
