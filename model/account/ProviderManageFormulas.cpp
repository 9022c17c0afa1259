// The shared game formulas of ProviderManage: hero stats, costs, experience, town-task chances and
// the heroes a level asks for. The locator itself is in ProviderManage.cpp.
#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "model/account/AccData.h"
#include "model/account/CardAbility.h"
#include "model/account/CardDataEx.h"
#include "model/account/FallbackErrorPath.h"
#include "model/account/ProviderManage.h"
#include "model/core/ClampToInt32.h"
#include "model/core/DeepCopyHelper.h"
#include "model/core/Format.h"
#include "model/data/Enumerations.h"
#include "model/data/GameConst.h"
#include "model/game/GameData.h"
#include "model/game/SpecialIds.h"

namespace Zentro::Glimmark::Model {

namespace {

constexpr int32_t kShortVip = static_cast<int32_t>(ErrorPathType::eptShortVip);
constexpr std::string_view kSweepVipText = "一键扫荡需要 VIP{0} 才能开启";

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::ranges::find(ids, id) != ids.end(); }

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

// The sum over k = 0 ... count - 1 of initCoin + (first + k) * step, clamped to the int range. In
// closed form, so a huge count costs nothing; count and first are ints, so the level sum fits 64 bits
// and only its product with step can overflow, which then also decides the clamp.
int32_t StepCoinSum(int64_t count, int64_t first, int64_t step, int64_t initCoin) {
    if (count <= 0) return 0;
    const int64_t levels = count * first + count * (count - 1) / 2;
    int64_t stepped;
    if (__builtin_mul_overflow(levels, step, &stepped))
        return (levels < 0) != (step < 0) ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
    return ClampToInt32(SaturatingAdd(stepped, count * initCoin));
}

// The summed updateCoin of the grades start ... start + count - 1; a missing grade adds 0. Over the
// rows, so the cost does not grow with count.
template <class Row>
int32_t GradeCoinSum(const RecordDictionary<Row>& grades, int32_t start, int32_t count) {
    if (count <= 0) return 0;
    const int64_t end = static_cast<int64_t>(start) + count;
    int64_t sum = 0;
    for (const auto& [grade, row] : grades)
        if (row && grade >= start && grade < end) sum += row->updateCoin();
    return ClampToInt32(sum);
}

// v / (v + 3500), the rate a raw critical, hit or dodge value gives; 0 where the divisor is not
// positive, so a negative bonus cannot divide by zero or flip the sign.
float RateOf(float v) {
    const float divisor = v + 3500.0f;
    return divisor > 0.0f ? v / divisor : 0.0f;
}

// Adds a flat item bonus to the stat stored under `key`. A key that names no property lives in the
// record's overflow list ("maxHp", "def" ...); a property that holds no float (cardId, tid ...) is
// no stat, and an empty key names nothing: both are left alone.
void AddStatBonus(CardDataEx& stats, std::string_view key, float bonus) {
    if (key.empty()) return;
    if (const PropertyInfo* p = stats.GetClass().Find(key))
        if (!p->IsBag() || p->type->bagKind != ValueKind::Single) return;
    stats._SP(key, stats._GP<float>(key) + bonus);
}

using ExpColumn = int32_t (GDUpgradeExp::*)() const;

// The level row a total experience reaches. `end` is the column of the total at the end of a level,
// `span` that of the level's own experience; `cap`, for a hero, is the player's level, past which
// the walk does not go and beyond which experience is dropped.
Experience ReachLevel(const List<Ptr<UpgradeExp>>& rows, int64_t total, ExpColumn end, ExpColumn span,
                      std::optional<int32_t> cap) {
    Experience reached;
    int32_t maxTid = std::numeric_limits<int32_t>::min();
    for (const Ptr<UpgradeExp>& row : rows)
        if (row) maxTid = std::max(maxTid, row->tid());

    Ptr<UpgradeExp> passed;
    for (const Ptr<UpgradeExp>& row : rows) {
        if (!row) continue;
        const int64_t last = ((*row).*end)();
        if (last < total && (!cap || row->tid() < *cap)) {
            if (!passed || last > ((*passed).*end)()) passed = row;
            continue;
        }
        if (last < total) total = last;  // stopped at the player's level
        reached.Level = row->tid();
        reached.Upgrade = ((*row).*span)();
        reached.Exp = ClampToInt32(reached.Upgrade - (last - total));
        reached.IsFull =
            cap ? total >= last && (row->tid() == maxTid || row->tid() >= *cap) : total == last && row->tid() == maxTid;
        reached.endExp = ClampToInt32(total);
        reached.expInfo = row;
        return reached;
    }
    if (passed) {
        reached.Level = passed->tid();
        reached.IsFull = true;
        reached.Exp = reached.Upgrade = ((*passed).*span)();
        reached.endExp = ((*passed).*end)();
        reached.expInfo = passed;
    }
    return reached;
}

// The heroes named by a level's comma list: ids below FeatureId are heroes, the others features,
// which bring every hero carrying them in dictionary order. Each hero once, in the order met.
Ptr<List<Ptr<CardInfo>>> HeroesNamedBy(const CardDictionary* heroes, std::string_view ids) {
    auto result = std::make_shared<List<Ptr<CardInfo>>>();
    if (!heroes || ids.empty()) return result;
    std::unordered_set<int32_t> added;
    auto add = [&](const Ptr<CardInfo>& hero) {
        if (hero && added.insert(hero->tid()).second) result->push_back(hero);
    };
    for (const int32_t id : DeepCopyHelper::GenSplitList(ids, ',')) {
        if (id < SpecialIds::FeatureId) {
            add(heroes->CardInfos[id]);
            continue;
        }
        // By membership in the hero's feature list: as text, 8001 would match "80012".
        for (const auto& [heroId, hero] : heroes->CardInfos) {
            if (!hero || hero->features().empty()) continue;
            if (Contains(DeepCopyHelper::GenSplitList(hero->features(), ','), id)) add(hero);
        }
    }
    return result;
}

}  // namespace

