/*
 * Answers lookups over the design tables and the player's account. The usual path fetches a table
 * group, answers null if the group is absent, and otherwise subscripts a table by id. Many
 * overloads that take a record only pull the right id out of it and forward to the id-taking
 * method, so the choice of id is what matters in them. List lookups either pass a null through or
 * turn it into an empty list with OrEmpty. Questions about what the player owns scan the account's
 * lists instead.
 */
#include "dataengine/DataEngineExtentions.h"

#include <algorithm>
#include <limits>

#include "dataengine/DataEngineExtentionsAccess.h"
#include "dataengine/GenericItemInfo.h"
#include "dataengine/LogHelper.h"

namespace Zentro::Glimmark::DataEngine {

using namespace ExtentionsAccess;
using Model::Links;
using Model::Ptr;

// ---- levels

Ptr<Model::SubLevel> DataEngineExtentions::GetSubLevel(int32_t subLevelId) {
    // The group pointer is fetched once into a local, so the null test and the subscript work on
    // the same tables. The other lookups repeat this shape.
    const auto* level = Level();
    return level ? level->SubLevels[subLevelId] : nullptr;
}
Ptr<Model::SubLevel> DataEngineExtentions::SubLevel(const Model::UserLevel& level) {
    return GetSubLevel(level.subLevelId());
}
Ptr<Model::LevelInfo> DataEngineExtentions::GetLevelInfo(int32_t levelId) {
    const auto* level = Level();
    return level ? level->LevelInfos[levelId] : nullptr;
}
Ptr<Model::LevelInfo> DataEngineExtentions::LevelInfo(const Model::ILevelInfo& level) {
    return GetLevelInfo(level.tid());
}
Ptr<Model::LevelInfo> DataEngineExtentions::LevelInfo(const Model::SubLevel& subLevel) {
    return GetLevelInfo(subLevel.levelId());
}
// A null answer is passed through without OrEmpty, so callers, including those of LevelDataList,
// must test the list before iterating.
Links<Model::LevelData> DataEngineExtentions::GetLevelDataList(int32_t subLevelId, int32_t round) {
    const auto* level = Level();
    return level ? level->GetSublevelDatas(subLevelId, round) : nullptr;
}
Links<Model::LevelData> DataEngineExtentions::LevelDataList(const Model::SubLevel& subLevel, int32_t round) {
    return GetLevelDataList(subLevel.tid(), round);
}
Ptr<Model::LevelData> DataEngineExtentions::Boss(const Model::SubLevel& subLevel) {
    const auto* level = Level();
    return level ? level->GetSublevelBossDatas(subLevel.tid()) : nullptr;
}
Ptr<Model::LevelCard> DataEngineExtentions::GetLevelCard(int32_t levelCardId) {
    const auto* level = Level();
    return level ? level->LevelCards[levelCardId] : nullptr;
}
Ptr<Model::LevelCard> DataEngineExtentions::LevelCard(const Model::LevelData& data) {
    return GetLevelCard(data.levelCardId());
}
// As with GetLevelDataList, the list may be null and RewardList hands that null on.
Links<Model::LevelReward> DataEngineExtentions::GetRewardList(int32_t subLevelId) {
    const auto* level = Level();
    return level ? level->GetSublevelRewards(subLevelId) : nullptr;
}
Links<Model::LevelReward> DataEngineExtentions::RewardList(const Model::SubLevel& subLevel) {
    return GetRewardList(subLevel.tid());
}
Links<Model::LevelTreasure> DataEngineExtentions::Treasures(const Model::BattleLevel& battleLevel, int32_t index) {
    const auto* level = Level();
    // OrEmpty wraps the whole conditional, so an absent table group and a null answer from the
    // group both end as an empty list that can be iterated at once.
    return OrEmpty(level ? level->GetLevelTreasures(battleLevel.tid(), index) : nullptr);
}
// The decision is the data manager's; here only the stage's tid is passed on, and the design
// tables are not consulted directly.
bool DataEngineExtentions::IsValid(const Model::SubLevel& subLevel) {
    return Manager().CheckSubLevelValid(subLevel.tid());
}
bool DataEngineExtentions::IsTimeLimited(int32_t subLevelId) {
    const Ptr<Model::SubLevel> row = GetSubLevel(subLevelId);
    // A false result alone does not prove that the stage exists: an unknown id gives the same
    // answer as a normal stage and differs only by the warning.
    if (!row) {
        Log::LogHelper::Warning("SubLevel {0} is not exits.", subLevelId);
        return false;
    }
    // The row keeps its type as a plain integer, hence the cast. Every value other than lltNormal
    // counts as limited, including one the enumeration does not name.
    return row->levelType() != static_cast<int32_t>(Model::LevelType::lltNormal);
}

// ---- heroes

Ptr<Model::CardResource> DataEngineExtentions::GetCardResource(int32_t resourceId) {
    const auto* card = Card();
    return card ? card->CardResources[resourceId] : nullptr;
}
// Takes two steps: the row's levelCardId finds the unit, then the unit's imageId finds the
// resource. A miss at either step answers null.
Ptr<Model::CardResource> DataEngineExtentions::CardResource(const Model::LevelData& data) {
    const Ptr<Model::LevelCard> unit = LevelCard(data);
    return unit ? GetCardResource(unit->imageId()) : nullptr;
}
// Here the cardId itself serves as the resource id, unlike the LevelData overload, which goes
// through imageId.
Ptr<Model::CardResource> DataEngineExtentions::CardResource(const Model::ICard& card) {
    return GetCardResource(card.cardId());
}
std::string DataEngineExtentions::GetNPCName(int32_t resourceId) {
    const Ptr<Model::CardResource> resource = GetCardResource(resourceId);
    // Returns a text by value, so the caller need not keep the resource record alive.
    return resource ? resource->cardName() : std::string();
}
Ptr<Model::CardInfo> DataEngineExtentions::GetCardInfo(int32_t cardId) {
    const auto* card = Card();
    return card ? card->CardInfos[cardId] : nullptr;
}
Ptr<Model::CardInfo> DataEngineExtentions::CardInfo(const Model::ICard& card) { return GetCardInfo(card.cardId()); }
// The experience rows belong to the system tables, not the card tables, so this lookup depends on
// a different group from the hero lookups around it.
Ptr<Model::UpgradeExp> DataEngineExtentions::GetUpgrade(int32_t level) {
    const auto* system = System();
    return system ? system->UpgradeExps[level] : nullptr;
}
Ptr<Model::UpgradeExp> DataEngineExtentions::Upgrade(const Model::UserCard& card) { return GetUpgrade(card.cardLv()); }
Ptr<Model::CardStar> DataEngineExtentions::GetCardStar(int32_t star) {
    const auto* card = Card();
    return card ? card->CardStars[star] : nullptr;
}
Ptr<Model::CardStar> DataEngineExtentions::CardStar(const Model::UserCard& card) { return GetCardStar(card.star()); }
// The row is chosen by cardId alone; the hero's level, star and quality play no part.
Ptr<Model::CardUpgrade> DataEngineExtentions::CardUpgrade(const Model::UserCard& card) {
    const auto* cards = Card();
    return cards ? cards->CardUpgrades[card.cardId()] : nullptr;
}
Ptr<Model::CardQuality> DataEngineExtentions::GetCardQuality(int32_t qualityId) {
    const auto* card = Card();
    return card ? card->CardQualitys[qualityId] : nullptr;
}
Ptr<Model::CardQuality> DataEngineExtentions::Quality(const Model::UserCard& card) {
    return GetCardQuality(card.qualityId());
}
Links<Model::QualityEvolution> DataEngineExtentions::EvolutionItems(const Model::UserCard& card) {
    const auto* cards = Card();
    // The rows depend on both hero and current quality, so the answer can change once qualityId
    // does.
    return OrEmpty(cards ? cards->GetQualityEvolution(card.cardId(), card.qualityId()) : nullptr);
}
Ptr<Model::CardSkill> DataEngineExtentions::CardSkill(const Model::UserSkill& skill) {
    const auto* skills = Skill();
    return skills ? skills->CardSkills[skill.skillId()] : nullptr;
}
Links<Model::SkillValue> DataEngineExtentions::SkillValues(const Model::CardSkill& skill) {
    const auto* skills = Skill();
    return OrEmpty(skills ? skills->GetSkillValues(skill.tid()) : nullptr);
}
// Keyed by skillType rather than by the skill's tid, so all skills of one type share an upgrade
// row.
Ptr<Model::SkillUpgrade> DataEngineExtentions::Upgrade(const Model::CardSkill& skill) {
    const auto* skills = Skill();
    return skills ? skills->SkillUpgrades[skill.skillType()] : nullptr;
}
Ptr<Model::CardFeature> DataEngineExtentions::GetFeature(int32_t featureId) {
    const auto* card = Card();
    return card ? card->CardFeatures[featureId] : nullptr;
}
// Matches the design row's tid against the cardId of the held heroes. A missing hero list counts
// as owning none, and null entries are skipped.
bool DataEngineExtentions::IsOwn(const Model::CardInfo& card) {
    const auto& cards = Account().UserCards();
    if (!cards) return false;
    return std::any_of(cards->begin(), cards->end(),
                       [&](const Ptr<Model::UserCard>& c) { return c && c->cardId() == card.tid(); });
}
// Compares item ids only, so it tells that some entry of this hero holds the item, not which one
// or how many.
bool DataEngineExtentions::IsEquiped(const Model::UserCard& card, const Model::ItemInfo& item) {
    const auto& items = card.cardItems();
    if (!items) return false;
    return std::any_of(items->begin(), items->end(),
                       [&](const Ptr<Model::CardItem>& i) { return i && i->itemId() == item.tid(); });
}

// ---- items and the bag

Ptr<Model::ItemInfo> DataEngineExtentions::GetItemInfo(int32_t itemId) {
    const auto* items = Item();
    Ptr<Model::ItemInfo> info = items ? items->ItemInfos[itemId] : nullptr;
    // The warning is also written when the item tables themselves are absent, since both cases
    // leave info null.
    if (!info) Log::LogHelper::Warning("Item {0} is not exits.", itemId);
    return info;
}
Ptr<Model::ItemInfo> DataEngineExtentions::ItemInfo(const Model::IItemInfo& item) { return GetItemInfo(item.itemId()); }
Ptr<Model::ItemInfo> DataEngineExtentions::ItemInfo(const Model::CardItem& item) { return GetItemInfo(item.itemId()); }
Ptr<Model::ItemInfo> DataEngineExtentions::ItemInfo(const Model::ItemMix& mix) {
    return GetItemInfo(mix.sourceItemId());
}

namespace {

// Shared by the IItemInfo and CardItem overloads, which differ only in where the item id comes
// from. The result is never null, and ValueOf relies on that.
Links<Model::ItemValue> ValuesOf(int32_t itemId) {
    const auto* items = Item();
    return OrEmpty(items ? items->GetItemValues(itemId) : nullptr);
}
Ptr<Model::ItemValue> ValueOf(int32_t itemId, std::string_view propertyName) {
    const Links<Model::ItemValue> values = ValuesOf(itemId);
    // Dereferenced without a test because ValuesOf has already replaced a null list with an empty
    // one. The loop stops at the first match, so the order of the rows decides between duplicates.
    for (const Ptr<Model::ItemValue>& v : *values)
        if (v && v->propertyName() == propertyName) return v;
    return nullptr;
}

}  // namespace

Links<Model::ItemValue> DataEngineExtentions::ItemValues(const Model::IItemInfo& item) {
    return ValuesOf(item.itemId());
}
Links<Model::ItemValue> DataEngineExtentions::ItemValues(const Model::CardItem& item) {
    return ValuesOf(item.itemId());
}
Ptr<Model::ItemValue> DataEngineExtentions::ItemValue(const Model::IItemInfo& item, std::string_view propertyName) {
    return ValueOf(item.itemId(), propertyName);
}
Ptr<Model::ItemValue> DataEngineExtentions::ItemValue(const Model::CardItem& item, std::string_view propertyName) {
    return ValueOf(item.itemId(), propertyName);
}
// Looks up by the product's tid. In each row found, sourceItemId names a material, which the
// ItemMix overloads of ItemInfo and OwnCount resolve.
Links<Model::ItemMix> DataEngineExtentions::Materials(const Model::ItemInfo& item) {
    const auto* items = Item();
    return OrEmpty(items ? items->ItemMixList[item.tid()] : nullptr);
}
Ptr<Model::ItemUpgrade> DataEngineExtentions::EnhanceInfo(const Model::ItemInfo& item) {
    const auto* items = Item();
    // Keyed by qualityType, so items of equal quality share one row.
    return items ? items->ItemUpgrades[item.qualityType()] : nullptr;
}
Ptr<Model::UserItem> DataEngineExtentions::GetBagItem(int32_t itemId) {
    const auto& bag = Account().UserItems();
    // No bag list and no matching entry give the same null, which GetOwnCount turns into 0.
    if (!bag) return nullptr;
    for (const Ptr<Model::UserItem>& entry : *bag)
        if (entry && entry->itemId() == itemId) return entry;
    return nullptr;
}
// Reads the count of the first matching entry only: with two entries of item 5 holding 3 and 4,
// the answer is 3, not 7.
int32_t DataEngineExtentions::GetOwnCount(int32_t itemId) {
    const Ptr<Model::UserItem> entry = GetBagItem(itemId);
    return entry ? entry->itemCount() : 0;
}
int32_t DataEngineExtentions::OwnCount(const Model::ItemInfo& item) { return GetOwnCount(item.tid()); }
// Counts the material of the crafting row, not the product it makes.
int32_t DataEngineExtentions::OwnCount(const Model::ItemMix& mix) { return GetOwnCount(mix.sourceItemId()); }
int32_t DataEngineExtentions::OwnCount(const Model::IItemInfo& item) { return GetOwnCount(item.itemId()); }
// The id is not checked against the design data here, so a non-null result does not show that the
// item exists.
Ptr<GenericItemInfo> DataEngineExtentions::GetGenericIteminfo(int32_t itemId) {
    return std::make_shared<GenericItemInfo>(itemId);
}

// ---- mail, VIP, tasks, stories

Model::LocalDateTime DataEngineExtentions::SendDate(const Model::UserMail& mail) {
    // The mail keeps its time as text, which is parsed again on every call; a caller that sorts
    // many mails may want to keep the result.
    return Model::DateTimeHelper::Parse(mail.mesTime());
}
Ptr<Model::VipPrivilege> DataEngineExtentions::GetVIPInfo(int32_t vip) {
    const auto* daily = Daily();
    return daily ? daily->VipPrivileges[vip] : nullptr;
}
Ptr<Model::VipPrivilege> DataEngineExtentions::VIPLevel(const Model::UserDetail& user) {
    return GetVIPInfo(user.vip());
}
Ptr<Model::VipPrivilege> DataEngineExtentions::NextVIPLevel(const Model::UserDetail& user) {
    // The level comes from the server; the largest one has no level above it, and vip + 1 would overflow.
    if (user.vip() == std::numeric_limits<int32_t>::max()) return nullptr;
    // The top level is recognised by a missing row, not by a stored limit: if the rows end at 15,
    // vip 15 looks up 16 and gets null.
    return GetVIPInfo(user.vip() + 1);
}
Ptr<Model::DailyTask> DataEngineExtentions::QuestInfo(const Model::DailyInfo& info) {
    const auto* daily = Daily();
    return daily ? daily->DailyTasks[info.dailyTaskId()] : nullptr;
}
// The same taskId is used as a key in two tables, Achievements here and TaskInfos in TaskInfo. The
// caller picks the table by the method it calls.
Ptr<Model::Achievement> DataEngineExtentions::AchievementInfo(const Model::TaskObject& task) {
    const auto* daily = Daily();
    return daily ? daily->Achievements[task.taskId()] : nullptr;
}
Ptr<Model::TaskInfo> DataEngineExtentions::TaskInfo(const Model::TaskObject& task) {
    const auto* daily = Daily();
    return daily ? daily->TaskInfos[task.taskId()] : nullptr;
}
// This overload reads TownTasks by townId and returns another record type, so the argument's type
// decides both the table and the result.
Ptr<Model::TownTask> DataEngineExtentions::TaskInfo(const Model::UserTown& town) {
    const auto* daily = Daily();
    return daily ? daily->TownTasks[town.townId()] : nullptr;
}
Links<Model::TownItem> DataEngineExtentions::Rewards(const Model::UserTown& town) {
    const auto* daily = Daily();
    // A town without rewards and absent daily tables look alike to the caller: both give an empty
    // list.
    return OrEmpty(daily ? daily->GetTownItems(town.townId()) : nullptr);
}
Ptr<Model::TreasureInfo> DataEngineExtentions::GetTreasure(int32_t treasureId) {
    const auto* daily = Daily();
    return daily ? daily->TreasureInfos[treasureId] : nullptr;
}
Links<Model::TaskStory> DataEngineExtentions::GetStoryLines(int32_t storyId) {
    const auto* daily = Daily();
    // Never null, so StoryLines can forward any pvpStoryId, and a result whose id matches no story
    // simply gives no lines.
    return OrEmpty(daily ? daily->TaskStoryList[storyId] : nullptr);
}
Links<Model::TaskStory> DataEngineExtentions::StoryLines(const Model::PvpResult& result) {
    return GetStoryLines(result.pvpStoryId());
}

}  // namespace Zentro::Glimmark::DataEngine
