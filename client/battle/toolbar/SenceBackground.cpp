/*
 * Keeps the Image on the component's own node in step with the scene id, and skips the reload when
 * the id is unchanged.
 */
#include "client/battle/toolbar/SenceBackground.h"

#include "client/ui/resources/ResourceLoader.h"
#include "platform/engine/Node.h"
#include "platform/ui/Image.h"

void SenceBackground::SenceId(int32_t value) {
    if (value == senceId) return;
    senceId = value;
    Refresh();
}

void SenceBackground::Refresh() {
    if (Platform::Image* image = GetNode().GetComponent<Platform::Image>())
        image->sprite(ResourceLoader::LoadSenceBackground(senceId));
}
