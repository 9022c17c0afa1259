#pragma once
// What the hero, equipment and bag operations of the loopback game server share: the error paths
// they refuse with, bag counts, the player's heroes, and the delta rows of what they change.
#include <cstdint>

#include "model/account/AccData.h"
#include "model/account/RespBase.h"
#include "tools/devserver/World.h"

namespace Zentro::Glimmark::DevServer {

// Rows of the design's ErrorPaths.
int32_t HeldCount(const Model::AccData& acc, int32_t itemId);
// Takes `count` (at most what is held) from the bag, dropping the row at 0, and answers the delta row.
Model::Ptr<Model::UserItem> TakeItem(Model::AccData& acc, int32_t itemId, int32_t count);
// The player's hero of that id; null when not held.
Model::Ptr<Model::UserCard> FindCard(const Model::AccData& acc, int32_t cardId);

// The reply's delta lists, made on first use.
void PushItem(Model::RespBase& reply, Model::Ptr<Model::UserItem> row);
void PushCard(Model::RespBase& reply, Model::Ptr<Model::UserCard> row);
void PushCardItem(Model::RespBase& reply, Model::Ptr<Model::CardItem> row);
void PushSkill(Model::RespBase& reply, Model::Ptr<Model::UserSkill> row);
// A player-record delta that adds, already in the reply.
Model::UserDetail& UserDelta(Model::RespBase& reply, const Player& p);

// A hero's skills at level 1, unlocked, as the design's skill map gives them.
Model::Ptr<Model::ObservableCollection<Model::Ptr<Model::UserSkill>>> StartingSkills(const World& w, int32_t userId,
                                                                                     int32_t cardId);
// A new hero at level 1, quality 1, the star its soul stones call (1 when none does) and its skills
// at level 1, added to the account and to the reply's delta as newly gained.
Model::Ptr<Model::UserCard> AddHero(World& w, Player& p, int32_t cardId, Model::RespBase& reply);
// Gives an item, a resource or a whole hero (a held hero gives its soul stones instead) and writes
// the delta. Answers the reward line.
Model::Ptr<Model::UserItem> Grant(World& w, Player& p, int32_t itemId, int32_t count, Model::RespBase& reply);

}  // namespace Zentro::Glimmark::DevServer
