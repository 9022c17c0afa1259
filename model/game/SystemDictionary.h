#pragma once
// The system group of the runtime design data; built first, so shops can take their items.
#include <cstdint>

#include "model/game/DictionaryBase.h"
#include "model/game/SystemRecords.h"

namespace Zentro::Glimmark::Model {

class SystemDictionary : public DictionaryBase {
public:
    RecordDictionary<SystemConfig> SystemConfigs;
    RecordDictionary<UpgradeExp> UpgradeExps;  // by level
    RecordDictionary<ErrorPath> ErrorPaths;    // by error code
    RecordDictionary<ShopConfig> ShopConfigs;  // by shop type
    RecordDictionary<HeaderInfo> HeaderInfos;
    RecordDictionary<FunctionPath> FunctionPaths;
    // The level rows by ascending level.
    List<Ptr<UpgradeExp>> OrderExps;

    void RegenData(const GameData& gameData, const GameCollection* gameCollection, bool isServer) override;
    void afterLoaded() override;
};

}  // namespace Zentro::Glimmark::Model
