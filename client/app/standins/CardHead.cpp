/*
 * Keeps the given card and fills whichever parts are linked; a null card is stored, but the parts
 * go on showing the card before it.
 */
#include "client/app/standins/CardHead.h"

#include <string>

#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/widgets/StarList.h"

void CardHead::Setup(std::shared_ptr<Zentro::Glimmark::Model::ICard> card) {
    card_ = std::move(card);
    if (!card_) return;
    if (Head) {
        Platform::SpritePtr head = ResourceLoader::LoadHead(card_->cardId());
        Head->sprite(head);
        // Without a picture the head's node is switched off; a later card with one switches it on
        // again.
        Head->GetNode().SetActive(head != nullptr);
    }
    if (Border) Border->sprite(ResourceLoader::LoadHeadBorder(card_->qualityId()));
    if (Stars) Stars->Star(card_->star());
    if (Level) Level->text(std::to_string(card_->cardLv()));
}
