/*
 * Indexes copies of the entries, so pointers from Find last as long as the dictionary.
 */
#include "client/ui/resources/NamedResource.h"

NamedResourceDictionary::NamedResourceDictionary(const std::vector<NamedResource>& entries) {
    // try_emplace leaves a name already present untouched.
    for (const NamedResource& e : entries) resources_.try_emplace(e.Name, e);
}

const NamedResource* NamedResourceDictionary::Find(const std::string& key) const {
    auto it = resources_.find(key);
    return it == resources_.end() ? nullptr : &it->second;
}
