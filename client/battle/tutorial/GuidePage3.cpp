#include "client/battle/tutorial/GuidePage3.h"

#include "client/ui/resources/ResourceLoader.h"

void GuidePage3::OnCreate() {
    Platform::Image* head = Head.Get();
    if (!head) return;
    // Without the picture the template's own plain frame stays: a missing sprite draws a white box.
    if (Platform::SpritePtr sprite = ResourceLoader::LoadHead(CardId)) {
        head->sprite(std::move(sprite));
        head->color = {1, 1, 1, 1};
    }
}
