#include "battle/Config.h"

#include <optional>
#include <string>
#include <string_view>

#include "battle/BattleHooks.h"
#include "model/core/Format.h"
#include "model/core/NumberText.h"
#include "model/data/GDSystemConfig.h"
#include "model/data/GDVipPrivilege.h"
#include "model/data/GameConst.h"

namespace Zentro::Glimmark {

namespace {
bool g_testMode = false;

// A constant's value, or the built-in one when there are no game constants or no system-config
// row set this one: the data manager always holds constants, so a constant the server's table
// lacks would otherwise read 0 (no chain or combo bonus, no energy from damage or kills).
template <class T>
T Read(T builtIn, std::string_view key) {
    const Model::GameConst* gc = Config::GameConfig();
    if (!gc) return builtIn;
    // Asked as Null, an unset constant reads Null instead of the zero of its kind.
    const Model::Value value = gc->Intenal_GP(key, Model::ValueKind::Null);
    return value.IsNull() ? builtIn : value.As<T>();
}

// The same, and the built-in one for a value of 0 or less too (a text that is no number reads 0):
// an arena time of 0 would end every arena battle at once, an energy scale of 0 would let no gem
// charge anything, a defence constant of 0 would let no defended member take damage.
template <class T>
T ReadPositive(T builtIn, std::string_view key) {
    const T value = Read(builtIn, key);
    return value > 0 ? value : builtIn;
}

std::optional<Range> ParseRange(std::string_view text) {
    size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    std::string_view rest = text.substr(comma + 1);
    std::optional<int32_t> min = Model::ParseNumberText<int32_t>(text.substr(0, comma));
    std::optional<int32_t> max = Model::ParseNumberText<int32_t>(rest.substr(0, rest.find(',')));
    if (!min || !max) return std::nullopt;
    if (*min < 0 || *max < *min || *max > Config::MaxAutoBattleCombos) return std::nullopt;
    return Range(*min, *max);
}
}  // namespace

bool Config::IsTestMode() { return g_testMode; }
void Config::IsTestMode(bool value) { g_testMode = value; }

const Model::GameConst* Config::GameConfig() { return g_testMode ? nullptr : BattleHooks::GameConfig(); }

float Config::SuperModeMaxTimeScale() {
    return Read(2.0f, "SuperModeMaxTimeScale");
}
float Config::SuperModeMax() {
    return Read(40.0f, "SuperModeMax");
}
float Config::AttackFactor() {
    return ReadPositive(3500.0f, "AttackFactor");
}
float Config::SuperModeMaxAttack() {
    return Read(2.0f, "SuperModeMaxAttack");
}
float Config::SuperModeCellPoint() {
    return Read(1.0f, "SuperModeCellPoint");
}
float Config::SuperModeChainPoint() {
    return Read(2.0f, "SuperModeChainPoint");
}
float Config::SuperModeDownSpeed() {
    return Read(1.5f, "SuperModeDownSpeed");
}
int32_t Config::PvPBattleDuration() {
    return ReadPositive(int32_t{90}, "PvPBattleDuration");
}
int32_t Config::PvPPuzzleDuration() {
    return ReadPositive(int32_t{30}, "PvPPuzzleDuration");
}
float Config::ComboAttackFactor() {
    return Read(0.02f, "ComboAttackFactor");
}
float Config::ChainAttackFactor() {
    bool pvp = BattleHooks::CurrentBattleType() == BattleType::PVP;
    return Read(0.1f, pvp ? "ChainAttackFactorPVP" : "ChainAttackFactor");
}
float Config::HPEnergyFactor() {
    return Read(100.0f, "HPEnergyFactor");
}
float Config::KillEnergy() {
    return Read(10.0f, "KillEnergy");
}
float Config::PVPEnergyScale() {
    return ReadPositive(1.5f, "PVPEnergyScale");
}

Range Config::AutoBattleRange() {
    const Range builtIn(1, 2);
    int32_t grade = 0;
    if (BattleHooks::HasVIPLevel()) {
        Model::Ptr<Model::GDVipPrivilege> vip = BattleHooks::VIPLevel();
        if (!vip) return builtIn;
        grade = vip->autoBattleType();
    }
    // Computed in 64 bits: a grade of INT32_MAX must not overflow.
    const std::string key = Model::Format("AutoBattleRange{0}", static_cast<int64_t>(grade) + 1);
    for (const Model::Ptr<Model::GDSystemConfig>& row : BattleHooks::SystemConfigs()) {
        if (!row || row->ckey() != key) continue;
        return ParseRange(row->cvalue()).value_or(builtIn);
    }
    return builtIn;
}

}  // namespace Zentro::Glimmark
