#pragma once
// One mail of the player; its id is the record id.
#include <cstdint>
#include <string>

#include "model/account/UserItem.h"
#include "model/core/TypeOf.h"

namespace Zentro::Glimmark::Model {

class UserMail : public ModelBase {
// readType is a MailReadType. mesDesc, mesItem and mailItems (read from mesItem) arrive only when
// the mail is opened.
#define UserMail_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, userId)                        \
    PROP(int32_t, isRead)                        \
    PROP(int32_t, isGotItem)                     \
    PROP(int32_t, readType)                      \
    PROP(std::string, mesTitle)                  \
    PROP(std::string, mesDesc)                   \
    PROP(std::string, publisher)                 \
    PROP(std::string, mesItem)                   \
    PROP(int64_t, mesTime)                       \
    PROP(int64_t, validTime)                     \
    PROP(Ptr<List<Ptr<UserItem>>>, mailItems)
    GLIM_RECORD(UserMail, ModelBase, UserMail_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
