/*
 * The image is looked up once, on the first frame; later frames compare and write only on a
 * difference.
 */
#include "client/ui/widgets/ImageAutoActive.h"

#include "platform/engine/Node.h"

void ImageAutoActive::OnFirstFrame() { image = GetNode().GetComponent<Platform::Image>(); }

void ImageAutoActive::OnFrame() {
    Platform::Image* i = image.Get();
    if (!i) return;
    const bool hasSprite = i->sprite() != nullptr;
    if (i->IsEnabled() != hasSprite) i->SetEnabled(hasSprite);
}
