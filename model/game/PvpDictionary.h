#pragma once
// The arena and expedition group of the runtime design data.
#include "model/game/DictionaryBase.h"
#include "model/game/SystemRecords.h"

namespace Zentro::Glimmark::Model {

class PvpDictionary : public DictionaryBase {
public:
    RecordDictionary<PvpHonor> PvpHonors;
    RecordDictionary<PvpBattleItem> PvpBattleItems;
    RecordDictionary<ExpeditionReward> ExpeditionRewards;

    void RegenData(const GameData& gameData, const GameCollection* gameCollection, bool isServer) override;
    void afterLoaded() override;
};

}  // namespace Zentro::Glimmark::Model
