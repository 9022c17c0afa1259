#pragma once
// The design groups and the account as DataEngineExtentions reads them, shared by its source
// files only. A group is null before the design data is first built.
#include "dataengine/DataManage.h"
#include "model/game/GameData.h"

namespace Zentro::Glimmark::DataEngine::ExtentionsAccess {

inline DataManage& Manager() { return DataManage::Current(); }
inline Model::GameData& Game() { return *Manager().GameInfo(); }
inline Model::AccData& Account() { return *Manager().AccInfo(); }

inline const Model::CardDictionary* Card() { return Game().Card().get(); }
inline const Model::SkillDictionary* Skill() { return Game().Skill().get(); }
inline const Model::LevelDictionary* Level() { return Game().Level().get(); }
inline const Model::SystemDictionary* System() { return Game().System().get(); }
inline const Model::ItemDictionary* Item() { return Game().Item().get(); }
inline const Model::DailyDictionary* Daily() { return Game().Daily().get(); }
inline const Model::PvpDictionary* Pvp() { return Game().Pvp().get(); }

// A new empty list when the design data gives none.
template <class T>
Model::Links<T> OrEmpty(Model::Links<T> list) {
    return list ? list : Model::NewLinks<T>();
}

}  // namespace Zentro::Glimmark::DataEngine::ExtentionsAccess
