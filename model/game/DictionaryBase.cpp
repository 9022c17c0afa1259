#include "model/game/DictionaryBase.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace Zentro::Glimmark::Model {

const std::vector<const PropertyInfo*>& DictionaryBase::CopiedProperties(const ClassInfo& design) {
    static std::mutex mutex;
    static std::map<const ClassInfo*, std::vector<const PropertyInfo*>> plans;
    std::lock_guard lock(mutex);
    auto [it, added] = plans.try_emplace(&design);
    if (added) {
        static constexpr std::string_view kIgnored[] = {"modType", "isNewCard", "taskItems"};
        for (const PropertyInfo& p : design.properties())
            if (p.CanWrite() && std::ranges::find(kIgnored, p.name) == std::end(kIgnored)) it->second.push_back(&p);
    }
    return it->second;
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
