#pragma once
// The record of a buff: its name, stacking rule, rounds, trigger and values by key, read from the
// skill-buff table and from the carrying spell's parameters at the spell's level. A plain value: a
// refreshed buff works on a copy, so the spell's shared record never changes.
#include <cstdint>
#include <string>
#include <string_view>

#include "battle/buffs/BuffOverlay.h"
#include "battle/spells/StepValue.h"
#include "model/core/Reflection.h"
#include "model/game/GDDictionary.h"

namespace Zentro::Glimmark {

namespace Model {
class GDSkillBuf;
}

class BuffInfo {
public:
    // Values by key, in the order they were added.
    using Values = Model::GDDictionary<std::string, float>;

    static constexpr const char* BUFF = "Buff";
    static constexpr const char* BUFF_VALUE = "Buff_Value";
    static constexpr const char* BUFF_ICON = "Buff_Icon";
    static constexpr const char* BUFF_ROUND = "Buff_RD";
    static constexpr const char* BUFF_RATE = "Buff_Rate";
    static constexpr const char* BUFF_TARGET_LEVEL = "Buff_Target_Level";
    static constexpr const char* BUFF_TARGET = "Buff_Target";
    static constexpr int32_t GENERIC_ID = -1;
    static constexpr int32_t MAX_ROUND = 999;

    explicit BuffInfo(int32_t id) : id_(id) {}

    // The design row of this id when the skill-buff table has one, else a bare record; both then
    // take every parameter at the level.
    static Model::Ptr<BuffInfo> CreateBuffInfo(int32_t id, int32_t level, const StepValueMap& additionalValues);
    static Model::Ptr<BuffInfo> CreateBuffInfo(const Model::GDSkillBuf& buff, int32_t level,
                                               const StepValueMap& additionalValues);

    int32_t Id() const { return id_; }
    void Id(int32_t v) { id_ = v; }
    const std::string& Name() const { return name_; }
    void Name(std::string v) { name_ = std::move(v); }
    // Empty: not shown.
    const std::string& Icon() const { return icon_; }
    void Icon(std::string v) { icon_ = std::move(v); }
    // The implementation name; Name (then stored) when none was given.
    const std::string& AssemblyType();
    void AssemblyType(std::string v) { assemblyType_ = std::move(v); }
    int32_t Rounds() const { return rounds_; }
    void Rounds(int32_t v) { rounds_ = v; }
    BuffOverlay Overlay() const { return overlay_; }
    void Overlay(BuffOverlay v) { overlay_ = v; }
    bool CanTrigger() const { return canTrigger_; }
    void CanTrigger(bool v) { canTrigger_ = v; }
    float Rate() const { return rate_; }
    void Rate(float v) { rate_ = v; }
    int32_t MaxAttachLevel() const { return maxAttachLevel_; }
    void MaxAttachLevel(int32_t v) { maxAttachLevel_ = v; }
    int32_t MaxTargets() const { return maxTargets_; }
    void MaxTargets(int32_t v) { maxTargets_ = v; }
    const Values& AdditionalValues() const { return additionalValues_; }
    Values& AdditionalValues() { return additionalValues_; }

    bool Display() const { return !icon_.empty(); }
    float BuffValue() const { return GetAddtionalValue(BUFF_VALUE, 0); }
    float GetAddtionalValue(const std::string& property, float defaultValue) const;

    // Adds every parameter at the level (Base + level x Step), in the parameters' order.
    void LoadAdditionalValues(const StepValueMap& additionalValues, int32_t level);

private:
    int32_t id_;
    std::string name_;
    std::string icon_;
    std::string assemblyType_;
    int32_t rounds_ = 1;
    BuffOverlay overlay_ = BuffOverlay::None;
    bool canTrigger_ = false;
    float rate_ = 0;
    int32_t maxAttachLevel_ = 0;
    int32_t maxTargets_ = 0;
    Values additionalValues_;
};

}  // namespace Zentro::Glimmark
