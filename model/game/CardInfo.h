#pragma once
// A hero with everything the game needs about it: stat rows, growth, features, skills, the equipment
// it can wear and that is recommended for it, its soul item and its quality-step materials.
#include "model/game/CardRecords.h"
#include "model/game/ItemRecords.h"
#include "model/game/SkillRecords.h"

namespace Zentro::Glimmark::Model {

class CardInfo : public GDCardInfo {
    GLIM_RECORD(CardInfo, GDCardInfo, GLIM_RUNTIME_PROPERTIES_)

public:
    Ptr<Model::CardUpgrade> CardUpgrade;
    Ptr<ItemInfo> CardItem;
    Links<CardData> CardDatas = NewLinks<CardData>();
    Links<CardSkill> CardSkills = NewLinks<CardSkill>();
    Links<ItemInfo> ItemInfos = NewLinks<ItemInfo>();
    Links<ItemInfo> RecommendItems = NewLinks<ItemInfo>();
    // ItemInfos by equipment part (item types 1 to 5).
    GDDictionary<int32_t, Links<ItemInfo>> EquipItems;
    Links<CardFeature> CardFeatures = NewLinks<CardFeature>();
    Links<QualityEvolution> QualityEvolutions = NewLinks<QualityEvolution>();

    // Orders each part's equipment and the recommendations by quality, best first.
    void OnDataLoaded() override;
};

}  // namespace Zentro::Glimmark::Model
