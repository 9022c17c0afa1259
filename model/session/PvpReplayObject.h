/*
 * Extends PvpSession with the nick, header and level of both sides, so one object carries the ids,
 * ranks and token from the base beside what is needed to present the two players.
 */
#pragma once
// An arena session with both players' profiles.
#include <cstdint>
#include <string>

#include "model/session/PvpSession.h"

namespace Zentro::Glimmark::Model {

class PvpReplayObject : public PvpSession {
// token is PvpSession's entry.
#define PvpReplayObject_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(std::string, userNick)                         \
    PROP(int32_t, userHeader)                           \
    PROP(int32_t, userLevel)                            \
    PROP(std::string, battleNick)                       \
    PROP(int32_t, battleHeader)                         \
    PROP(int32_t, battleLevel)
    // The base named here has to match the C++ base above; RecordCatalogueTest compares the two
    // chains.
    GLIM_RECORD(PvpReplayObject, PvpSession, PvpReplayObject_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