// ---- hero stats

Ptr<CardDataEx> ProviderManage::CelCardData(const UserCard* card, bool includeEquipment) const {
    IDataManage* data = DataManage();
    const GameData* game = data ? data->GameInfo() : nullptr;
    const CardDictionary* heroes = game ? game->Card().get() : nullptr;
    if (!card || !heroes) return nullptr;
    const Ptr<CardData> base = heroes->GetCardDatas(card->cardId(), 1);
    if (!base) return nullptr;
    // A missing quality, growth or star row contributes nothing.
    const Ptr<CardQuality> quality = heroes->CardQualitys[card->qualityId()];
    const Ptr<CardUpgrade> growth = heroes->CardUpgrades[card->cardId()];
    const Ptr<CardStar> star = heroes->CardStars[card->star()];

    const auto levels = static_cast<float>(static_cast<int64_t>(card->cardLv()) - 1);
    const float updateRate = star ? star->updateRate() : 0.0f;
    auto grown = [&](float baseValue, float qualityValue, float growthValue) {
        return baseValue + qualityValue + levels * growthValue * updateRate;
    };

    auto stats = std::make_shared<CardDataEx>();
    stats->cardId(card->cardId());
    stats->qualityId(card->qualityId());
    stats->endurance(
        grown(base->endurance(), quality ? quality->endurance() : 0.0f, growth ? growth->endurance() : 0.0f));
    stats->power(grown(base->power(), quality ? quality->power() : 0.0f, growth ? growth->power() : 0.0f));
    stats->intelligence(
        grown(base->intelligence(), quality ? quality->intelligence() : 0.0f, growth ? growth->intelligence() : 0.0f));
    stats->agility(grown(base->agility(), quality ? quality->agility() : 0.0f, growth ? growth->agility() : 0.0f));
    stats->PhysicalArmor(base->initArmor() + levels * (growth ? growth->armor() : 0.0f) * updateRate);
    stats->MagicResistance(base->initResistance() + levels * (growth ? growth->resistance() : 0.0f) * updateRate);

    stats->initHp(base->initHp());
    stats->initAttack(base->initAttack());
    stats->initStrength(base->initStrength());
    stats->initArmor(base->initArmor());
    stats->initResistance(base->initResistance());
    stats->criticalValue(base->criticalValue());
    stats->physicsCriticalDamage(base->physicsCriticalDamage());
    stats->magicCriticalDamage(base->magicCriticalDamage());

    if (includeEquipment && card->cardItems()) {
        const ItemDictionary* items = game->Item().get();
        if (!items) return nullptr;
        for (const Ptr<CardItem>& equipped : *card->cardItems()) {
            if (!equipped) continue;
            const Links<ItemValue> values = items->GetItemValues(equipped->itemId());
            if (!values) continue;
            const float factor = 1.0f + equipped->strengRate() + equipped->enchantRate();
            for (const Ptr<ItemValue>& row : *values)
                if (row && row->valueType() == static_cast<int32_t>(ValueType::vtNumber))
                    AddStatBonus(*stats, row->propertyName(), row->itemValue() * factor);
        }
    }

    // Derived values, each from the values above with the equipment applied.
    stats->MaxHp(stats->MaxHp() + (stats->initHp() + stats->endurance() * 25.0f));
    stats->Def(stats->MaxHp() / 3.0f);
    stats->PhysicalAttack(stats->PhysicalAttack() + (stats->initAttack() + (stats->power() + stats->power())));
    stats->MagicStrength(stats->MagicStrength() +
                         (stats->initStrength() + (stats->intelligence() + stats->intelligence())));
    stats->attackSpeed(stats->attackSpeed() + stats->agility() * 3.0f);
    stats->ComboRate(stats->attackSpeed() / 7500.0f);
    stats->Critical(RateOf(stats->criticalValue()));
    stats->physicsHit(base->physicsHit() + RateOf(stats->physicsHitVal()));
    stats->magicHit(base->magicHit() + RateOf(stats->magicHitVal()));
    stats->physicsMiss(base->physicsMiss() + RateOf(stats->physicsMissVal()));
    stats->magicMiss(base->magicMiss() + RateOf(stats->magicMissVal()));
    return stats;
}

