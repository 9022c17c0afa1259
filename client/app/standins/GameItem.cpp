/*
 * Keeps the given item and fills whichever parts are linked; a null item is stored, but the parts
 * stay as they were.
 */
#include "client/app/standins/GameItem.h"

#include <string>

#include "client/ui/resources/ResourceLoader.h"
#include "dataengine/DataEngineExtentions.h"

void GameItem::SetupItem(std::shared_ptr<Zentro::Glimmark::Model::IItemInfo> item) {
    item_ = std::move(item);
    if (!item_) return;
    if (Icon) Icon->sprite(ResourceLoader::LoadItem(item_->itemId()));
    if (Border) {
        const auto info = Zentro::Glimmark::DataEngine::DataEngineExtentions::GetItemInfo(item_->itemId());
        // An item without a design row gets the border of quality 0.
        Border->sprite(ResourceLoader::LoadItemBorder(info ? info->qualityType() : 0, SpriteSize::Small));
    }
    if (Count) Count->text(std::to_string(item_->itemCount()));
}
