// The game rules of DataEngineExtentions: equipment status and recommendations, enchanting,
// experience, quest rewards, stories, features, honour bands and new functions.
#include <algorithm>
#include <limits>
#include <vector>

#include "dataengine/DataEngineExtentions.h"
#include "dataengine/DataEngineExtentionsAccess.h"
#include "dataengine/LogHelper.h"
#include "model/core/DeepCopyHelper.h"
#include "model/game/SpecialIds.h"

namespace Zentro::Glimmark::DataEngine {

using namespace ExtentionsAccess;
using Model::Links;
using Model::Ptr;

namespace {

// `crafting` holds the items whose recipes are being walked, so a recipe that leads back to one of
// them ends the walk instead of recursing without end.
EquipmentStatus StatusOf(const Model::ItemInfo* equip, int32_t need, DataEngineExtentions::CostContext* costContext,
                         std::vector<int32_t>& crafting) {
    // Recipe rows whose design record is missing arrive here as null too and make the whole recipe
    // fail.
    if (!equip) return EquipmentStatus::None;
    const int32_t id = equip->tid();
    if (const Ptr<Model::UserItem> entry = DataEngineExtentions::GetBagItem(id)) {
        // Amounts claimed earlier come off the bag count, so one stack is not promised twice: with
        // 5 held and 4 reserved, a need of 1 passes and a second need of 1 does not.
        int64_t available = entry->itemCount();
        if (costContext) {
            auto reserved = costContext->find(id);
            if (reserved != costContext->end()) available -= reserved->second;
        }
        if (available >= need) {
            if (costContext) (*costContext)[id] += need;
            return EquipmentStatus::Got;
        }
    }
    // The materials of one recipe compete for the same bag, so without a caller's context a local
    // one keeps count. It lives on this frame, which outlasts the nested calls using it.
    DataEngineExtentions::CostContext own;
    if (!costContext) costContext = &own;
    // Comes after the bag check, so a held item is Got even inside its own recipe. With 10004 made
    // from 10005 and 10005 from 10004, neither held, the walk meets 10004 again and answers None.
    if (std::find(crafting.begin(), crafting.end(), id) != crafting.end()) {
        Log::LogHelper::Warning("Item {0} is crafted from itself.", id);
        return EquipmentStatus::None;
    }
    const Links<Model::ItemMix> rows = DataEngineExtentions::Materials(*equip);
    // Without this exit an item that is short and has no recipe would skip the loop and come out
    // as Mixable.
    if (rows->empty()) return EquipmentStatus::None;
    crafting.push_back(id);
    EquipmentStatus status = EquipmentStatus::Mixable;
    for (const Ptr<Model::ItemMix>& row : *rows) {
        const Ptr<Model::ItemInfo> material = row ? DataEngineExtentions::ItemInfo(*row) : nullptr;
        // The need passed down is the row's own count for one craft, not multiplied by the need of
        // the product. Got and Mixable both satisfy a row; the first None settles the result.
        if (StatusOf(material.get(), row ? row->itemCount() : 0, costContext, crafting) == EquipmentStatus::None) {
            status = EquipmentStatus::None;
            break;
        }
    }
    // Reached after the early break as well, so the list holds just the items above this one. A
    // material used in two separate branches is then not mistaken for a cycle.
    crafting.pop_back();
    return status;
}

// Sorts a copy, so the list handed in keeps its order. Rows with equal tids stay in their incoming
// order, and a null row sorts as tid 0.
template <class T>
Links<T> SortedByTid(const Model::List<Ptr<T>>& rows) {
    auto sorted = std::make_shared<Model::List<Ptr<T>>>(rows);
    std::stable_sort(sorted->begin(), sorted->end(),
                     [](const Ptr<T>& a, const Ptr<T>& b) { return (a ? a->tid() : 0) < (b ? b->tid() : 0); });
    return sorted;
}

// Nullopt means an empty text, while a text without usable numbers gives an empty list: "all"
// names no hero, and "1,x,3" gives 1 and 3.
std::optional<Model::List<int32_t>> HeroIds(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return Model::DeepCopyHelper::GenSplitList(text, ',');
}

// Experience gained since the current level began. The row of the level below holds the total at
// which that level ends, with separate columns for player and heroes: level 3 with a total of 300
// reads 250 from row 2 and gives 50.
int32_t LevelExp(int32_t level, int32_t totalExp, bool ofUser) {
    // Level 1 has no level below it, so the whole total counts; 0 and negative levels are treated
    // alike.
    if (level < 2) return totalExp;
    const Ptr<Model::UpgradeExp> row = DataEngineExtentions::GetUpgrade(level - 1);
    if (!row) {
        Log::LogHelper::Warning("UpgradeExp {0} is not exits.", level - 1);
        return 0;
    }
    // Subtracted in 64 bits and clamped before narrowing, since a total near the lowest int32
    // value would otherwise overflow. A total below the threshold stays negative.
    const int64_t within = static_cast<int64_t>(totalExp) - (ofUser ? row->userLv() : row->cardLv());
    return static_cast<int32_t>(
        std::clamp<int64_t>(within, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Gives nothing when the id is not positive, the story is finished or no lines are found. The
// lines keep the order of TaskStoryList.
std::optional<DataEngineExtentions::StoryGroup> StoryOf(int32_t storyId) {
    if (storyId <= 0 || Manager().CheckStoryFinished(storyId)) return std::nullopt;
    const auto* daily = Daily();
    const Links<Model::TaskStory> lines = daily ? daily->TaskStoryList[storyId] : nullptr;
    if (!lines) return std::nullopt;
    return DataEngineExtentions::StoryGroup{storyId, *lines};
}

}  // namespace

// ---- equipment

EquipmentStatus DataEngineExtentions::Status(const Model::ItemInfo* equip, int32_t need, CostContext* costContext) {
    // Reservations can pass from call to call through costContext, but the trail of open recipes
    // starts empty for each walk.
    std::vector<int32_t> crafting;
    return StatusOf(equip, need, costContext, crafting);
}

// Picks at most one item per part, the candidate with the highest required level. Parts without a
// candidate are left out, so a position in the result does not tell the part.
Links<Model::ItemInfo> DataEngineExtentions::RecommendEquipments(const Model::UserCard& card) {
    auto picked = Model::NewLinks<Model::ItemInfo>();
    for (int32_t part = 1; part <= 5; ++part) {
        Ptr<Model::ItemInfo> best;
        const Links<Model::ItemInfo> candidates = AvailableRecommendEquipments(card, part, true);
        // The strict comparison keeps the earlier candidate when two have the same required level.
        for (const Ptr<Model::ItemInfo>& item : *candidates)
            if (item && (!best || item->reqCardLv() > best->reqCardLv())) best = item;
        if (best) picked->push_back(best);
    }
    return picked;
}
Links<Model::ItemInfo> DataEngineExtentions::AvailableRecommendEquipments(const Model::UserCard& card,
                                                                          int32_t equipPart, bool filterLevel) {
    const auto* cards = Card();
    return OrEmpty(cards ? cards->GetCardEquipmentRecommendItems(card.cardId(), card.cardLv(), equipPart,
                                                                 card.qualityId(), filterLevel)
                         : nullptr);
}
Links<Model::ItemInfo> DataEngineExtentions::AvailableEquipments(const Model::UserCard& card, int32_t equipPart,
                                                                 bool filterLevel) {
    const auto* cards = Card();
    return OrEmpty(
        cards ? cards->GetCardEquipmentItems(card.cardId(), card.cardLv(), equipPart, card.qualityId(), filterLevel)
              : nullptr);
}

Links<Model::SubLevel> DataEngineExtentions::RewardLevels(const Model::ItemInfo& item) {
    auto stages = Model::NewLinks<Model::SubLevel>();
    const auto* level = Level();
    if (!level) return stages;
    for (const auto& [tid, drop] : level->LevelRewards) {
        if (!drop || drop->isShow() <= 0 || drop->itemId() != item.tid()) continue;
        const Ptr<Model::SubLevel> stage = GetSubLevel(drop->subLevelId());
        // Compares pointers, which relies on GetSubLevel handing out the same record for the same
        // id. A drop whose stage has no record is skipped.
        if (stage && std::find(stages->begin(), stages->end(), stage) == stages->end()) stages->push_back(stage);
    }
    return SortedByTid(*stages);
}

std::optional<Model::List<int32_t>> DataEngineExtentions::RecommendCards(const Model::ItemInfo& item) {
    return HeroIds(item.recommendCards());
}
std::optional<Model::List<int32_t>> DataEngineExtentions::AvailableCards(const Model::ItemInfo& item) {
    return HeroIds(item.equipCards());
}

bool DataEngineExtentions::IsPiece(const Model::ItemInfo& item) { return Model::SpecialIds::IsPiece(item.tid()); }
bool DataEngineExtentions::IsPiece(const Model::IItemInfo& item) { return Model::SpecialIds::IsPiece(item.itemId()); }
bool DataEngineExtentions::IsStone(const Model::ItemInfo& item) { return Model::SpecialIds::IsStone(item.tid()); }
bool DataEngineExtentions::IsEnchantsMaterial(const Model::IItemInfo& item) {
    if (Model::SpecialIds::IsWholeCard(item.itemId())) return false;
    const auto* items = Item();
    return Model::SpecialIds::IsEnchantsMaterial(items ? items->ItemInfos[item.itemId()].get() : nullptr);
}

// ---- enchanting

Ptr<Model::EnchantConfig> DataEngineExtentions::EnchantInfo(const Model::CardItem& equipment,
                                                            std::optional<int32_t> star) {
    const Ptr<Model::ItemInfo> info = ItemInfo(equipment);  // warns when the record is missing
    if (!info) return nullptr;
    const int32_t enchantStar = star.value_or(equipment.enchantStar());
    // ItemInfo has found a record, so the item group it was read from is present and is not
    // checked for null again.
    for (const auto& [tid, row] : Item()->EnchantConfigs)
        if (row && row->enchantStar() == enchantStar && row->qualityType() == info->qualityType()) return row;
    return nullptr;
}
Ptr<Model::EnchantConfig> DataEngineExtentions::GetEnchantLevel(const Model::CardItem& equipment, int32_t energy) {
    const Ptr<Model::ItemInfo> info = ItemInfo(equipment);
    return info ? Item()->GetEnchantLevel(info->qualityType(), energy) : nullptr;
}
int32_t DataEngineExtentions::EnchantEnergy(const Model::IItemInfo& item) {
    const auto* items = Item();
    const Ptr<Model::EnchantEngrgy> row = items ? items->FindEnchantEngrgy(item.itemId()) : nullptr;
    if (!row) {
        Log::LogHelper::Warning("EnchantEngrgy of item {0} is not exits.", item.itemId());
        return 0;
    }
    return row->engrgyCount();
}

// ---- experience

int32_t DataEngineExtentions::GetUserCurrentLevelExp(int32_t level, int32_t totalExp) {
    return LevelExp(level, totalExp, true);
}
int32_t DataEngineExtentions::GetCardCurrentLevelExp(int32_t level, int32_t totalExp) {
    return LevelExp(level, totalExp, false);
}
int32_t DataEngineExtentions::GetCurrentLevelExp(const Model::UserDetail& user) {
    return GetUserCurrentLevelExp(user.userLevel(), user.userExp());
}
int32_t DataEngineExtentions::GetCurrentLevelExp(const Model::UserCard& card) {
    return GetCardCurrentLevelExp(card.cardLv(), card.cardExp());
}

// ---- quest rewards

Links<Model::DailyTaskItem> DataEngineExtentions::QuestRewards(const Model::DailyInfo& info) {
    Model::List<Ptr<Model::DailyTaskItem>> given;
    const auto* daily = Daily();
    if (!daily) return Model::NewLinks<Model::DailyTaskItem>();
    const auto& player = Account().UserInfo();
    // While the account has no player, vip counts as 0 and just the rows without a vip condition
    // pass.
    const int32_t vip = player ? player->vip() : 0;
    const Links<Model::DailyTaskItem> rows = OrEmpty(daily->GetDailyTaskItem(info.dailyTaskId()));
    // A row's vip must match exactly, not as a minimum: with rows of vip 0 and 3, a vip 3 player
    // gets both and a vip 4 player the first alone.
    for (const Ptr<Model::DailyTaskItem>& row : *rows)
        if (row && (row->vip() == 0 || row->vip() == vip)) given.push_back(row);
    return SortedByTid(given);
}
Links<Model::TaskItem> DataEngineExtentions::GetQuestRewards(int32_t taskId) {
    const auto* daily = Daily();
    return SortedByTid(*OrEmpty(daily ? daily->GetTaskItem(taskId) : nullptr));
}
Links<Model::TaskItem> DataEngineExtentions::QuestRewards(const Model::TaskObject& task) {
    return GetQuestRewards(task.taskId());
}
Links<Model::TaskItem> DataEngineExtentions::QuestRewards(const Model::TaskInfo& task) {
    return GetQuestRewards(task.tid());
}
Ptr<Model::TaskInfo> DataEngineExtentions::GetGameStartQuest() {
    const auto* daily = Daily();
    if (!daily) return nullptr;
    for (const auto& [tid, task] : daily->TaskInfos)
        if (task && task->triggerType() == 1) return task;
    return nullptr;
}

// ---- stories

std::optional<DataEngineExtentions::StoryGroup> DataEngineExtentions::GetAutoStory(Model::TaskStoryType storyType,
                                                                                   int32_t levelId,
                                                                                   int32_t subLevelId) {
    const auto* daily = Daily();
    if (!daily) return std::nullopt;
    std::vector<StoryGroup> groups;  // in order of first appearance
    for (const auto& [tid, line] : daily->TaskStorys) {
        if (!line || line->storyType() != static_cast<int32_t>(storyType)) continue;
        // A level or stage id of 0 or less switches its filter off.
        if (levelId > 0 && line->levelId() != levelId) continue;
        if (subLevelId > 0 && line->subLevelId() != subLevelId) continue;
        const int32_t storyId = line->storyId();
        auto group =
            std::find_if(groups.begin(), groups.end(), [storyId](const StoryGroup& g) { return g.storyId == storyId; });
        // Continues with the iterator that insert returns, since growing the vector can invalidate
        // the old one.
        if (group == groups.end()) group = groups.insert(groups.end(), StoryGroup{storyId, {}});
        group->lines.push_back(line);
    }
    // Checking after grouping asks about a story once at most, not once per line, and lets the
    // earliest unfinished one win.
    for (StoryGroup& group : groups)
        if (!Manager().CheckStoryFinished(group.storyId)) return std::move(group);
    return std::nullopt;
}
std::optional<DataEngineExtentions::StoryGroup> DataEngineExtentions::AcceptStory(const Model::TaskInfo* quest) {
    return quest ? StoryOf(quest->acceptStory()) : std::nullopt;
}
std::optional<DataEngineExtentions::StoryGroup> DataEngineExtentions::RewardStory(const Model::TaskInfo* quest) {
    return quest ? StoryOf(quest->completeStory()) : std::nullopt;
}

// ---- heroes, arena, functions

Model::List<Ptr<Model::CardInfo>> DataEngineExtentions::GetCardsWithFeature(int32_t featureId) {
    Model::List<Ptr<Model::CardInfo>> heroes;
    const auto* cards = Card();
    if (!cards) return heroes;
    for (const auto& [tid, hero] : cards->CardInfos) {
        if (!hero) continue;
        // Whole entries are compared; a plain text search for 8000 would also hit 80001.
        const std::vector<int32_t> features = Model::DeepCopyHelper::GenSplitList(hero->features(), ',');
        if (std::find(features.begin(), features.end(), featureId) != features.end()) heroes.push_back(hero);
    }
    return heroes;
}
Ptr<Model::PvpHonor> DataEngineExtentions::HonorRank(const Model::UserPvp& user) {
    const auto* pvp = Pvp();
    if (!pvp) return nullptr;
    // Both ends belong to the band; a rank in a gap between bands gets null.
    for (const auto& [tid, band] : pvp->PvpHonors)
        if (band && band->beginRank() <= user.rank() && user.rank() <= band->endRank()) return band;
    return nullptr;
}
Ptr<Model::FunctionPath> DataEngineExtentions::GetNewFunction() {
    const auto* system = System();
    const auto& player = Account().UserInfo();
    if (!system || !player) return nullptr;
    // The level must match exactly, so a player already past a function's level no longer gets it.
    for (const auto& [tid, function] : system->FunctionPaths)
        if (function && function->reqLv() == player->userLevel() && function->isShow() > 0) return function;
    return nullptr;
}

}  // namespace Zentro::Glimmark::DataEngine