int32_t ProviderManage::CelCardAbility(const UserCard* card, int32_t skillPoint) const {
    return CardAbility(DataManage()).CelCardAbility(card, skillPoint);
}

// ---- costs

Ptr<ErrorPath> ProviderManage::CheckLevelSweep(int32_t vip, int32_t battleCount) const {
    IDataManage* data = DataManage();
    const GameData* game = data ? data->GameInfo() : nullptr;
    const DailyDictionary* daily = game ? game->Daily().get() : nullptr;

    // The lowest VIP level above vip that allows the count; levels run from 0 to the row count - 1.
    std::optional<int64_t> needed;
    if (daily) {
        if (const Ptr<VipPrivilege> own = daily->VipPrivileges[vip]; own && own->sweepCount() >= battleCount)
            return nullptr;
        // Over the rows rather than counting up from vip: the same level, and no walk of 2^31 steps
        // for a negative vip.
        const auto levelCount = static_cast<int64_t>(daily->VipPrivileges.Count());
        for (const auto& [level, row] : daily->VipPrivileges) {
            const bool allows = row && level > vip && level < levelCount && row->sweepCount() >= battleCount;
            if (allows && (!needed || level < *needed)) needed = level;
        }
    }

    const SystemDictionary* system = game ? game->System().get() : nullptr;
    const Ptr<ErrorPath> row = system ? system->ErrorPaths[kShortVip] : nullptr;
    Ptr<ErrorPath> refusal = row ? std::make_shared<ErrorPath>() : FallbackErrorPath(kShortVip);
    if (row) DeepCopyHelper::Copy(refusal.get(), row.get());
    if (needed && *needed > 0) refusal->errDesc(Format(kSweepVipText, *needed));
    return refusal;
}

int32_t ProviderManage::celEnchantCoin(int32_t energy) const {
    IDataManage* data = DataManage();
    const GameConst* config = data ? data->GameConfig() : nullptr;
    if (energy <= 0 || !config) return 0;
    return ClampToInt32(static_cast<int64_t>(energy) * config->EnchantCoin());
}

