#pragma once
// The skill tables of the table store; a list is null until data for it arrives.
#include "model/data/CollectionBase.h"
#include "model/data/GDCardSkill.h"
#include "model/data/GDSkillBuf.h"
#include "model/data/GDSkillConfig.h"
#include "model/data/GDSkillMap.h"
#include "model/data/GDSkillUpgrade.h"
#include "model/data/GDSkillValue.h"

namespace Zentro::Glimmark::Model {

class SkillCollection : public CollectionBase {
#define SkillCollection_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(Ptr<List<Ptr<GDCardSkill>>>, CardSkills)       \
    PROP(Ptr<List<Ptr<GDSkillConfig>>>, SkillConfigs)   \
    PROP(Ptr<List<Ptr<GDSkillMap>>>, SkillMaps)         \
    PROP(Ptr<List<Ptr<GDSkillValue>>>, SkillValues)     \
    PROP(Ptr<List<Ptr<GDSkillUpgrade>>>, SkillUpgrades) \
    PROP(Ptr<List<Ptr<GDSkillBuf>>>, SkillBufs)
    GLIM_RECORD(SkillCollection, CollectionBase, SkillCollection_PROPERTIES)
};
GLIM_EXTERN_PROPERTY_TYPES(SkillCollection_PROPERTIES)

}  // namespace Zentro::Glimmark::Model
