#include "tools/artgen/GameNames.h"

#include <charconv>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <stdexcept>

#include "model/core/DeepCopyHelper.h"
#include "model/core/JsonErrorText.h"
#include "model/core/LitConverter.h"
#include "model/game/SpecialIds.h"

namespace ArtGen {

namespace {

using namespace Zentro::Glimmark::Model;

// Scene ids the battle contexts name without a level: the default, the arena and the expedition.
constexpr int FixedScenes[] = {40001, 40016, 40024};

// A table the update left out is null and has no rows.
template <class Row>
void Each(const Ptr<List<Ptr<Row>>>& rows, const std::function<void(const Row&)>& f) {
    if (!rows) return;
    for (const Ptr<Row>& row : *rows)
        if (row) f(*row);
}

void AddPositive(std::set<int>& to, int32_t v) {
    if (v > 0) to.insert(v);
}

// An id list such as "10001,13001"; pieces that are no whole number add nothing.
void AddList(std::set<int>& to, const std::string& text) {
    for (int32_t v : DeepCopyHelper::GenSplitList(text, ',')) AddPositive(to, v);
}

std::vector<int> Sorted(const std::set<int>& s) { return {s.begin(), s.end()}; }

// A real number as the buff record writes its icon: the shortest text that reads back (12, 7.5).
std::string Shortest(float v) {
    char buf[32];
    const auto [out, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, out) : std::string();
}

// Hero ids: the heroes, their resources, every row that names a hero, and each enemy's figure (its
// picture number, or its own id when it has none).
void AddCards(const GameDictionary& d, std::set<int>& cards) {
    Each<GDCardInfo>(d.CardInfos(), [&](const GDCardInfo& r) { AddPositive(cards, r.tid()); });
    Each<GDCardResource>(d.CardResources(), [&](const GDCardResource& r) { AddPositive(cards, r.tid()); });
    Each<GDCardData>(d.CardDatas(), [&](const GDCardData& r) { AddPositive(cards, r.cardId()); });
    Each<GDSkillMap>(d.SkillMaps(), [&](const GDSkillMap& r) { AddPositive(cards, r.cardId()); });
    Each<GDQualityEvolution>(d.QualityEvolutions(),
                             [&](const GDQualityEvolution& r) { AddPositive(cards, r.cardId()); });
    Each<GDTaskStory>(d.TaskStorys(), [&](const GDTaskStory& r) { AddPositive(cards, r.cardId()); });
    Each<GDItemInfo>(d.ItemInfos(), [&](const GDItemInfo& r) { AddPositive(cards, r.mixCardId()); });
    Each<GDLevelCard>(d.LevelCards(),
                      [&](const GDLevelCard& r) { AddPositive(cards, r.imageId() > 0 ? r.imageId() : r.tid()); });
}

// Every item id a row can show: the items themselves and each column of item ids, alone or listed.
std::set<int> ItemIds(const GameDictionary& d) {
    std::set<int> ids;
    Each<GDItemInfo>(d.ItemInfos(), [&](const GDItemInfo& r) { AddPositive(ids, r.tid()); });
    Each<GDItemMix>(d.ItemMixs(), [&](const GDItemMix& r) {
        AddPositive(ids, r.mixItemId());
        AddPositive(ids, r.sourceItemId());
    });
    Each<GDTreasureInfo>(d.TreasureInfos(), [&](const GDTreasureInfo& r) { AddPositive(ids, r.buyItem()); });
    Each<GDShopItem>(d.ShopItems(), [&](const GDShopItem& r) { AddList(ids, r.items()); });
    Each<GDTreasureItem>(d.TreasureItems(), [&](const GDTreasureItem& r) { AddList(ids, r.items()); });
    Each<GDExpeditionReward>(d.ExpeditionRewards(), [&](const GDExpeditionReward& r) {
        AddList(ids, r.items());
        AddPositive(ids, r.itemId());
    });
    const auto itemId = [&](const auto& r) { AddPositive(ids, r.itemId()); };
    Each<GDLevelReward>(d.LevelRewards(), itemId);
    Each<GDLevelTreasure>(d.LevelTreasures(), itemId);
    Each<GDItemGift>(d.ItemGifts(), itemId);
    Each<GDItemValue>(d.ItemValues(), itemId);
    Each<GDQualityEvolution>(d.QualityEvolutions(), itemId);
    Each<GDEnchantEngrgy>(d.EnchantEngrgys(), itemId);
    Each<GDProductItem>(d.ProductItems(), itemId);
    Each<GDDailySign>(d.DailySigns(), itemId);
    Each<GDDailyTaskItem>(d.DailyTaskItems(), itemId);
    Each<GDBuyConfig>(d.BuyConfigs(), itemId);
    Each<GDTaskItem>(d.TaskItems(), itemId);
    Each<GDTownItem>(d.TownItems(), itemId);
    Each<GDPayItem>(d.PayItems(), itemId);
    Each<GDPvpBattleItem>(d.PvpBattleItems(), itemId);
    return ids;
}

}  // namespace

GameNames GameNames::From(const GameDictionary& d) {
    GameNames n;

    std::set<int> cards, items;
    AddCards(d, cards);
    // The client's item ranges: stones and whole cards show the hero's head, a piece the picture of
    // its item.
    for (int id : ItemIds(d)) {
        if (SpecialIds::IsStone(id))
            cards.insert(id - SpecialIds::SoulItemId);
        else if (SpecialIds::IsPiece(id))
            items.insert(id - 4000);
        else if (SpecialIds::IsWholeCard(id))
            cards.insert(id - SpecialIds::CardItemId);
        else
            items.insert(id);
    }
    n.cards = Sorted(cards);
    std::set<int> heads = cards;
    Each<GDHeaderInfo>(d.HeaderInfos(), [&](const GDHeaderInfo& r) { AddPositive(heads, r.tid()); });
    n.heads = Sorted(heads);
    n.items = Sorted(items);

    std::set<int> spells;
    Each<GDCardSkill>(d.CardSkills(), [&](const GDCardSkill& r) { AddPositive(spells, r.tid()); });
    Each<GDCardFeature>(d.CardFeatures(), [&](const GDCardFeature& r) { AddPositive(spells, r.tid()); });
    n.spellIcons = Sorted(spells);

    std::set<std::string> buffIcons;
    Each<GDSkillBuf>(d.SkillBufs(), [&](const GDSkillBuf& r) {
        if (r.imageId() > 0) buffIcons.insert(std::to_string(r.imageId()));
    });
    Each<GDSkillValue>(d.SkillValues(), [&](const GDSkillValue& r) {
        if (r.skillAttribute() != "Buff_Icon") return;
        std::string icon = Shortest(r.initValue());
        if (!icon.empty()) buffIcons.insert(std::move(icon));
    });
    n.buffIcons = {buffIcons.begin(), buffIcons.end()};

    std::set<int> scenes(std::begin(FixedScenes), std::end(FixedScenes));
    Each<GDLevelInfo>(d.LevelInfos(), [&](const GDLevelInfo& r) { AddPositive(scenes, r.sceneId()); });
    n.backgrounds = Sorted(scenes);

    std::set<std::string> spellNames;
    Each<GDCardSkill>(d.CardSkills(), [&](const GDCardSkill& r) {
        if (!r.skillIdentify().empty()) spellNames.insert(r.skillIdentify());
    });
    n.spellNames = {spellNames.begin(), spellNames.end()};
    return n;
}

GameNames GameNames::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the design data " + path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Ptr<GameDictionary> design;
    try {
        design = LitConverter::ToSimplifyObject<Ptr<GameDictionary>>(text, true);
    } catch (const JsonException& e) {
        throw std::runtime_error(JsonErrorText(e, path));
    }
    if (!design) throw std::runtime_error("no design data in " + path);
    return From(*design);
}

}  // namespace ArtGen