int32_t ProviderManage::celStrengCoin(int32_t qualityType, int32_t startLv, int32_t addLv) const {
    if (qualityType < 1 || startLv < 0 || addLv < 1) return 0;
    IDataManage* data = DataManage();
    const GameData* game = data ? data->GameInfo() : nullptr;
    const ItemDictionary* items = game ? game->Item().get() : nullptr;
    const Ptr<ItemUpgrade> row = items ? items->ItemUpgrades[qualityType] : nullptr;
    if (!row || startLv >= row->strengMax()) return 0;
    // The step from level L costs initCoin + L x stepCoin; celMaxStrengLevel counts one stepCoin more.
    return StepCoinSum(addLv, startLv, row->stepCoin(), row->initCoin());
}

int32_t ProviderManage::celMaxStrengLevel(int32_t qualityType, int32_t startLv) const {
    if (qualityType < 1 || startLv < 0) return 0;
    IDataManage* data = DataManage();
    const GameData* game = data ? data->GameInfo() : nullptr;
    const ItemDictionary* items = game ? game->Item().get() : nullptr;
    const AccData* account = data ? data->AccInfo() : nullptr;
    const UserDetail* user = account ? account->UserInfo().get() : nullptr;
    const Ptr<ItemUpgrade> row = items ? items->ItemUpgrades[qualityType] : nullptr;
    if (!row || !user || startLv >= row->strengMax()) return 0;
    const int64_t coins = user->coin();
    int64_t cost = 0;
    for (int64_t level = startLv; level < row->strengMax(); ++level) {
        // initCoin + (L + 1) x stepCoin: one stepCoin above what celStrengCoin charges for the same
        // step. Kept as it is: the enhancement view counts the affordable levels with this one.
        cost = SaturatingAdd(cost, row->initCoin() + (level + 1) * row->stepCoin());
        if (cost > coins) return static_cast<int32_t>(level - startLv);
    }
    return row->strengMax() - startLv;
}

int32_t ProviderManage::celSkillUpCoin(int32_t skillType, int32_t startLv, int32_t addLv) const {
    IDataManage* data = DataManage();
    const GameData* game = data ? data->GameInfo() : nullptr;
    const SkillDictionary* skills = game ? game->Skill().get() : nullptr;
    const Ptr<SkillUpgrade> row = skills ? skills->SkillUpgrades[skillType] : nullptr;
    if (!row) return 0;
    return StepCoinSum(addLv, startLv, row->levelUp(), row->initCoin());
}

int32_t ProviderManage::celQualityUpCoin(int32_t startQuality, int32_t upQuality) const {
    IDataManage* data = DataManage();
    const GameData* game = data ? data->GameInfo() : nullptr;
    const CardDictionary* heroes = game ? game->Card().get() : nullptr;
    return heroes ? GradeCoinSum(heroes->CardQualitys, startQuality, upQuality) : 0;
}

int32_t ProviderManage::celStarUpCoin(int32_t startStar, int32_t upStar) const {
    IDataManage* data = DataManage();
    const GameData* game = data ? data->GameInfo() : nullptr;
    const CardDictionary* heroes = game ? game->Card().get() : nullptr;
    return heroes ? GradeCoinSum(heroes->CardStars, startStar, upStar) : 0;
}

int32_t ProviderManage::celSubsidySoulCount(int32_t cardId) const {
    IDataManage* data = DataManage();
    const GameData* game = data ? data->GameInfo() : nullptr;
    const CardDictionary* heroes = game ? game->Card().get() : nullptr;
    const ItemDictionary* items = game ? game->Item().get() : nullptr;
    const int64_t soulId = static_cast<int64_t>(cardId) + SpecialIds::SoulItemId;
    if (!heroes || !items || soulId > std::numeric_limits<int32_t>::max()) return 0;
    const Ptr<ItemInfo> soul = items->ItemInfos[static_cast<int32_t>(soulId)];
    if (!soul) return 0;
    for (const auto& [starId, star] : heroes->CardStars)
        if (star && star->callNumber() == soul->callCount()) return star->subsidyNumber();
    return 0;
}

// ---- experience

