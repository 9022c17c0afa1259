/*
 * Builds the flying icon's template and gives each bullet the element picture of its cell's
 * colour. The icon ignores raycasts, so a bullet in flight does not block presses on what lies
 * beneath.
 */
#include "client/battle/gems/BattleGemBullet.h"

#include "client/ui/resources/ResourceLoader.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

// With a null cell the icon keeps its earlier sprite.
void BattleGemBullet::SetupCell(const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Cell>& cell) {
    if (Image* image = GemImage.Get(); image && cell) image->sprite(ResourceLoader::LoadElement(cell->Color()));
}

void BattleGemBullet::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(Path, [](Engine& engine, Node& root) {
        RectTransform::Of(root).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {44, 44}, {0, 0});
        BattleGemBullet& bullet = root.AddComponent<BattleGemBullet>();
        Node& icon = engine.CreateTemplate("GemImage", &root);
        RectTransform::Of(icon).Stretch();
        Image& image = icon.AddComponent<Image>();
        image.raycastTarget = false;
        image.preserveAspect = true;
        bullet.GemImage = image;
    });
}
