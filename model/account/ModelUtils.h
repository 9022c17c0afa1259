#pragma once
// Reward texts of the form "itemId_count,itemId_count" (mail attachments) as item entries.
#include <string_view>

#include "model/account/UserItem.h"

namespace Zentro::Glimmark::Model {

class ModelUtils {
public:
    // Never null; pieces that are empty, lack a count, or have an id or count of 0 or less are
    // dropped. A part that is no number reads 0; parts after the second are ignored.
    static Ptr<List<Ptr<UserItem>>> parseItems(std::string_view text);
};

}  // namespace Zentro::Glimmark::Model