Experience ProviderManage::AddUserExp(const UserDetail* userInfo, int32_t exp) const {
    IDataManage* data = DataManage();
    const GameData* game = data ? data->GameInfo() : nullptr;
    const SystemDictionary* system = game ? game->System().get() : nullptr;
    if (!userInfo || !system) return {};
    return ReachLevel(system->OrderExps, static_cast<int64_t>(userInfo->userExp()) + exp, &GDUpgradeExp::userLv,
                      &GDUpgradeExp::upUserLv, std::nullopt);
}

Experience ProviderManage::AddCardExp(int32_t userLv, const UserCard* userCard, int32_t exp) const {
    IDataManage* data = DataManage();
    const GameData* game = data ? data->GameInfo() : nullptr;
    const SystemDictionary* system = game ? game->System().get() : nullptr;
    if (!userCard || !system) return {};
    return ReachLevel(system->OrderExps, static_cast<int64_t>(userCard->cardExp()) + exp, &GDUpgradeExp::cardLv,
                      &GDUpgradeExp::upCardLv, userLv);
}

// ---- town-hall tasks

float ProviderManage::CelTownTaskRate(const TownTask* town, const List<Ptr<UserCard>>& cards) const {
    int64_t cardAbility = 0;
    List<int32_t> cardIds;
    for (const Ptr<UserCard>& card : cards) {
        if (!card) continue;
        cardAbility += card->ability();
        cardIds.push_back(card->cardId());
    }
    return CelTownTaskRateExt(town, ClampToInt32(cardAbility), cardIds);
}

float ProviderManage::CelTownTaskRateExt(const TownTask* town, int32_t cardAbility, const List<int32_t>& cards) const {
    IDataManage* data = DataManage();
    const GameConst* config = data ? data->GameConfig() : nullptr;
    const GameData* game = data ? data->GameInfo() : nullptr;
    const CardDictionary* heroes = game ? game->Card().get() : nullptr;
    if (!town || !config || !heroes) return 0.0f;

    float rate;
    if (town->reqAbility() > 0) {
        const auto surplus = static_cast<float>(static_cast<int64_t>(cardAbility) - town->reqAbility());
        rate =
            town->baseRate() +
            town->abilityRate() * (config->TownAbilityRate() * surplus / static_cast<float>(town->reqAbility()) + 1.0f);
    } else {
        // A task that asks for no ability is met by any team; the surplus term would divide by 0.
        rate = town->baseRate() + town->abilityRate();
    }

    const std::vector<int32_t> asked = DeepCopyHelper::GenSplitList(town->features(), ',');
    if (!asked.empty() && !cards.empty()) {
        // Each asked feature counts once per team, however many heroes carry it.
        std::unordered_set<int32_t> counted;
        for (const int32_t cardId : cards) {
            const Ptr<CardInfo> hero = heroes->CardInfos[cardId];
            if (!hero || hero->features().empty() || !hero->CardFeatures) continue;
            for (const Ptr<CardFeature>& feature : *hero->CardFeatures) {
                if (!feature || counted.contains(feature->tid()) || !Contains(asked, feature->tid())) continue;
                rate += feature->featureRate();
                counted.insert(feature->tid());
            }
        }
    }
    if (!(rate > 0.0f)) return 0.0f;  // NaN too
    return rate > 1.0f ? 1.0f : rate;
}

// ---- a level's heroes

Ptr<List<Ptr<CardInfo>>> ProviderManage::GetNecessaryCards(const LevelInfo* info) const {
    IDataManage* data = DataManage();
    const GameData* game = data ? data->GameInfo() : nullptr;
    return HeroesNamedBy(game ? game->Card().get() : nullptr, info ? info->necessaryFeatures() : std::string());
}

Ptr<List<Ptr<CardInfo>>> ProviderManage::GetRecommendCards(const LevelInfo* info) const {
    IDataManage* data = DataManage();
    const GameData* game = data ? data->GameInfo() : nullptr;
    return HeroesNamedBy(game ? game->Card().get() : nullptr, info ? info->recommendFeatures() : std::string());
}

}  // namespace Zentro::Glimmark::Model
