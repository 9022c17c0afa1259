#pragma once
// One entry of the avatar picker, built by the data engine.
#include <string>

#include "model/account/UserCard.h"
#include "model/account/UserHeader.h"
#include "model/game/SystemRecords.h"

namespace Zentro::Glimmark::Model {

class UserHeaderInfo : public UserHeader {
// isCardHeader: the picture is a portrait loaded by headerId. Otherwise an unlocked design avatar
// shows the resource picture named by its five-digit id, or else the downloaded headerFile
// (whose design row is headerInfo). userCard is not filled by the client.
#define UserHeaderInfo_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(bool, isCardHeader)                           \
    PROP(std::string, headerFile)                      \
    PROP(Ptr<HeaderInfo>, headerInfo)                  \
    PROP(Ptr<UserCard>, userCard)
    GLIM_RECORD(UserHeaderInfo, UserHeader, UserHeaderInfo_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
