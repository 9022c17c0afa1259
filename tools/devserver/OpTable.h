#pragma once
// The operations the loopback servers play, each with the server that owns it. Every controller's
// file adds its operations in its Add<Controller>Ops; the list below names them all once.
#include <map>
#include <string>

#include "tools/devserver/World.h"

namespace Zentro::Glimmark::DevServer {

#define GLIM_DEVSERVER_CONTROLLERS(X) \
    X(AccountCenter)                  \
    X(GameData)                       \
    X(System)                         \
    X(Account)                        \
    X(Card)                           \
    X(Streng)                         \
    X(Bag)                            \
    X(Town)                           \
    X(Treasure)                       \
    X(Level)                          \
    X(Pvp)                            \
    X(Expedition)                     \
    X(Point)                          \
    X(Shop)                           \
    X(Pay)                            \
    X(Task)                           \
    X(DailyTask)                      \
    X(Activity)                       \
    X(Sign)                           \
    X(Mail)                           \
    X(Friend)

class OpTable {
public:
    // A centre operation needs no player; a game operation runs for the player the device names.
    using CenterOp = std::string (*)(World&, const WireRequest&);
    using GameOp = std::string (*)(World&, Player&, const WireRequest&);
    struct Op {
        Side side;
        CenterOp center = nullptr;
        GameOp game = nullptr;
    };

    // Every controller's operations.
    static const OpTable& All();

    void Center(const std::string& op, CenterOp run) { ops_[op] = {Side::Center, run, nullptr}; }
    void Game(const std::string& op, GameOp run) { ops_[op] = {Side::Game, nullptr, run}; }
    // Null for an operation that no server plays.
    const Op* Find(const std::string& op) const;

private:
    std::map<std::string, Op> ops_;
};

#define GLIM_DEVSERVER_DECLARE(Name) void Add##Name##Ops(OpTable& table);
GLIM_DEVSERVER_CONTROLLERS(GLIM_DEVSERVER_DECLARE)
#undef GLIM_DEVSERVER_DECLARE

}  // namespace Zentro::Glimmark::DevServer
