#include "model/game/DictionaryBase.h"

#include <algorithm>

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
    return plan;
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
