/*
 * Binds a pooled icon to one buff at a time: setup swaps the subscription and sets sprite and
 * label, and later round changes rewrite only the label.
 */
#include "client/battle/units/BuffItem.h"

#include <string>

#include "battle/buffs/BuffInfo.h"
#include "client/ui/resources/ResourceLoader.h"

using namespace Platform;
namespace G = Zentro::Glimmark;

void BuffItem::Setup(const G::Model::Ptr<G::Buff>& value) {
    // Dropped first, so a reused item stops hearing its former buff even when the new value is
    // null.
    roundChanged_.Reset();
    buff = value;
    if (Image* image = BuffImage.Get())
        if (buff && buff->BuffInfo()) image->sprite(ResourceLoader::LoadBuffIcon(buff->BuffInfo()->Icon()));
    RefreshRound();
    if (!buff) return;
    const Ref<BuffItem> self(this);
    roundChanged_ = {buff->RemainRoundChanged, [self](const G::Buff&) {
                         if (BuffItem* item = self.Get(); item && !item->IsBeingDestroyed()) item->RefreshRound();
                     }};
}

void BuffItem::RefreshRound() {
    Text* text = RoundText.Get();
    if (!text) return;
    const int rounds = buff ? buff->RoundsRemain() : 0;
    text->text(rounds >= 2 && rounds < 100 ? std::to_string(rounds) : std::string());
}
