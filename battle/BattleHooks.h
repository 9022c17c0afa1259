#pragma once
// What the board and the constants need of layers that are wired in later (the current director and
// the data manager). Each hook has a default that stands for "nothing there yet"; the directors and
// the data engine set them. Main thread only, like the rest of the battle core.
#include <functional>
#include <vector>

#include "battle/BattleType.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

namespace Model {
class GameConst;
class GDSystemConfig;
class GDVipPrivilege;
}  // namespace Model

class BattleHooks {
public:
    // The current director's kind; PVE while no director is current.
    using BattleTypeHook = std::function<BattleType()>;
    // The current director's burning speed factor; 1 while no director is current.
    using DestroyTimeScaleHook = std::function<float()>;
    // The data manager's game constants; null while it holds none. The pointer is used during the
    // call that asked for it only.
    using GameConfigHook = std::function<const Model::GameConst*()>;
    // The system-config rows of the data manager's design data (GameInfo's System.SystemConfigs), in
    // table order; none while it holds none.
    using SystemConfigsHook = std::function<std::vector<Model::Ptr<Model::GDSystemConfig>>()>;
    // The player's VIP privilege record; null when there is no account or no such record.
    using VIPLevelHook = std::function<Model::Ptr<Model::GDVipPrivilege>()>;

    static BattleType CurrentBattleType();
    static void CurrentBattleType(BattleTypeHook hook);
    static float DestroyTimeScale();
    static void DestroyTimeScale(DestroyTimeScaleHook hook);
    static const Model::GameConst* GameConfig();
    static void GameConfig(GameConfigHook hook);
    static std::vector<Model::Ptr<Model::GDSystemConfig>> SystemConfigs();
    static void SystemConfigs(SystemConfigsHook hook);
    // Whether a VIP hook is set: without one the player counts as VIP grade 0.
    static bool HasVIPLevel();
    static Model::Ptr<Model::GDVipPrivilege> VIPLevel();
    static void VIPLevel(VIPLevelHook hook);

    // Points GameConfig, SystemConfigs and VIPLevel at the data manager: its game constants, the
    // system-config rows of its design data and the VIP record of the player's level. Every program
    // that fights on loaded data calls it once; without it the battle fights with the built-in
    // constants. Reset undoes it.
    static void UseDataManage();

    // Every hook back to its default.
    static void Reset();
};

}  // namespace Zentro::Glimmark
