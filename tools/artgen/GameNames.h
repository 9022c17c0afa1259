#pragma once
// The names of the pictures and sounds that the client looks up for the ids of the design tables:
// every id that a hero, enemy, item, spell, buff or level row can make the client ask for. Each
// list is sorted and free of repeats, so the bundle comes out the same for the same tables.
#include <string>
#include <vector>

#include "model/data/GameDictionary.h"

namespace ArtGen {

struct GameNames {
    // Hero figures (4-digit pictures): heroes, the figures of enemies and of story speakers.
    std::vector<int> cards;
    // Head pictures (5-digit names in "_Heads"): the cards above and the player avatars.
    std::vector<int> heads;
    // Item icons ("_Items"), after the client's id ranges sent stones and whole cards to heads and
    // pieces to the item they belong to.
    std::vector<int> items;
    // Spell icons by id ("_Skills"): the skills, and the town features, which show spell icons.
    std::vector<int> spellIcons;
    // Buff icons: a buff's picture number, or a skill's "Buff_Icon" value in its shortest form.
    std::vector<std::string> buffIcons;
    // Battle backgrounds: the levels' scene ids and the arena's, the expedition's and the default.
    std::vector<int> backgrounds;
    // The spells' names ("SD_" + name is the spell's sound).
    std::vector<std::string> spellNames;

    static GameNames From(const Zentro::Glimmark::Model::GameDictionary& design);
    // Reads the design data as an update holds it (compact lists); throws std::runtime_error when
    // the file cannot be read, or naming its line and column when it is not JSON.
    static GameNames Load(const std::string& path);
};

}  // namespace ArtGen
