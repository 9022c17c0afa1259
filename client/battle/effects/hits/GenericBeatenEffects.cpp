/*
 * Holds the table of one-template hits and plays the row that an effect's Hit value selects. The
 * playing side uses the template name, offset and delay; the art, fps and tint of the same row
 * serve to build the template in HitEffects.cpp, so both sides stay in step through this table.
 */
#include "client/battle/effects/hits/GenericBeatenEffects.h"

namespace Zentro::Glimmark::Effects {

// The rows must stand in the order of the Hit enum, since the enum value is the index:
// Hit::IcePath is 4 and finds the fifth row. A row too few still compiles and leaves null names at
// the end. When changing a delay or fps, keep 8 / fps above the delay: PoisonousBite lasts 8 / 5 =
// 1.6 s for a number at 1.5 s.
const std::array<GenericHit, static_cast<size_t>(Hit::Count)>& GenericHits() {
    // The length of each template (8 / fps) reaches past its number, so the impact is still on
    // screen when the number rises.
    static const std::array<GenericHit, static_cast<size_t>(Hit::Count)> rows = {{
        {"ChainFrostBeatenEffect", "ChainFrost3", {0, 0}, 0, "Frames/HitShards", 16, {0.6f, 0.85f, 1, 1}},
        {"DeathBeatenEffect", "Death2", {0, 0}, 0, "Frames/HitBubbles", 16, {0.65f, 0.3f, 0.85f, 1}},
        {"DieoutAxeBeatenEffect", "DieoutAxe2", {0, 0}, 0, "Frames/HitShards", 16, {0.95f, 0.3f, 0.25f, 1}},
        {"GodEclipseBeatenEffect", "GodEclipse2", {0, 0}, 1, "Frames/HitBlast", 6, {1, 0.8f, 0.3f, 1}},
        {"IcePathBeatenEffect", "IcePath", {0, 0}, 0.5625f, "Frames/HitShards", 12, {0.7f, 0.92f, 1, 1}},
        {"OpenFireBeatenEffect", "OpenFire2", {0, 0}, 0, "Frames/HitBurst", 16, {1, 0.6f, 0.2f, 1}},
        {"PetrifyBeatenEffect", "Petrify2", {0, 0}, 1, "Frames/HitBubbles", 6, {0.75f, 0.7f, 0.6f, 1}},
        {"PoisonousBiteBeatenEffect", "PoisonousBite", {20, 30}, 1.5f, "Frames/HitBubbles", 5, {0.45f, 0.9f, 0.3f, 1}},
        {"PyroblastBeatenEffect", "Pyroblast2", {0, 0}, 0.5f, "Frames/HitBlast", 12, {1, 0.45f, 0.15f, 1}},
        // Not formed from the spell's name.
        {"RandomShootBeatenEffect", "RandomShot1", {0, 0}, 0, "Frames/HitBurst", 16, {1, 0.85f, 0.4f, 1}},
        {"RequiemBeatenEffect", "Requiem4", {0, 0}, 0, "Frames/HitBubbles", 16, {0.85f, 0.5f, 0.9f, 1}},
        {"SnipeBeatenEffect", "Snipe", {0, 0}, 0.8f, "Frames/HitBurst", 8, {1, 0.3f, 0.3f, 1}},
        {"SpikeRaidBeatenEffect", "SpikeRaid", {0, 0}, 0.5f, "Frames/HitShards", 12, {0.8f, 0.7f, 0.5f, 1}},
        {"StrongShockBeatenEffect", "StrongShock2", {0, 0}, 0, "Frames/HitBurst", 16, {0.6f, 0.8f, 1, 1}},
        {"TacticalNukeBeatenEffect", "TacticalNuke3", {0, 0}, 0.5f, "Frames/HitBlast", 12, {1, 0.6f, 0.2f, 1}},
        {"ThunderRunBeatenEffect", "ThunderRun2", {0, 0}, 0, "Frames/HitShards", 16, {1, 0.95f, 0.5f, 1}},
    }};
    return rows;
}

void GenericBeatenEffectBase::PlayEnemyBeaten() {
    // Hit::Count is no valid value here, as it would index one past the last row.
    const GenericHit& row = GenericHits()[static_cast<size_t>(hit_)];
    PlayGenericBeatenAnimation(row.templateName, row.offset, row.delay);
}

}  // namespace Zentro::Glimmark::Effects
