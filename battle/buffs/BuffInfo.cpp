/*
 * Builds buff records from a design row and the spell's parameters. The lookup by id leads to the
 * row overload when the table has the id, and otherwise leaves a bare record whose rate stays 0.
 * Both paths end by loading the parameters into the value map.
 */
#include "battle/buffs/BuffInfo.h"

#include "battle/spells/SpellInfo.h"
#include "battle/units/FloatCast.h"
#include "dataengine/DataManage.h"
#include "model/core/Format.h"
#include "model/data/GDSkillBuf.h"
#include "model/game/SkillDictionary.h"

namespace Zentro::Glimmark {

const std::string& BuffInfo::AssemblyType() {
    // The fallback is stored on first use, so a later change of Name no longer reaches it.
    if (assemblyType_.empty()) assemblyType_ = name_;
    return assemblyType_;
}

float BuffInfo::GetAddtionalValue(const std::string& property, float defaultValue) const {
    const float* v = additionalValues_.Find(property);
    return v ? *v : defaultValue;
}

void BuffInfo::LoadAdditionalValues(const StepValueMap& additionalValues, int32_t level) {
    // Base 10 with Step 5 gives 20 at level 2.
    for (const auto& [key, value] : additionalValues) additionalValues_.Set(key, value.GetValue(level));
}

Model::Ptr<BuffInfo> BuffInfo::CreateBuffInfo(int32_t id, int32_t level, const StepValueMap& additionalValues) {
    auto* gameInfo = DataEngine::DataManage::Current().GameInfo();
    if (gameInfo && gameInfo->Skill()) {
        if (const auto* row = gameInfo->Skill()->SkillBufs.Find(id); row && *row)
            return CreateBuffInfo(**row, level, additionalValues);
    }
    auto info = std::make_shared<BuffInfo>(id);
    info->LoadAdditionalValues(additionalValues, level);
    return info;
}

Model::Ptr<BuffInfo> BuffInfo::CreateBuffInfo(const Model::GDSkillBuf& buff, int32_t level,
                                              const StepValueMap& additionalValues) {
    auto info = std::make_shared<BuffInfo>(buff.tid());
    info->Name(buff.bufIdentify());
    info->AssemblyType(buff.reflect());
    info->CanTrigger(buff.canTrigger() > 0);
    info->Icon(buff.imageId() > 0 ? Model::Format("{0}", buff.imageId()) : std::string());
    // A parameter icon overrides the row's and ignores the level: Base 12 with Step 3 stays "12".
    if (const StepValue* icon = additionalValues.Find(BUFF_ICON)) info->Icon(Model::Format("{0}", icon->Base()));
    info->Overlay(static_cast<BuffOverlay>(buff.overlyType()));
    // Missing parameters mean one round and a rate of 1, but 0 for the two target limits below.
    // Fractions are cut, so 1.9 targets become 1.
    info->Rounds(TruncateToInt32(SpellInfo::GetAdditionalValue(additionalValues, BUFF_ROUND, level, 1)));
    info->Rate(SpellInfo::GetAdditionalValue(additionalValues, BUFF_RATE, level, 1));
    info->MaxAttachLevel(TruncateToInt32(SpellInfo::GetAdditionalValue(additionalValues, BUFF_TARGET_LEVEL, level, 0)));
    info->MaxTargets(TruncateToInt32(SpellInfo::GetAdditionalValue(additionalValues, BUFF_TARGET, level, 0)));
    info->LoadAdditionalValues(additionalValues, level);
    return info;
}

}  // namespace Zentro::Glimmark
