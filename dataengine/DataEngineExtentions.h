#pragma once
// Lookups by id, owned counts and the small on-device game rules over the data manager's design
// data and account. Nothing is cached: every call reads DataManage::Current() afresh, and the
// records handed out are the held ones, not copies.
//
// Receivers passed by reference must exist (a null one is the caller's error); id-taking lookups
// answer nothing (null) for an unknown id, and sequence lookups the design data's list or a new
// empty one, as each comment says. Before the design data is first built every lookup answers its
// empty value.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/account/CardItem.h"
#include "model/account/DailyInfo.h"
#include "model/account/UserCard.h"
#include "model/account/UserDetail.h"
#include "model/account/UserItem.h"
#include "model/account/UserLevel.h"
#include "model/account/UserMail.h"
#include "model/account/UserPvp.h"
#include "model/account/UserSkill.h"
#include "model/account/UserTown.h"
#include "model/core/DateTimeHelper.h"
#include "model/data/Enumerations.h"
#include "model/data/ICard.h"
#include "model/data/IItemInfo.h"
#include "model/game/GameData.h"
#include "model/session/BattleLevel.h"
#include "model/session/ILevelInfo.h"
#include "model/session/PvpResult.h"
#include "model/session/TaskObject.h"

namespace Zentro::Glimmark::DataEngine {

class GenericItemInfo;

enum class EquipmentStatus : int32_t {
    None = 0,     // neither owned nor craftable
    Got = 1,      // owned in the needed number
    Mixable = 2,  // craftable from owned materials
};

class DataEngineExtentions {
public:
    template <class T>
    using Ptr = Model::Ptr<T>;
    template <class T>
    using Links = Model::Links<T>;

    // Item id -> count already reserved by earlier checks of one evaluation.
    using CostContext = std::unordered_map<int32_t, int32_t>;

    // The lines of one story, in the order the answering rule gives.
    struct StoryGroup {
        int32_t storyId = 0;
        Model::List<Ptr<Model::TaskStory>> lines;
    };

    DataEngineExtentions() = delete;

    // ---- levels
    static Ptr<Model::SubLevel> GetSubLevel(int32_t subLevelId);
    static Ptr<Model::SubLevel> SubLevel(const Model::UserLevel& level);
    static Ptr<Model::LevelInfo> GetLevelInfo(int32_t levelId);
    static Ptr<Model::LevelInfo> LevelInfo(const Model::ILevelInfo& level);
    static Ptr<Model::LevelInfo> LevelInfo(const Model::SubLevel& subLevel);
    // The design data's answer as it stands: null for an unknown stage.
    static Links<Model::LevelData> GetLevelDataList(int32_t subLevelId, int32_t round);
    static Links<Model::LevelData> LevelDataList(const Model::SubLevel& subLevel, int32_t round);
    static Ptr<Model::LevelData> Boss(const Model::SubLevel& subLevel);
    static Ptr<Model::LevelCard> GetLevelCard(int32_t levelCardId);
    static Ptr<Model::LevelCard> LevelCard(const Model::LevelData& data);
    // Null for an unknown stage.
    static Links<Model::LevelReward> GetRewardList(int32_t subLevelId);
    static Links<Model::LevelReward> RewardList(const Model::SubLevel& subLevel);
    // Empty for an unknown level.
    static Links<Model::LevelTreasure> Treasures(const Model::BattleLevel& level, int32_t index);
    static bool IsValid(const Model::SubLevel& subLevel);
    // Whether the map limits the stage's attempts: its design levelType is not 1. A stage without
    // its design row is not time-limited.
    static bool IsTimeLimited(int32_t subLevelId);

