/*
 * Gives the effects compile-time names, so a misspelt identifier fails to build instead of asking
 * for a sound under a wrong string. Callers use the identifier, while the string is what has to
 * match the asset, and the two are not equal in every entry.
 */
#pragma once
// The names of the effects the framework and the battle play ("Audio/" + name in the bundles).

struct Sounds {
    static constexpr const char* SD_BUTTON = "SD_BUTTON";
    static constexpr const char* SD_EXCHANGE = "SD_EXCHANGE";
    static constexpr const char* SD_LOADING = "SD_LOADING";
    // The string differs from the identifier here, as in SD_GEM_MATCH and SD_PUZZLE_TIP. Editing
    // the string picks another asset.
    static constexpr const char* SD_GEM_DESTROY = "SD_DESTROY";
    static constexpr const char* SD_GEM_BULLET = "SD_GEM_BULLET";
    static constexpr const char* SD_GEM_MATCH = "SD_MATCH";
    static constexpr const char* SD_CHAIN = "SD_CHAIN";
    static constexpr const char* SD_CHAIN_BREAK = "SD_CHAIN_BREAK";
    static constexpr const char* SD_RUNE = "SD_RUNE";
    static constexpr const char* SD_SCORE = "SD_SCORE";
    static constexpr const char* SD_SPELL_LAUNCH = "SD_SPELL_LAUNCH";
    static constexpr const char* SD_ATTACK_FOCUS = "SD_ATTACK_FOCUS";
    static constexpr const char* SD_PUZZLE_TIP = "SD_GEM_TIP";
    static constexpr const char* SD_LEVEL_UP = "SD_LEVEL_UP";
    static constexpr const char* SD_OPEN_TREASURE = "SD_OPEN_TREASURE";
    static constexpr const char* SD_ITEM_APPEAR = "SD_ITEM_APPEAR";
    static constexpr const char* SD_TEASURE_SHAKE = "SD_TEASURE_SHAKE";
    static constexpr const char* SD_NEW_HERO = "SD_NEW_HERO";
    static constexpr const char* SD_COUNTDOWN = "SD_COUNTDOWN";
};
