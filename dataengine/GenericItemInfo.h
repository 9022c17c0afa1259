#pragma once
// An item shown by id where no bag entry stands behind it (a hero just summoned as its whole-card
// item, an equipment item on its detail page). Its count is read from the bag at every read, so it
// follows the bag without notifications; it holds no reference to the bag.
#include <cstdint>

#include "model/core/ObjectBase.h"
#include "model/data/IItemInfo.h"

namespace Zentro::Glimmark::DataEngine {

class GenericItemInfo final : public Model::IItemInfo {
public:
    explicit GenericItemInfo(int32_t itemId) : itemId_(itemId) {}

    // Subscriptions are accepted; the event is never raised.
    Model::ObjectBase::PropertyChangedEvent& PropertyChanged() override { return propertyChanged_; }
    int32_t itemId() const override { return itemId_; }
    void itemId(const int32_t& value) override { itemId_ = value; }
    // The number the player owns now.
    int32_t itemCount() const override;
    // Ignored: the count is the bag's.
    void itemCount(const int32_t& value) override { (void)value; }
    bool isNewCard() const override { return isNewCard_; }
    void isNewCard(const bool& value) override { isNewCard_ = value; }

private:
    Model::ObjectBase::PropertyChangedEvent propertyChanged_;
    int32_t itemId_ = 0;
    bool isNewCard_ = false;
};

}  // namespace Zentro::Glimmark::DataEngine
