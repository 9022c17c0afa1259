#pragma once
// Another player in the friend list.
#include <cstdint>

#include "model/account/UserData.h"

namespace Zentro::Glimmark::Model {

class UserFriend : public UserData {
// Both flags are integers on the wire and in the bag; canGive above 0 keeps the ask button active.
#define UserFriend_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, isGived)                         \
    PROP(int32_t, canGive)
    GLIM_RECORD(UserFriend, UserData, UserFriend_PROPERTIES)

public:
    // After a successful ask for an item: no further ask, item received.
    void MarkGived() {
        canGive(0);
        isGived(1);
    }
};

}  // namespace Zentro::Glimmark::Model