    // ---- heroes
    static Ptr<Model::CardResource> GetCardResource(int32_t resourceId);
    static Ptr<Model::CardResource> CardResource(const Model::LevelData& data);
    static Ptr<Model::CardResource> CardResource(const Model::ICard& card);
    // The empty text for an unknown resource.
    static std::string GetNPCName(int32_t resourceId);
    static Ptr<Model::CardInfo> GetCardInfo(int32_t cardId);
    static Ptr<Model::CardInfo> CardInfo(const Model::ICard& card);
    static Ptr<Model::UpgradeExp> GetUpgrade(int32_t level);
    static Ptr<Model::UpgradeExp> Upgrade(const Model::UserCard& card);
    static Ptr<Model::CardStar> GetCardStar(int32_t star);
    static Ptr<Model::CardStar> CardStar(const Model::UserCard& card);
    static Ptr<Model::CardUpgrade> CardUpgrade(const Model::UserCard& card);
    static Ptr<Model::CardQuality> GetCardQuality(int32_t qualityId);
    static Ptr<Model::CardQuality> Quality(const Model::UserCard& card);
    static Links<Model::QualityEvolution> EvolutionItems(const Model::UserCard& card);
    static Ptr<Model::CardSkill> CardSkill(const Model::UserSkill& skill);
    static Links<Model::SkillValue> SkillValues(const Model::CardSkill& skill);
    static Ptr<Model::SkillUpgrade> Upgrade(const Model::CardSkill& skill);
    static Ptr<Model::CardFeature> GetFeature(int32_t featureId);
    static bool IsOwn(const Model::CardInfo& card);
    static bool IsEquiped(const Model::UserCard& card, const Model::ItemInfo& item);

    // ---- items and the bag
    // Null, with a debug warning, for an unknown item.
    static Ptr<Model::ItemInfo> GetItemInfo(int32_t itemId);
    static Ptr<Model::ItemInfo> ItemInfo(const Model::IItemInfo& item);
    static Ptr<Model::ItemInfo> ItemInfo(const Model::CardItem& item);
    // The material of a crafting row.
    static Ptr<Model::ItemInfo> ItemInfo(const Model::ItemMix& mix);
    static Links<Model::ItemValue> ItemValues(const Model::IItemInfo& item);
    static Links<Model::ItemValue> ItemValues(const Model::CardItem& item);
    // The first value row of exactly that property name (letter case counts).
    static Ptr<Model::ItemValue> ItemValue(const Model::IItemInfo& item, std::string_view propertyName);
    static Ptr<Model::ItemValue> ItemValue(const Model::CardItem& item, std::string_view propertyName);
    // The crafting rows whose product is the item.
    static Links<Model::ItemMix> Materials(const Model::ItemInfo& item);
    static Ptr<Model::ItemUpgrade> EnhanceInfo(const Model::ItemInfo& item);
    // The first bag entry of the item; other entries of the same id are not added.
    static Ptr<Model::UserItem> GetBagItem(int32_t itemId);
    static int32_t GetOwnCount(int32_t itemId);
    static int32_t OwnCount(const Model::ItemInfo& item);
    static int32_t OwnCount(const Model::ItemMix& mix);
    static int32_t OwnCount(const Model::IItemInfo& item);
    // A new entry on every call, whose count follows the bag.
    static Ptr<GenericItemInfo> GetGenericIteminfo(int32_t itemId);

    // ---- mail, VIP, tasks, stories
    static Model::LocalDateTime SendDate(const Model::UserMail& mail);
    static Ptr<Model::VipPrivilege> GetVIPInfo(int32_t vip);
    static Ptr<Model::VipPrivilege> VIPLevel(const Model::UserDetail& user);
    // Null at the top VIP level.
    static Ptr<Model::VipPrivilege> NextVIPLevel(const Model::UserDetail& user);
    static Ptr<Model::DailyTask> QuestInfo(const Model::DailyInfo& daily);
    static Ptr<Model::Achievement> AchievementInfo(const Model::TaskObject& task);
    static Ptr<Model::TaskInfo> TaskInfo(const Model::TaskObject& task);
    static Ptr<Model::TownTask> TaskInfo(const Model::UserTown& town);
    static Links<Model::TownItem> Rewards(const Model::UserTown& town);
    static Ptr<Model::TreasureInfo> GetTreasure(int32_t treasureId);
    // The story's lines by storyIndex; empty for an unknown story.
    static Links<Model::TaskStory> GetStoryLines(int32_t storyId);
    static Links<Model::TaskStory> StoryLines(const Model::PvpResult& result);

