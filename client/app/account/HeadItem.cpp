/*
 * Fills a list cell with an avatar and builds the template the cells come from. SetupHead can run
 * many times on one cell as the list reuses it, so it sets the picture, the colour and the mark
 * each time and leaves nothing of the previous avatar.
 */
#include "client/app/account/HeadItem.h"

#include "client/ui/resources/ResourceLoader.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace Platform;

void HeadItem::SetupHead(const Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::UserHeaderInfo>& head,
                         bool isSelected) {
    headInfo_ = head;
    if (Image* picture = Head.Get()) {
        SpritePtr sprite = ResourceLoader::LoadHead(head);
        // A null sprite is assigned too, which removes the picture of the avatar shown before.
        picture->sprite(sprite);
        // Without its picture the avatar still shows as a tile.
        picture->color = sprite ? Color{1, 1, 1, 1} : Color{0.55f, 0.6f, 0.7f, 1};
    }
    if (Image* check = Check.Get()) {
        // Off first, so a mark that was already on is switched on afresh instead of just staying
        // on.
        check->GetNode().SetActive(false);
        check->GetNode().SetActive(isSelected);
    }
}

HeadItem& HeadItem::BuildTemplate(Engine& engine, Vec2 size) {
    Node& cell = engine.CreateTemplate("HeadItem");
    RectTransform::Of(cell).Set({0, 1}, {0, 1}, {0, 1}, size, {0, 0});
    Image& frame = cell.AddComponent<Image>();
    frame.color = {0.24f, 0.28f, 0.4f, 1};
    cell.AddComponent<Button>().targetGraphic = frame;
    HeadItem& item = cell.AddComponent<HeadItem>();
    Node& head = engine.CreateTemplate("Head", &cell);
    // Stretched but 12 smaller, which leaves 6 units of the frame visible on each side.
    RectTransform::Of(head).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {-12, -12}, {0, 0});
    Image& picture = head.AddComponent<Image>();
    // The picture and the mark let taps through to the frame, the button's target.
    picture.raycastTarget = false;
    item.Head = picture;
    Node& check = engine.CreateTemplate("Check", &cell);
    RectTransform::Of(check).Set({1, 0}, {1, 0}, {1, 0}, {32, 32}, {-4, 4});
    Image& mark = check.AddComponent<Image>();
    mark.color = {0.3f, 0.9f, 0.4f, 1};
    mark.raycastTarget = false;
    item.Check = mark;
    return item;
}
