/*
 * Builds the template of the flash and prepares each use: OnInstantiate makes it opaque, then
 * SetupCell gives it the destroyed gem's sprite.
 */
#include "client/battle/gems/BattleGemShadow.h"

#include "platform/ui/RectTransform.h"

using namespace Platform;

void BattleGemShadow::SetupCell(const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Cell>&, SpritePtr sprite) {
    if (Platform::Image* image = Image.Get()) image->sprite(std::move(sprite));
}

// The last use faded the image to alpha 0, so a reused shadow would stay invisible without this.
void BattleGemShadow::OnInstantiate() {
    if (Platform::Image* image = Image.Get()) image->color = {1, 1, 1, 1};
}

void BattleGemShadow::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(Path, [](Engine&, Node& root) {
        RectTransform::Of(root).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 80}, {0, 0});
        Platform::Image& image = root.AddComponent<Platform::Image>();
        image.raycastTarget = false;
        image.preserveAspect = true;
        root.AddComponent<BattleGemShadow>().Image = image;
    });
}
