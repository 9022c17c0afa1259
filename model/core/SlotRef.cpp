#include "model/core/SlotRef.h"

#include "model/core/ObjectBase.h"

namespace Zentro::Glimmark::Model {

Value SlotRef::Other(ValueKind state) const {
    switch (state) {
        case ValueKind::Absent: return Value();
        case ValueKind::Null: return Value::Null();
        default: {
            const Value* v = owner_->FindForeign(name_);
            return v ? *v : Value();
        }
    }
}

void SlotRef::SetOther(Value v) {
    const ValueKind k = v.kind();
    const bool inPlace = k == declared_ || k == ValueKind::Absent || k == ValueKind::Null;
    if (*place_.state == detail::kForeignKind) {
        if (!inPlace) {
            owner_->SetForeign(name_, std::move(v));
            return;
        }
        owner_->DropForeign(name_);
    }
    if (!inPlace) {
        owner_->SetForeign(name_, std::move(v));
        *place_.state = detail::kForeignKind;
        return;
    }
    if (k == declared_)
        v.StoreScalar(place_.data);
    else
        std::memset(place_.data, 0, Value::ScalarSize(declared_));
    *place_.state = k;
}

}  // namespace Zentro::Glimmark::Model
