/*
 * Shows a price or, when bound, the player's balance. SetPrice and OnFirstFrame store the amount
 * and draw through Refresh; later balance changes arrive as property events, pass through the UI
 * dispatcher's queue and end in CountTo, which animates only the text. PriceTypeTable ties a
 * currency's type to its icon's name and to the player's property.
 */
#include "client/ui/widgets/PriceIcon.h"

#include "client/ui/core/UIDispatcher.h"
#include "client/ui/widgets/NumberFormat.h"
#include "client/ui/widgets/PriceTypeTable.h"
#include "dataengine/DataManage.h"
#include "model/core/Format.h"
#include "platform/tween/Tweens.h"

using namespace Platform;
namespace Model = Zentro::Glimmark::Model;
using Model::PriceType;

namespace {

Model::UserDetail* Player() {
    Model::AccData* account = Zentro::Glimmark::DataEngine::DataManage::Current().AccInfo();
    return account ? account->UserInfo().get() : nullptr;
}

}  // namespace

void PriceIcon::SetPrice(Model::PriceType type, int64_t price) {
    type_ = type;
    price_ = price;
    Refresh();
}

bool PriceIcon::IsEnough() const {
    if (type_ == PriceType::ptNone) return true;
    // A type without a table row must stop here: at price 0 the comparison below would pass with 0
    // held.
    if (!PriceTypeTable::Find(type_)) return false;
    // Before the first account load the player holds nothing.
    const Model::UserDetail* player = Player();
    const int64_t held = player ? PriceTypeTable::PlayerValue(*player, type_).value_or(0) : 0;
    return held >= price_;
}

void PriceIcon::Refresh() {
    // A missing row, name or sprite leaves the old picture in place; the amount is drawn either
    // way.
    if (type_ != PriceType::ptNone)
        if (const PriceTypeTable::Row* row = PriceTypeTable::Find(type_))
            for (const NamedResource& entry : IconList)
                if (entry.Name == row->memberName) {
                    if (Image* icon = Icon.Get())
                        if (auto sprite = std::dynamic_pointer_cast<Sprite>(entry.Resource)) icon->sprite(sprite);
                    break;
                }
    ShowAmount(price_);
}

void PriceIcon::ShowAmount(int64_t amount) {
    if (Text* text = CoinText.Get()) text->text(Model::Format(Format, NumberFormat::N0(amount)));
}

void PriceIcon::OnFirstFrame() {
    Refresh();
    // Binding is decided here, so BindUserInfo and the type must be set before the first frame.
    if (!BindUserInfo || type_ == PriceType::ptNone) return;
    Model::UserDetail* player = Player();
    if (!player) return;
    if (auto amount = PriceTypeTable::PlayerValue(*player, type_)) {
        price_ = *amount;
        Refresh();
    }
    // The handler may run on any thread: it reads nothing of the widget, only posts the change.
    const Ref<PriceIcon> self(this);
    subscription_ = Model::ObjectBase::PropertyChangedEvent::Scoped(
        player->PropertyChanged(), [self](const Model::ObjectBase&, const Model::ModelPropertyChangedEventArgs& e) {
            if (!PriceTypeTable::IsCurrencyProperty(e.PropertyName())) return;
            // The name and both amounts are copied out now, because the queued call runs later and
            // must not hold the reference e.
            UIDispatcher::Queue(
                [self, property = e.PropertyName(), from = e.OldValue().ToInt64(), to = e.NewValue().ToInt64()] {
                    if (self.Alive()) self->CountTo(property, from, to);
                });
        });
}

void PriceIcon::OnDestroyed() {
    subscription_.Reset();
    // The tween's setter captures this, so the count must not outlive the widget.
    count_.Kill();
}

void PriceIcon::CountTo(const std::string& property, int64_t from, int64_t to) {
    const PriceTypeTable::Row* row = PriceTypeTable::Find(type_);
    // A change of any currency gets this far; only the shown one may count.
    if (!row || row->property != property) return;
    // Set to the final balance at once, so Price and IsEnough use it while the text still counts.
    price_ = to;
    // The newest change wins: a count still running would overwrite the text with an older one.
    count_.Kill();
    count_ = Tweens::To<int64_t>([from] { return from; }, [this](int64_t v) { ShowAmount(v); }, to, 0.5)
                 .SetTarget(*this);
}
