#pragma once
// The game's data service as the model sees it; implemented by the data manager.
namespace Zentro::Glimmark::Model {

class GameConst;
class GameData;
class AccData;

class IDataManage {
public:
    virtual ~IDataManage() = default;

    // The live objects the data manager holds for the whole run, never copies; null while there is
    // none (no account before the login).
    virtual GameConst* GameConfig() = 0;
    virtual GameData* GameInfo() = 0;
    virtual AccData* AccInfo() = 0;
};

}  // namespace Zentro::Glimmark::Model
