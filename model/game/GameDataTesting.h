#pragma once
// Test support for the runtime dictionaries: design rows from short JSON and the ids of a list.
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/core/LitConverter.h"
#include "model/game/DictionaryBase.h"

namespace Zentro::Glimmark::Model::Testing {

using Ids = std::vector<int32_t>;

template <class Row>
Ptr<List<Ptr<Row>>> Rows(std::string_view json) {
    return LitConverter::ToObject<Ptr<List<Ptr<Row>>>>(json);
}

// The tids in list order, -1 for a null entry.
template <class X>
Ids Tids(const List<Ptr<X>>& list) {
    Ids tids;
    for (const Ptr<X>& x : list) tids.push_back(x ? x->tid() : -1);
    return tids;
}
template <class X>
Ids Tids(const Links<X>& list) {
    return list ? Tids(*list) : Ids{};
}

}  // namespace Zentro::Glimmark::Model::Testing
