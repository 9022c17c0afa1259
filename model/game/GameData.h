#pragma once
// The design data as the game reads it at run time: seven groups of id-keyed dictionaries of runtime
// records, linked to each other, rebuilt whole from the table store after each load or update.
#include <memory>

#include "model/game/BuildSources.h"
#include "model/game/CardDictionary.h"
#include "model/game/DailyDictionary.h"
#include "model/game/ItemDictionary.h"
#include "model/game/LevelDictionary.h"
#include "model/game/PvpDictionary.h"
#include "model/game/SkillDictionary.h"
#include "model/game/SystemDictionary.h"

namespace Zentro::Glimmark::Model {

class GameData {
public:
    // The current groups; null before the first build. A group, dictionary or record held from an
    // earlier build stays valid (and stale, but for records whose rows are unchanged, which the new
    // build shares).
    const Ptr<CardDictionary>& Card() const { return card_; }
    const Ptr<SkillDictionary>& Skill() const { return skill_; }
    const Ptr<LevelDictionary>& Level() const { return level_; }
    const Ptr<SystemDictionary>& System() const { return system_; }
    const Ptr<ItemDictionary>& Item() const { return item_; }
    const Ptr<DailyDictionary>& Daily() const { return daily_; }
    const Ptr<PvpDictionary>& Pvp() const { return pvp_; }

    // Rebuilds every group from the store (isServer adds the links only a game server needs). The
    // new groups replace the held ones only once all of them are built and loaded: a build that
    // throws leaves the previous data in place. When the store holds the very lists of the last
    // build and each row still reads as the record made from it, the new groups are copies of the
    // held ones over the same records, which is what a build would make.
    void RegenGameData(const GameCollection& gameCollection, bool isServer = false);

private:
    Ptr<CardDictionary> card_;
    Ptr<SkillDictionary> skill_;
    Ptr<LevelDictionary> level_;
    Ptr<SystemDictionary> system_;
    Ptr<ItemDictionary> item_;
    Ptr<DailyDictionary> daily_;
    Ptr<PvpDictionary> pvp_;
    // What the held groups were built from; null before the first build.
    Ptr<const BuildSources> sources_;
};

}  // namespace Zentro::Glimmark::Model
