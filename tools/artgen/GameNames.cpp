#include "tools/artgen/GameNames.h"

#include <charconv>
#include <cstdint>
#include <iterator>
#include <set>

namespace ArtGen {

namespace {

// Scene ids the battle contexts name without a level: the default, the arena and the expedition.
constexpr int FixedScenes[] = {40001, 40016, 40024};
// The columns that hold item ids, alone or as lists.
constexpr const char* ItemColumns[] = {"itemId", "mixItemId", "sourceItemId", "buyItem", "items"};

void AddPositive(std::set<int>& to, const std::vector<int64_t>& values) {
    for (int64_t v : values)
        if (v > 0 && v <= INT32_MAX) to.insert(static_cast<int>(v));
}

std::vector<int> Sorted(const std::set<int>& s) { return {s.begin(), s.end()}; }

// A real number as the buff record writes its icon: the shortest text that reads back (12, 7.5).
std::string ShortestReal(const std::string& cell) {
    double v = 0;
    const auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
    if (ec != std::errc() || end != cell.data() + cell.size()) return {};
    char buf[32];
    const auto [out, ec2] = std::to_chars(buf, buf + sizeof buf, v);
    return ec2 == std::errc() ? std::string(buf, out) : std::string();
}

}  // namespace

GameNames GameNames::From(const DesignTables& t) {
    GameNames n;

    std::set<int> cards, headers, items;
    AddPositive(cards, t.Ints("CardInfos", "tid"));
    AddPositive(cards, t.Ints("CardResources", "tid"));
    AddPositive(cards, t.IntsInAllTables("cardId"));
    AddPositive(cards, t.Ints("ItemInfos", "mixCardId"));
    // An enemy's figure is its picture number, or its own id when it has none.
    if (const DesignTable* enemies = t.Find("LevelCards")) {
        const int image = enemies->Column("imageId"), tid = enemies->Column("tid");
        for (const auto& row : enemies->rows) {
            std::vector<int64_t> v = image >= 0 ? CellInts(row[static_cast<size_t>(image)]) : std::vector<int64_t>{};
            if ((v.empty() || v.front() <= 0) && tid >= 0) v = CellInts(row[static_cast<size_t>(tid)]);
            AddPositive(cards, v);
        }
    }
    AddPositive(headers, t.Ints("HeaderInfos", "tid"));

    std::set<int> itemIds;
    AddPositive(itemIds, t.Ints("ItemInfos", "tid"));
    for (const char* column : ItemColumns) AddPositive(itemIds, t.IntsInAllTables(column));
    // The client's item ranges: stones and whole cards show the hero's head, a piece the picture of
    // its item.
    for (int id : itemIds) {
        if (id >= 13001 && id <= 14000)
            cards.insert(id - 13000);
        else if (id >= 14001 && id <= 17000)
            items.insert(id - 4000);
        else if (id >= 17001 && id <= 17999)
            cards.insert(id - 17000);
        else
            items.insert(id);
    }
    n.cards = Sorted(cards);
    std::set<int> heads = cards;
    heads.insert(headers.begin(), headers.end());
    n.heads = Sorted(heads);
    n.items = Sorted(items);

    std::set<int> spells;
    AddPositive(spells, t.Ints("CardSkills", "tid"));
    AddPositive(spells, t.Ints("CardFeatures", "tid"));
    n.spellIcons = Sorted(spells);

    std::set<std::string> buffIcons;
    if (const DesignTable* bufs = t.Find("SkillBufs")) {
        const int image = bufs->Column("imageId");
        if (image >= 0)
            for (const auto& row : bufs->rows)
                for (int64_t v : CellInts(row[static_cast<size_t>(image)]))
                    if (v > 0) buffIcons.insert(std::to_string(v));
    }
    if (const DesignTable* values = t.Find("SkillValues")) {
        const int attribute = values->Column("skillAttribute"), base = values->Column("initValue");
        if (attribute >= 0 && base >= 0)
            for (const auto& row : values->rows)
                if (row[static_cast<size_t>(attribute)] == "Buff_Icon") {
                    std::string icon = ShortestReal(row[static_cast<size_t>(base)]);
                    if (!icon.empty()) buffIcons.insert(std::move(icon));
                }
    }
    n.buffIcons = {buffIcons.begin(), buffIcons.end()};

    std::set<int> scenes(std::begin(FixedScenes), std::end(FixedScenes));
    AddPositive(scenes, t.Ints("LevelInfos", "sceneId"));
    n.backgrounds = Sorted(scenes);

    std::set<std::string> spellNames;
    if (const DesignTable* skills = t.Find("CardSkills")) {
        const int name = skills->Column("skillIdentify");
        if (name >= 0)
            for (const auto& row : skills->rows)
                if (!row[static_cast<size_t>(name)].empty()) spellNames.insert(row[static_cast<size_t>(name)]);
    }
    n.spellNames = {spellNames.begin(), spellNames.end()};
    return n;
}

}  // namespace ArtGen
