/*
 * Keeps one process-wide set of callbacks through which the battle code asks for the battle type,
 * burning speed, constants, config rows and VIP record. Each name is a pair of overloads: one
 * stores a callback, the other calls it and hands back its answer, or a neutral default when none
 * is stored. No answer is cached here, so a change behind a callback shows at the next question.
 */
#include "battle/BattleHooks.h"

#include "dataengine/DataEngineExtentions.h"
#include "dataengine/DataManage.h"
#include "model/account/AccData.h"
#include "model/data/GDSystemConfig.h"
#include "model/data/GDVipPrivilege.h"
#include "model/game/DailyRecords.h"
#include "model/game/GameData.h"

namespace Zentro::Glimmark {

namespace {
struct Hooks {
    BattleHooks::BattleTypeHook battleType;
    BattleHooks::DestroyTimeScaleHook destroyTimeScale;
    BattleHooks::GameConfigHook gameConfig;
    BattleHooks::SystemConfigsHook systemConfigs;
    BattleHooks::VIPLevelHook vipLevel;
};

// Built on first use, so a hook can be set even while other static objects are being initialised.
Hooks& hooks() {
    static Hooks h;
    return h;
}
}  // namespace

BattleType BattleHooks::CurrentBattleType() { return hooks().battleType ? hooks().battleType() : BattleType::PVE; }
void BattleHooks::CurrentBattleType(BattleTypeHook hook) { hooks().battleType = std::move(hook); }

float BattleHooks::DestroyTimeScale() { return hooks().destroyTimeScale ? hooks().destroyTimeScale() : 1.0f; }
void BattleHooks::DestroyTimeScale(DestroyTimeScaleHook hook) { hooks().destroyTimeScale = std::move(hook); }

const Model::GameConst* BattleHooks::GameConfig() { return hooks().gameConfig ? hooks().gameConfig() : nullptr; }
void BattleHooks::GameConfig(GameConfigHook hook) { hooks().gameConfig = std::move(hook); }

std::vector<Model::Ptr<Model::GDSystemConfig>> BattleHooks::SystemConfigs() {
    return hooks().systemConfigs ? hooks().systemConfigs() : std::vector<Model::Ptr<Model::GDSystemConfig>>{};
}
void BattleHooks::SystemConfigs(SystemConfigsHook hook) { hooks().systemConfigs = std::move(hook); }

// VIPLevel gives null both without a hook and when the hook finds no record;
// Config::AutoBattleRange needs this to tell the two apart.
bool BattleHooks::HasVIPLevel() { return static_cast<bool>(hooks().vipLevel); }
Model::Ptr<Model::GDVipPrivilege> BattleHooks::VIPLevel() { return hooks().vipLevel ? hooks().vipLevel() : nullptr; }
void BattleHooks::VIPLevel(VIPLevelHook hook) { hooks().vipLevel = std::move(hook); }

// The callbacks capture nothing and ask the data manager at each call, so data loaded later is
// seen. The battle type and time scale hooks stay as they are.
void BattleHooks::UseDataManage() {
    using DataEngine::DataManage;
    GameConfig([]() -> const Model::GameConst* { return DataManage::SharedInstance().GameConfig(); });
    SystemConfigs([] {
        std::vector<Model::Ptr<Model::GDSystemConfig>> rows;
        const Model::GameData* data = DataManage::SharedInstance().GameInfo();
        if (!data || !data->System()) return rows;
        rows.reserve(data->System()->SystemConfigs.Count());
        for (const auto& [id, row] : data->System()->SystemConfigs) rows.push_back(row);
        return rows;
    });
    VIPLevel([]() -> Model::Ptr<Model::GDVipPrivilege> {
        const Model::AccData* acc = DataManage::SharedInstance().AccInfo();
        if (!acc || !acc->UserInfo()) return nullptr;
        return DataEngine::DataEngineExtentions::VIPLevel(*acc->UserInfo());
    });
}

void BattleHooks::Reset() { hooks() = Hooks{}; }

}  // namespace Zentro::Glimmark
