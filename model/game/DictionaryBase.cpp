#include "model/game/DictionaryBase.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "model/core/ModelBase.h"

namespace Zentro::Glimmark::Model {

DictionaryBase::CopyPlan DictionaryBase::MakePlan(const ClassInfo& design, size_t storedCount) {
    static constexpr std::string_view kLeftOut[] = {"modType", "isNewCard", "taskItems"};
    CopyPlan plan;
    bool keptInBag = true;
    for (const PropertyInfo& p : design.properties()) {
        if (!p.CanWrite()) continue;
        if (std::ranges::find(kLeftOut, p.name) == std::end(kLeftOut)) {
            plan.copied.push_back(&p);
        } else {
            plan.kept.push_back(&p);
            keptInBag = keptInBag && p.IsBag();
        }
    }
    // A redeclared property is listed once, so fewer entries than declarations means one level's
    // storage of that name is no property of the class and must not be copied.
    plan.wholeStorage = storedCount != 0 && storedCount == design.properties().size() && keptInBag;
    // ModelBase lists its own properties first, so a position there is the index within its level.
    const std::span<const PropertyInfo> base = ModelBase::StaticClass().properties();
    plan.keptAtModelBase = plan.wholeStorage && design.IsA(ModelBase::StaticClass());
    for (const PropertyInfo* p : plan.kept) {
        auto at = std::ranges::find_if(base, [p](const PropertyInfo& b) { return b.IsBag() && b.place == p->place; });
        if (at == base.end() || at - base.begin() >= 32) {
            plan.keptAtModelBase = false;
            break;
        }
        plan.keptBits |= uint32_t{1} << (at - base.begin());
    }
    return plan;
}

namespace {
// Equal as a copy leaves them: of one kind, numbers bit for bit (a NaN matches itself, -0 not 0).
bool SameValue(const Value& a, const Value& b) {
    if (a.kind() != b.kind()) return false;
    if (a.kind() == ValueKind::Single) {
        const float x = a.As<float>(), y = b.As<float>();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    if (a.kind() == ValueKind::Double) {
        const double x = a.As<double>(), y = b.As<double>();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    return a == b;
}

bool SameProperty(const PropertyInfo& p, const ObjectBase& a, const ObjectBase& b) {
    // Get reads a missing bag entry as zero, which a copy keeps missing.
    if (p.IsBag() && p.slot(const_cast<ObjectBase&>(a)).IsAbsent() != p.slot(const_cast<ObjectBase&>(b)).IsAbsent())
        return false;
    const PropertyValue x = p.Get(a), y = p.Get(b);
    return x.record == y.record && x.object == y.object && SameValue(x.value, y.value);
}
}  // namespace

bool DictionaryBase::HasOwnExtras(const ObjectBase& record) {
    return record.FindExtDic() || record.checkNotifyChanged({});
}

bool DictionaryBase::SameCopy(const ObjectBase& record, const ObjectBase& row, const ObjectBase& fresh,
                              const CopyPlan& plan) {
    if (HasOwnExtras(record)) return false;
    for (const PropertyInfo* p : plan.kept)
        if (!SameProperty(*p, record, fresh)) return false;
    for (const PropertyInfo* p : plan.copied)
        if (!SameProperty(*p, record, row)) return false;
    return true;
}

void DictionaryBase::CopyRow(ObjectBase& record, const ObjectBase& row,
                             const std::vector<const PropertyInfo*>& copied) {
    for (const PropertyInfo* p : copied) {
        if (p->IsBag())
            p->slot(record) = p->slot(const_cast<ObjectBase&>(row));
        else
            p->Set(record, p->Get(row));
    }
}

}  // namespace Zentro::Glimmark::Model
