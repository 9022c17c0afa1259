#pragma once
// The one-stage spells' templates as the effects expect them: the frost ring and dust grow from
// their own sizes, and each sheet's played length, (frames - 1) / fps, sets when the hits come.
#include "platform/engine/Vector.h"

namespace SpellTemplates {

struct Sheet {
    const char* name;
    const char* art;
    int frames;
    int fps;
    Platform::Vec2 size;
    // False where the effect hands the instance back itself.
    bool handBack = true;

    constexpr double Seconds() const { return static_cast<double>(frames - 1) / fps; }
};

inline constexpr const char* FrostRing = "ChainFrost1";
inline constexpr const char* FrostDust = "ChainFrost2";
inline constexpr Platform::Vec2 FrostRingSize{160, 160};
inline constexpr Platform::Vec2 FrostDustSize{96, 96};

inline constexpr Sheet FlyHammer{"FlyHammer1", "Frames/FlyHammer", 9, 12, {150, 150}};
inline constexpr Sheet GodEclipse{"GodEclipse1", "Frames/GodEclipse", 10, 12, {200, 200}};
inline constexpr Sheet ThunderRun{"ThunderRun1", "Frames/ThunderRun", 7, 18, {160, 260}};
inline constexpr Sheet Pyroblast{"Pyroblast1", "Frames/Pyroblast", 9, 12, {260, 260}};
inline constexpr Sheet Petrify{"Petrify1", "Frames/Petrify", 10, 12, {560, 320}, false};
inline constexpr Sheet PietyWard{"PietyWard1", "Frames/PietyWard", 13, 12, {460, 460}};
inline constexpr Sheet WarCry{"WarCry1", "Frames/WarCry", 10, 12, {480, 480}};

inline constexpr Sheet Sheets[] = {FlyHammer, GodEclipse, ThunderRun, Pyroblast, Petrify, PietyWard, WarCry};

}  // namespace SpellTemplates
