#pragma once
// An amount of one currency with the currency's icon. Bound to the player (BindUserInfo), it
// shows the player's own balance and counts to each new one over 0.5 s. Change events may come
// from any thread; the count is posted to the main thread and dropped once the widget is gone.
#include <cstdint>
#include <string>
#include <vector>

#include "client/ui/resources/NamedResource.h"
#include "model/core/ObjectBase.h"
#include "model/data/Enumerations.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class PriceIcon : public Platform::Component {
    GLIM_COMPONENT(PriceIcon)

public:
    PriceIcon() = default;
    // The settings; a copy follows the player only once it starts itself.
    PriceIcon(const PriceIcon& o)
        : Component(o),
          IconList(o.IconList),
          Icon(o.Icon),
          CoinText(o.CoinText),
          Format(o.Format),
          BindUserInfo(o.BindUserInfo),
          type_(o.type_),
          price_(o.price_) {}

    // One picture per currency, named by its member name ("ptCrystal").
    std::vector<NamedResource> IconList;
    Platform::Ref<Platform::Image> Icon;
    Platform::Ref<Platform::Text> CoinText;
    // "{0}" receives the amount with group separators.
    std::string Format = "{0}";
    bool BindUserInfo = false;

    void RemapRefs(const Platform::CloneMap& m) override {
        m.Remap(Icon);
        m.Remap(CoinText);
    }

    void SetPrice(Zentro::Glimmark::Model::PriceType type, int64_t price);
    Zentro::Glimmark::Model::PriceType PriceType() const { return type_; }
    int64_t Price() const { return price_; }
    // ptNone always; a currency when the player holds at least the price; anything else never.
    bool IsEnough() const;
    void Refresh();

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void CountTo(const std::string& property, int64_t from, int64_t to);
    void ShowAmount(int64_t amount);

    Zentro::Glimmark::Model::PriceType type_ = Zentro::Glimmark::Model::PriceType::ptNone;
    int64_t price_ = 0;
    Zentro::Glimmark::Model::ObjectBase::PropertyChangedEvent::Scoped subscription_;
    Platform::Tween count_;
};
