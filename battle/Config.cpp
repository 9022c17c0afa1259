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

// A constant's value, or the built-in one when there are no game constants.
template <class T, class Reader>
T Read(T builtIn, Reader read) {
    const Model::GameConst* gc = Config::GameConfig();
    return gc ? read(*gc) : builtIn;
}

// The same, and the built-in one for a value of 0 or less too (a text that is no number reads 0):
// an arena time of 0 would end every arena battle at once, an energy scale of 0 would let no gem
// charge anything, a defence constant of 0 would let no defended member take damage.
template <class T, class Reader>
T ReadPositive(T builtIn, Reader read) {
    const T value = Read(builtIn, read);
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
    return Read(2.0f, [](auto& g) { return g.SuperModeMaxTimeScale(); });
}
float Config::SuperModeMax() {
    return Read(40.0f, [](auto& g) { return g.SuperModeMax(); });
}
float Config::AttackFactor() {
    return ReadPositive(3500.0f, [](auto& g) { return g.AttackFactor(); });
}
float Config::SuperModeMaxAttack() {
    return Read(2.0f, [](auto& g) { return g.SuperModeMaxAttack(); });
}
float Config::SuperModeCellPoint() {
    return Read(1.0f, [](auto& g) { return g.SuperModeCellPoint(); });
}
float Config::SuperModeChainPoint() {
    return Read(2.0f, [](auto& g) { return g.SuperModeChainPoint(); });
}
float Config::SuperModeDownSpeed() {
    return Read(1.5f, [](auto& g) { return g.SuperModeDownSpeed(); });
}
int32_t Config::PvPBattleDuration() {
    return ReadPositive(int32_t{90}, [](auto& g) { return g.PvPBattleDuration(); });
}
int32_t Config::PvPPuzzleDuration() {
    return ReadPositive(int32_t{30}, [](auto& g) { return g.PvPPuzzleDuration(); });
}
float Config::ComboAttackFactor() {
    return Read(0.02f, [](auto& g) { return g.ComboAttackFactor(); });
}
float Config::ChainAttackFactor() {
    bool pvp = BattleHooks::CurrentBattleType() == BattleType::PVP;
    return Read(0.1f, [pvp](auto& g) { return pvp ? g.ChainAttackFactorPVP() : g.ChainAttackFactor(); });
}
float Config::HPEnergyFactor() {
    return Read(100.0f, [](auto& g) { return g.HPEnergyFactor(); });
}
float Config::KillEnergy() {
    return Read(10.0f, [](auto& g) { return g.KillEnergy(); });
}
float Config::PVPEnergyScale() {
    return ReadPositive(1.5f, [](auto& g) { return g.PVPEnergyScale(); });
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