    // ---- equipment rules
    // Whether the item is owned `need` times, or craftable (one craft) from owned materials. A
    // given context collects the reservations of one evaluation across calls; without one nothing
    // owned outright is reserved. A recipe that leads back to an item being crafted is not
    // craftable.
    static EquipmentStatus Status(const Model::ItemInfo* equip, int32_t need = 1, CostContext* costContext = nullptr);
    // Per part 1 to 5 the candidate of the highest reqCardLv (the first on a tie); at most five.
    static Links<Model::ItemInfo> RecommendEquipments(const Model::UserCard& card);
    static Links<Model::ItemInfo> AvailableRecommendEquipments(const Model::UserCard& card, int32_t equipPart,
                                                               bool filterLevel);
    static Links<Model::ItemInfo> AvailableEquipments(const Model::UserCard& card, int32_t equipPart, bool filterLevel);
    // The shown stages that drop the item, each once, by ascending tid.
    static Links<Model::SubLevel> RewardLevels(const Model::ItemInfo& item);
    // The hero ids of the item's text; nothing for an empty text.
    static std::optional<Model::List<int32_t>> RecommendCards(const Model::ItemInfo& item);
    static std::optional<Model::List<int32_t>> AvailableCards(const Model::ItemInfo& item);
    static bool IsPiece(const Model::ItemInfo& item);
    static bool IsPiece(const Model::IItemInfo& item);
    static bool IsStone(const Model::ItemInfo& item);
    static bool IsEnchantsMaterial(const Model::IItemInfo& item);

    // ---- enchanting: without the item's design record, or a matching row, these answer null or 0
    // and write a warning.
    static Ptr<Model::EnchantConfig> EnchantInfo(const Model::CardItem& equipment,
                                                 std::optional<int32_t> star = std::nullopt);
    static Ptr<Model::EnchantConfig> GetEnchantLevel(const Model::CardItem& equipment, int32_t energy);
    static int32_t EnchantEnergy(const Model::IItemInfo& item);

    // ---- experience within the current level: 0, with a warning, when the level's row is missing.
    static int32_t GetUserCurrentLevelExp(int32_t level, int32_t totalExp);
    static int32_t GetCardCurrentLevelExp(int32_t level, int32_t totalExp);
    static int32_t GetCurrentLevelExp(const Model::UserDetail& user);
    static int32_t GetCurrentLevelExp(const Model::UserCard& card);

    // ---- quest rewards (new lists by ascending tid)
    static Links<Model::DailyTaskItem> QuestRewards(const Model::DailyInfo& daily);
    static Links<Model::TaskItem> GetQuestRewards(int32_t taskId);
    static Links<Model::TaskItem> QuestRewards(const Model::TaskObject& task);
    static Links<Model::TaskItem> QuestRewards(const Model::TaskInfo& task);
    static Ptr<Model::TaskInfo> GetGameStartQuest();

    // ---- stories: nothing when no story is due
    static std::optional<StoryGroup> GetAutoStory(Model::TaskStoryType storyType, int32_t levelId, int32_t subLevelId);
    static std::optional<StoryGroup> AcceptStory(const Model::TaskInfo* quest);
    static std::optional<StoryGroup> RewardStory(const Model::TaskInfo* quest);

    // ---- heroes, arena, functions
    static Model::List<Ptr<Model::CardInfo>> GetCardsWithFeature(int32_t featureId);
    static Ptr<Model::PvpHonor> HonorRank(const Model::UserPvp& user);
    static Ptr<Model::FunctionPath> GetNewFunction();
};

}  // namespace Zentro::Glimmark::DataEngine
