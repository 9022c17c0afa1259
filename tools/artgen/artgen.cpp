// Writes the read-only folder's generated art: "builtin.zrp" (the game's pictures, sheets,
// language text and sounds by the names the client loads, for every id of the design tables) and
// "resources.zrp" (the built-in resources). Everything is drawn by code, so the same program and
// the same tables always give the same bytes.
//
//   artgen <read-only folder> <design tables (GameDictionary.json)>
#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "platform/media/AudioClip.h"
#include "platform/media/BundleFile.h"
#include "platform/media/BundleLoader.h"
#include "platform/media/PictureCodec.h"
#include "tools/artgen/GameNames.h"
#include "tools/artgen/Painter.h"

namespace {

using ArtGen::Painter;
using ArtGen::Rgba;
using Platform::BundleWriter;
using Platform::SheetRect;
using Platform::Texture;

// Light, Dark, Fire, Water, Nature.
constexpr std::array<Rgba, 5> ElementColours = {Rgba{250, 214, 72}, Rgba{150, 80, 200}, Rgba{226, 60, 48},
                                                Rgba{56, 130, 232}, Rgba{72, 186, 84}};
// Quality 0 to 11: grey, white, green, blue, purple, then orange to red for the rarest.
constexpr std::array<Rgba, 12> QualityColours = {Rgba{120, 120, 120}, Rgba{220, 220, 220}, Rgba{90, 200, 90},
                                                 Rgba{70, 140, 240},  Rgba{170, 90, 230},  Rgba{180, 100, 240},
                                                 Rgba{190, 110, 250}, Rgba{250, 160, 40},  Rgba{250, 140, 40},
                                                 Rgba{250, 120, 40},  Rgba{250, 100, 40},  Rgba{240, 60, 60}};
constexpr Rgba White{255, 255, 255}, Ink{30, 30, 40};

std::string Padded(int id, int width) {
    std::string s = std::to_string(id);
    return std::string(s.size() < static_cast<size_t>(width) ? width - s.size() : 0, '0') + s;
}

std::vector<uint8_t> Png(const Texture& t) {
    std::vector<uint8_t> png = Platform::PictureCodec::EncodePng(t);
    if (png.empty()) {
        std::fprintf(stderr, "artgen: cannot encode %s\n", t.Name().c_str());
        std::exit(1);
    }
    return png;
}

void Gem(Texture& t, Rgba c) {
    Painter p(t);
    const float w = static_cast<float>(t.Width());
    p.Diamond(w / 2, w / 2, w * 0.45f, w * 0.45f, c.Scaled(1.25f), c.Scaled(0.6f));
    p.Disc(w * 0.4f, w * 0.35f, w * 0.08f, Rgba{255, 255, 255, 160});
}

// A disc in a colour picked by the id, with the id written on it (heads, icons).
void Token(Texture& t, int id, const std::string& label, Rgba c) {
    Painter p(t);
    const float w = static_cast<float>(t.Width()), h = static_cast<float>(t.Height());
    const float r = std::min(w, h) * 0.46f;
    p.Disc(w / 2, h / 2, r, c);
    p.Ring(w / 2, h / 2, r, std::max(2.0f, r * 0.08f), c.Scaled(0.55f));
    const int scale = std::max(1, static_cast<int>(w / (static_cast<float>(label.size()) * 4 + 2)));
    p.Digits(label, static_cast<int>(w / 2), static_cast<int>(h / 2), scale, id % 2 ? Ink : White);
}

Rgba Hue(int id) { return ElementColours[static_cast<size_t>(id) % ElementColours.size()].Scaled(0.9f); }

// The largest font scale, up to `most`, at which the digits fit in `width` pixels.
int FitScale(const std::string& digits, int width, int most) {
    const int cells = static_cast<int>(digits.size()) * 4 - 1;
    return std::clamp(width / std::max(cells, 1), 1, most);
}

// The last `n` digits of an id, so that long ids still fit on a small icon.
std::string LastDigits(int id, size_t n) {
    const std::string s = std::to_string(id);
    return s.size() > n ? s.substr(s.size() - n) : s;
}

// A number picked by a name (FNV-1a), the same on every machine and build.
uint32_t NameSeed(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

// Square tiles of `side` pixels on a grid of `columns`, named by `names`.
void AddSheet(BundleWriter& w, const std::string& name, const std::vector<std::string>& names, int side, int columns,
              const std::function<void(Texture&, size_t)>& draw) {
    // A sheet without tiles still has one empty row: a picture of no pixels does not encode.
    const int rows =
        std::max(1, static_cast<int>((names.size() + static_cast<size_t>(columns) - 1) / static_cast<size_t>(columns)));
    Texture sheet(name, side * columns, side * rows);
    std::vector<SheetRect> rects;
    for (size_t i = 0; i < names.size(); ++i) {
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        Texture tile(names[i], side, side);
        draw(tile, i);
        SDL_Rect to{col * side, row * side, side, side};
        SDL_SetSurfaceBlendMode(tile.Surface(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(tile.Surface(), nullptr, sheet.Surface(), &to);
        // Sheet rectangles count from the bottom-left.
        rects.push_back({names[i],
                         {static_cast<float>(col * side), static_cast<float>((rows - row - 1) * side),
                          static_cast<float>(side), static_cast<float>(side)}});
    }
    w.AddSheet(name, rects, Png(sheet));
}

// The built-in bundle under a guard against repeated names: the reader takes the first entry of a
// name, so a later one (a background and a buff icon of the same number, say) would only add bytes.
class Builtin {
public:
    explicit Builtin(const ArtGen::GameNames& names) : names_(names) {}

    BundleWriter Build() {
        Gems();
        Characters();
        Borders();
        Sheets();
        Backgrounds();
        Town();
        BuffIcons();
        FrameSequences();
        EffectPictures();
        HitEffectPictures();
        SpellEffectPictures();
        ShotEffectPictures();
        StagedEffectPictures();
        ResultPictures();
        SideViewPictures();
        TutorialPictures();
        GuidePictures();
        Language();
        Sounds();
        return std::move(w_);
    }

private:
    bool Claim(const std::string& name) {
        // The reader refuses the whole bundle over one longer name (a spell's sound, "SD_" + its
        // name from the tables), so the build fails here instead.
        if (name.empty() || name.size() > Platform::BundleFile::MaxNameLength) {
            std::fprintf(stderr, "artgen: the name \"%.40s...\" (%zu bytes) does not fit a bundle entry\n",
                         name.c_str(), name.size());
            std::exit(1);
        }
        if (taken_.insert(name).second) return true;
        std::fprintf(stderr, "artgen: \"%s\" is named twice; the first one is kept\n", name.c_str());
        return false;
    }
    void Sprite(const Texture& t) {
        if (Claim(t.Name())) w_.AddSprite(t.Name(), Png(t));
    }
    void Wav(const std::string& name, std::vector<uint8_t> wav) {
        if (Claim(name)) w_.AddWav(name, std::move(wav));
    }
    void Sheet(const std::string& name, const std::vector<std::string>& tiles, int side, int columns,
               const std::function<void(Texture&, size_t)>& draw) {
        if (Claim(name)) AddSheet(w_, name, tiles, side, columns, draw);
    }

    void Gems() {
        for (int e = 1; e <= 5; ++e) {
            Texture t("Cell" + std::to_string(e), 80, 80);
            Gem(t, ElementColours[static_cast<size_t>(e - 1)]);
            Sprite(t);
        }
    }

    // Full-body figures, wide enough for the small cut (x 41, width 201, height 275).
    void Characters() {
        for (int id : names_.cards) {
            const std::string name = Padded(id, 4);
            Texture t(name, 284, 300);
            Painter p(t);
            p.RoundRect(41, 10, 201, 280, 24, Hue(id).Scaled(0.5f));
            p.Disc(142, 90, 60, Hue(id));
            p.RoundRect(82, 160, 120, 120, 30, Hue(id));
            p.Digits(name, 142, 90, FitScale(name, 112, 6), White);
            Sprite(t);
        }
    }

    // Borders, card backs by quality, rarity ornaments and element icons.
    void Borders() {
        for (int q = 0; q < 12; ++q) {
            const Rgba c = QualityColours[static_cast<size_t>(q)];
            const std::string n = std::to_string(q);
            Frame("Border" + n, 96, 96, 6, c);
            Frame("SmallBorder" + n, 64, 64, 4, c);
            Frame("CardBorder" + n, 180, 240, 8, c);
            Texture back("Card" + n, 180, 240);
            Painter p(back);
            p.RoundRect(0, 0, 180, 240, 16, c.Scaled(0.45f));
            p.RoundFrame(12, 12, 156, 216, 10, 3, c);
            Sprite(back);
        }
        for (int r = 1; r <= 5; ++r) {
            Texture adorn("Adorn" + std::to_string(r), 64, 32);
            Painter(adorn).Digits(std::to_string(r), 32, 16, 4, QualityColours[static_cast<size_t>(r + 2)]);
            Sprite(adorn);
            Texture career("Career" + std::to_string(r), 48, 48);
            Token(career, r, std::to_string(r), Hue(r));
            Sprite(career);
        }
    }
    void Frame(const std::string& name, int width, int height, int border, Rgba c) {
        Texture t(name, width, height);
        Painter(t).RoundFrame(0, 0, width, height, border * 2, border, c);
        Sprite(t);
    }

    // The three sheets the loader caches whole at start-up: item icons, heads and spell icons.
    void Sheets() {
        std::vector<std::string> items, heads, spells;
        for (int id : names_.items) items.push_back(std::to_string(id));
        for (int id : names_.heads) heads.push_back(Padded(id, 5));
        for (int id : names_.spellIcons) spells.push_back(std::to_string(id));
        Sheet("_Items", items, 64, 4, [&](Texture& t, size_t i) {
            const int id = names_.items[i];
            Painter p(t);
            p.RoundRect(4, 4, 56, 56, 10, Hue(id).Scaled(0.7f));
            const std::string label = LastDigits(id, 3);
            p.Digits(label, 32, 32, FitScale(label, 48, 4), White);
        });
        Sheet("_Heads", heads, 64, 4, [&](Texture& t, size_t i) {
            const int id = names_.heads[i];
            Token(t, id, LastDigits(id, 3), Hue(id));
        });
        Sheet("_Skills", spells, 48, 4, [&](Texture& t, size_t i) {
            const int id = names_.spellIcons[i];
            Painter p(t);
            p.Diamond(24, 24, 22, 22, Hue(id).Scaled(1.2f), Hue(id).Scaled(0.5f));
            p.Digits(spells[i], 24, 24, FitScale(spells[i], 40, 3), White);
        });
    }

    // Battle backgrounds by scene id: a small portrait picture that the view stretches, a sky over
    // hills in a colour picked by the id.
    void Backgrounds() {
        for (int id : names_.backgrounds) {
            const std::string name = std::to_string(id);
            Texture t(name, 90, 160);
            Painter p(t);
            const Rgba c = Hue(id);
            p.VerticalFade(0, 0, 90, 100, c.Scaled(1.3f), c.Scaled(0.8f));
            p.VerticalFade(0, 100, 90, 60, c.Scaled(0.45f), c.Scaled(0.25f));
            const float shift = static_cast<float>(id % 7) * 6.0f;
            p.Disc(10 + shift, 112, 30, c.Scaled(0.55f));
            p.Disc(70 - shift / 2, 118, 36, c.Scaled(0.4f));
            p.Digits(name, 45, 20, FitScale(name, 80, 3), Rgba{255, 255, 255, 200});
            Sprite(t);
        }
        // The launch screen's: a night sky with a moon over dark hills, stretched to the screen.
        Texture t("LaunchBackground", 90, 160);
        Painter p(t);
        p.VerticalFade(0, 0, 90, 110, Rgba{18, 22, 52, 255}, Rgba{58, 66, 128, 255});
        p.VerticalFade(0, 110, 90, 50, Rgba{26, 30, 58, 255}, Rgba{12, 14, 30, 255});
        p.Disc(70, 22, 6, Rgba{240, 232, 190, 255});
        for (const auto& [x, y] : {std::pair{12, 14}, {30, 50}, {50, 10}, {80, 52}, {20, 64}, {44, 48}})
            p.Rect(x, y, 1, 1, Rgba{255, 255, 240, 220});
        p.Disc(14, 124, 34, Rgba{22, 26, 50, 255});
        p.Disc(76, 130, 40, Rgba{16, 19, 40, 255});
        Sprite(t);
    }

    // The town of the main screen, 1920 x 1136, scrolled sideways: the harbour with the boat at the
    // left end, the altar at the right end, the houses between on two rows. The scene places its
    // buttons over the same rectangles (client/app/main/MainScene.cpp).
    void Town() {
        Texture t("MainTown", 1920, 1136);
        Painter p(t);
        p.VerticalFade(0, 0, 1920, 420, Rgba{120, 180, 235}, Rgba{200, 225, 245});
        for (const auto& [x, y, r] : {std::tuple{260, 120, 46}, {760, 90, 60}, {1320, 140, 50}, {1700, 80, 40}}) {
            p.Disc(static_cast<float>(x), static_cast<float>(y), static_cast<float>(r), Rgba{250, 250, 255, 220});
            p.Disc(static_cast<float>(x + r), static_cast<float>(y + 10), static_cast<float>(r) * 0.8f,
                   Rgba{250, 250, 255, 220});
        }
        // Hills behind, the meadow, the sea of the harbour and the quay.
        for (int i = 0; i < 6; ++i)
            p.Disc(static_cast<float>(420 + i * 300), 470, 200, Rgba{96, 150, 90}.Scaled(0.9f + 0.04f * (i % 3)));
        p.VerticalFade(0, 420, 1920, 716, Rgba{120, 186, 96}, Rgba{70, 130, 64});
        p.VerticalFade(0, 440, 340, 696, Rgba{60, 130, 200}, Rgba{30, 80, 150});
        for (int y = 500; y < 1136; y += 60) p.Rect(30 + (y / 60 % 2) * 70, y, 120, 4, Rgba{150, 200, 240, 160});
        p.Rect(330, 430, 30, 706, Rgba{150, 110, 70});
        p.Rect(250, 840, 110, 24, Rgba{130, 95, 60});
        // The road joining the harbour to the altar, and the path to the lower row.
        p.Rect(340, 700, 1580, 70, Rgba{210, 185, 130});
        p.Rect(340, 706, 1580, 6, Rgba{230, 210, 160});
        for (int x = 600; x <= 1400; x += 400) p.Rect(x - 25, 700, 50, 250, Rgba{210, 185, 130});

        Boat(p, 170, 760);
        Altar(p, 1780, 740);
        struct House {
            int cx, cy;
            Rgba wall, roof;
        };
        static constexpr House houses[] = {
            {480, 560, Rgba{220, 170, 110}, Rgba{170, 60, 50}},    // pub
            {720, 570, Rgba{120, 100, 80}, Rgba{70, 140, 70}},     // gnome shop
            {960, 560, Rgba{230, 210, 170}, Rgba{60, 90, 170}},    // store
            {1200, 570, Rgba{210, 160, 210}, Rgba{140, 70, 150}},  // vacant shop
            {1460, 560, Rgba{200, 200, 200}, Rgba{180, 130, 40}},  // arena
            {620, 850, Rgba{180, 220, 200}, Rgba{60, 130, 130}},   // alchemist
            {1000, 840, Rgba{240, 230, 200}, Rgba{150, 40, 40}},   // town hall
            {1400, 850, Rgba{190, 170, 140}, Rgba{90, 70, 50}},    // expedition
        };
        for (const House& h : houses) Building(p, h.cx, h.cy, h.wall, h.roof);
        Sprite(t);
    }
    // A house centred on (cx, cy), 200 x 180: a pointed roof over a wall with a door and windows.
    static void Building(Painter& p, int cx, int cy, Rgba wall, Rgba roof) {
        p.Diamond(static_cast<float>(cx), static_cast<float>(cy - 30), 115, 70, roof.Scaled(1.15f), roof.Scaled(0.8f));
        p.Rect(cx - 90, cy - 30, 180, 120, wall);
        p.Rect(cx - 90, cy + 84, 180, 6, wall.Scaled(0.6f));
        p.RoundRect(cx - 22, cy + 20, 44, 70, 16, Rgba{90, 60, 40});
        for (int dx : {-62, 34}) {
            p.Rect(cx + dx, cy - 10, 28, 28, Rgba{250, 230, 140});
            p.Rect(cx + dx + 12, cy - 10, 4, 28, wall.Scaled(0.6f));
        }
    }
    // The boat at the quay: a hull, a mast and a sail.
    static void Boat(Painter& p, int cx, int cy) {
        p.RoundRect(cx - 120, cy, 240, 60, 28, Rgba{120, 70, 40});
        p.Rect(cx - 120, cy, 240, 12, Rgba{160, 100, 60});
        p.Rect(cx - 5, cy - 190, 10, 190, Rgba{90, 60, 40});
        p.RoundRect(cx - 80, cy - 170, 75, 140, 10, Rgba{245, 240, 225});
        p.RoundRect(cx + 5, cy - 150, 60, 110, 10, Rgba{235, 230, 215});
        p.Rect(cx - 5, cy - 200, 40, 18, Rgba{220, 60, 60});
    }
    // The altar: a stepped stone base, two pillars and a glowing stone between them.
    static void Altar(Painter& p, int cx, int cy) {
        p.Rect(cx - 120, cy + 60, 240, 30, Rgba{150, 150, 160});
        p.Rect(cx - 95, cy + 30, 190, 30, Rgba{170, 170, 180});
        for (int dx : {-80, 56}) p.Rect(cx + dx, cy - 110, 24, 140, Rgba{190, 190, 200});
        p.Rect(cx - 96, cy - 126, 192, 20, Rgba{160, 160, 170});
        p.Disc(static_cast<float>(cx), static_cast<float>(cy - 30), 44, Rgba{150, 110, 240, 120});
        p.Diamond(static_cast<float>(cx), static_cast<float>(cy - 30), 26, 40, Rgba{220, 200, 255}, Rgba{120, 80, 220});
    }

    void BuffIcons() {
        for (const std::string& name : names_.buffIcons) {
            const Rgba c = Hue(static_cast<int>(NameSeed(name) % 5));
            Texture t(name, 40, 40);
            Painter p(t);
            p.RoundRect(2, 2, 36, 36, 8, c.Scaled(0.8f));
            p.RoundFrame(2, 2, 36, 36, 8, 2, c.Scaled(1.3f));
            p.Digits(name, 20, 20, FitScale(name, 32, 3), White);
            Sprite(t);
        }
    }

    // Frame sequences for the effects: sheets whose sprites are named by their frame number, the
    // order the frame animation plays them in. "Frames/Flame" is a flame that flares and dies
    // down; "Frames/Hit1" to "Frames/Hit5" a burst in each element's colour.
    void FrameSequences() {
        constexpr int FlameFrames = 8, HitFrames = 6, Side = 64;
        Sheet("Frames/Flame", Numbered(FlameFrames), Side, FlameFrames, [](Texture& t, size_t i) {
            const float f = static_cast<float>(i) / (FlameFrames - 1);
            const float r = 8 + 22 * std::sin(f * 3.14159265f);
            Painter p(t);
            p.Disc(32, 40 - r / 3, r, Rgba{240, 90, 30, 220});
            p.Disc(32, 44 - r / 3, r * 0.6f, Rgba{255, 200, 60, 230});
        });
        for (int e = 1; e <= 5; ++e) {
            const Rgba c = ElementColours[static_cast<size_t>(e - 1)];
            Sheet("Frames/Hit" + std::to_string(e), Numbered(HitFrames), Side, HitFrames, [c](Texture& t, size_t i) {
                const float f = static_cast<float>(i + 1) / HitFrames;
                Painter p(t);
                const auto alpha = static_cast<uint8_t>(std::lround(255 * (1 - f * 0.8f)));
                p.Ring(32, 32, 6 + 24 * f, 3 + 5 * (1 - f), Rgba{c.r, c.g, c.b, alpha});
                p.Disc(32, 32, 10 * (1 - f), Rgba{255, 255, 255, alpha});
            });
        }
    }
    // The guide's ring round the highlighted control and the hand below it, its finger pointing
    // up at the control; drawn light where the guide tints them, see-through around the control.
    void GuidePictures() {
        Texture ring("GuideRing", 128, 128);
        {
            Painter p(ring);
            p.Ring(64, 64, 62, 6, Rgba{255, 255, 255, 90});
            p.Ring(64, 64, 56, 8, White);
            p.Ring(64, 64, 48, 5, Rgba{255, 255, 255, 90});
        }
        Sprite(ring);
        Texture hand("GuideHand", 96, 96);
        {
            Painter p(hand);
            // The outline first, the same shapes 3 pixels larger, then the hand over it.
            const auto shapes = [&p](int grow, Rgba c) {
                p.RoundRect(38 - grow, 4 - grow, 20 + 2 * grow, 56 + 2 * grow, 10 + grow, c);
                p.RoundRect(26 - grow, 46 - grow, 48 + 2 * grow, 44 + 2 * grow, 14 + grow, c);
                p.RoundRect(12 - grow, 56 - grow, 26 + 2 * grow, 14 + 2 * grow, 7 + grow, c);
                for (const int y : {54, 66, 78}) p.Disc(68, static_cast<float>(y), 8.0f + static_cast<float>(grow), c);
            };
            shapes(3, Rgba{90, 60, 40});
            shapes(0, White);
            // The folded fingers' creases and the fingernail.
            for (const int y : {60, 72}) p.Rect(58, y, 16, 2, Rgba{190, 160, 140});
            p.RoundRect(42, 8, 12, 10, 5, Rgba{230, 215, 205});
        }
        Sprite(hand);
    }

    // The battle effects' own pictures, drawn white where the effect tints them: the rune under
    // a caster, the falling bullet, the launch glow, the enemies' claw and blast, the death puff
    // and the board's flash ring.
    void EffectPictures() {
        constexpr int Frames = 6;
        Texture rune("Effect/Rune", 128, 128);
        {
            Painter p(rune);
            p.Ring(64, 64, 58, 5, White);
            p.Ring(64, 64, 40, 3, Rgba{255, 255, 255, 200});
            for (int k = 0; k < 6; ++k) {
                const float a = static_cast<float>(k) * 3.14159265f / 3;
                p.Diamond(64 + 49 * std::cos(a), 64 + 49 * std::sin(a), 6, 6, White, Rgba{220, 220, 220});
            }
        }
        Sprite(rune);
        Texture bullet("Effect/Bullet", 32, 64);
        {
            Painter p(bullet);
            p.VerticalFade(10, 0, 12, 48, Rgba{255, 255, 255, 0}, Rgba{255, 255, 255, 200});
            p.Disc(16, 48, 14, White);
        }
        Sprite(bullet);
        Texture flash("Effect/Flashburst", 128, 128);
        {
            Painter p(flash);
            p.Ring(64, 64, 56, 10, Rgba{255, 255, 255, 160});
            p.Ring(64, 64, 48, 4, White);
        }
        Sprite(flash);
        // The aim marker's two sides, an opening and a closing bracket, each with a dark edge so
        // it reads over any enemy.
        for (const bool left : {true, false}) {
            Texture bracket(left ? "Effect/AimBracketLeft" : "Effect/AimBracketRight", 48, 160);
            Painter p(bracket);
            const int bar = left ? 4 : 34, arm = left ? 4 : 8;
            const auto shape = [&](int grow, Rgba c) {
                p.Rect(bar - grow, 4 - grow, 10 + 2 * grow, 152 + 2 * grow, c);
                p.Rect(arm - grow, 4 - grow, 36 + 2 * grow, 10 + 2 * grow, c);
                p.Rect(arm - grow, 146 - grow, 36 + 2 * grow, 10 + 2 * grow, c);
            };
            shape(3, Rgba{40, 20, 20, 200});
            shape(0, White);
            Sprite(bracket);
        }
        Sheet("Frames/Launch", Numbered(Frames), 64, Frames, [](Texture& t, size_t i) {
            const float f = static_cast<float>(i + 1) / Frames;
            const auto alpha = static_cast<uint8_t>(std::lround(255 * (1 - f * 0.7f)));
            Painter p(t);
            p.Disc(32, 32, 8 + 14 * f, Rgba{255, 255, 255, alpha});
            p.Ring(32, 32, 10 + 20 * f, 3, Rgba{255, 255, 255, alpha});
        });
        Sheet("Frames/EnemyClaw", Numbered(Frames), 128, Frames, [](Texture& t, size_t i) {
            // Three slashes from the upper right, each drawn further as the frames go on.
            const float f = static_cast<float>(i + 1) / Frames;
            const auto alpha = static_cast<uint8_t>(std::lround(255 * (i + 1 < Frames ? 1 : 0.4f)));
            Painter p(t);
            for (int k = 0; k < 3; ++k)
                for (float s = 0; s < f; s += 0.02f)
                    p.Disc(100 - 80 * s + 14 * static_cast<float>(k), 20 + 88 * s, 3.5f * (1 - std::fabs(2 * s - 1)) + 1,
                           Rgba{230, 40, 40, alpha});
        });
        Sheet("Frames/EnemyBlast", Numbered(Frames), 128, Frames, [](Texture& t, size_t i) {
            const float f = static_cast<float>(i + 1) / Frames;
            const auto alpha = static_cast<uint8_t>(std::lround(255 * (1 - f * 0.6f)));
            Painter p(t);
            p.Disc(64, 64, 16 + 30 * f, Rgba{150, 60, 230, static_cast<uint8_t>(alpha / 2)});
            p.Ring(64, 64, 20 + 40 * f, 6, Rgba{200, 120, 255, alpha});
        });
        Sheet("Frames/Dead", Numbered(Frames), 64, Frames, [](Texture& t, size_t i) {
            const float f = static_cast<float>(i + 1) / Frames;
            const auto alpha = static_cast<uint8_t>(std::lround(230 * (1 - f * 0.8f)));
            Painter p(t);
            for (int k = 0; k < 5; ++k) {
                const float a = static_cast<float>(k) * 1.2566f;
                p.Disc(32 + 16 * f * std::cos(a), 32 + 16 * f * std::sin(a), 6 + 8 * f, Rgba{200, 200, 210, alpha});
            }
        });
    }
    // The spells' hit and buff pictures, white where the templates tint them. Each hit sheet has
    // 9 frames (the hit templates' lengths count on it): a burst of rings, flying shards, rising
    // bubbles and a swelling blast.
    void HitEffectPictures() {
        constexpr int Frames = 9, Side = 64;
        const auto fading = [](size_t i, float keep) {
            const float f = static_cast<float>(i) / (Frames - 1);
            return static_cast<uint8_t>(std::lround(255 * (1 - f * (1 - keep))));
        };
        Sheet("Frames/HitBurst", Numbered(Frames), Side, Frames, [&](Texture& t, size_t i) {
            const float f = static_cast<float>(i + 1) / Frames;
            const uint8_t a = fading(i, 0.15f);
            Painter p(t);
            p.Disc(32, 32, 12 * (1 - f) + 2, Rgba{255, 255, 255, a});
            p.Ring(32, 32, 6 + 24 * f, 2 + 4 * (1 - f), Rgba{255, 255, 255, a});
            p.Ring(32, 32, 3 + 14 * f, 2, Rgba{255, 255, 255, static_cast<uint8_t>(a / 2)});
        });
        Sheet("Frames/HitShards", Numbered(Frames), Side, Frames, [&](Texture& t, size_t i) {
            const float f = static_cast<float>(i + 1) / Frames;
            const uint8_t a = fading(i, 0.2f);
            Painter p(t);
            for (int k = 0; k < 6; ++k) {
                const float angle = static_cast<float>(k) * 1.0472f + 0.3f;
                const float r = 4 + 22 * f;
                p.Diamond(32 + r * std::cos(angle), 32 + r * std::sin(angle), 3, 7 * (1.2f - f),
                          Rgba{255, 255, 255, a}, Rgba{200, 200, 200, a});
            }
            p.Disc(32, 32, 8 * (1 - f), Rgba{255, 255, 255, a});
        });
        Sheet("Frames/HitBubbles", Numbered(Frames), Side, Frames, [&](Texture& t, size_t i) {
            const float f = static_cast<float>(i + 1) / Frames;
            const uint8_t a = fading(i, 0.25f);
            Painter p(t);
            for (int k = 0; k < 5; ++k) {
                const float x = 14 + 9 * static_cast<float>(k);
                const float y = 54 - 40 * f * (0.6f + 0.1f * static_cast<float>(k % 3));
                p.Ring(x, y, 3 + 2 * static_cast<float>(k % 2) + 2 * f, 1.5f, Rgba{255, 255, 255, a});
            }
            p.Disc(32, 50, 10 * (1 - f) + 2, Rgba{255, 255, 255, static_cast<uint8_t>(a / 2)});
        });
        Sheet("Frames/HitBlast", Numbered(Frames), Side, Frames, [&](Texture& t, size_t i) {
            const float f = static_cast<float>(i + 1) / Frames;
            const uint8_t a = fading(i, 0.1f);
            Painter p(t);
            p.Disc(32, 32, 6 + 22 * f, Rgba{255, 255, 255, static_cast<uint8_t>(a * 3 / 5)});
            p.Disc(32, 32, 4 + 12 * f, Rgba{255, 255, 255, a});
        });
        // The eye of the blood sacrifice: an almond with the iris and a dark pupil.
        Texture eye("Effect/Eye", 128, 128);
        {
            Painter p(eye);
            p.Diamond(64, 64, 60, 30, White, Rgba{220, 220, 220});
            p.Disc(64, 64, 24, Rgba{200, 200, 200});
            p.Disc(64, 64, 11, Ink);
            p.Disc(57, 57, 5, White);
        }
        Sprite(eye);
        // A soft light, brightest at the middle.
        Texture glow("Effect/Glow", 128, 128);
        {
            Painter p(glow);
            for (int k = 0; k < 8; ++k)
                p.Disc(64, 64, 62 - 7 * static_cast<float>(k), Rgba{255, 255, 255, static_cast<uint8_t>(26 + k * 6)});
        }
        Sprite(glow);
        // The silence's lock: a shackle over a round body with a keyhole.
        Texture lock("Effect/Lock", 128, 128);
        {
            Painter p(lock);
            p.Ring(64, 52, 26, 9, White);
            p.RoundRect(28, 56, 72, 60, 12, White);
            p.Disc(64, 78, 8, Ink);
            p.Rect(61, 80, 6, 18, Ink);
        }
        Sprite(lock);
        // A star of rays round a bright middle: the war cry and the hammer's blow.
        Texture burst("Effect/Burst", 128, 128);
        {
            Painter p(burst);
            for (int k = 0; k < 8; ++k) {
                const float angle = static_cast<float>(k) * 0.7854f;
                p.Diamond(64 + 36 * std::cos(angle), 64 + 36 * std::sin(angle), 9, 22, White,
                          Rgba{230, 230, 230});
            }
            p.Disc(64, 64, 26, White);
            p.Ring(64, 64, 34, 4, Rgba{255, 255, 255, 160});
        }
        Sprite(burst);
        // The wards' emblem: a shield with a cross.
        Texture shield("Effect/Shield", 128, 128);
        {
            Painter p(shield);
            p.RoundRect(22, 10, 84, 60, 14, White);
            p.Diamond(64, 66, 42, 56, White, Rgba{215, 215, 215});
            p.Rect(58, 24, 12, 64, Rgba{170, 170, 170});
            p.Rect(40, 42, 48, 12, Rgba{170, 170, 170});
        }
        Sprite(shield);
    }
    // The pictures of the one-stage spell effects: the frost ring and dust that the chain grows
    // itself, and one sheet per one-template spell (the effects' lengths count these frames).
    void SpellEffectPictures() {
        const Rgba ice{150, 220, 255}, gold{255, 214, 90};
        const auto fading = [](float f, float keep) { return static_cast<uint8_t>(std::lround(255 * (1 - f * keep))); };
        const auto with = [](Rgba c, uint8_t a) { return Rgba{c.r, c.g, c.b, a}; };
        // Drawn large: the chain grows it over the whole field.
        Texture ring("Effect/FrostRing", 256, 256);
        {
            Painter p(ring);
            p.Ring(128, 128, 126, 26, Rgba{120, 200, 255, 90});
            p.Ring(128, 128, 110, 7, ice);
            p.Ring(128, 128, 100, 2, Rgba{220, 245, 255, 200});
            for (int k = 0; k < 12; ++k) {
                const float a = static_cast<float>(k) * 0.5236f;
                p.Diamond(128 + 112 * std::cos(a), 128 + 112 * std::sin(a), 6, 14, White, ice);
            }
        }
        Sprite(ring);
        Texture dust("Effect/FrostDust", 64, 64);
        {
            Painter p(dust);
            for (int k = 0; k < 14; ++k) {
                const float a = static_cast<float>(k) * 2.4f, r = 6 + 2.0f * static_cast<float>(k);
                p.Disc(32 + r * std::cos(a), 32 + r * std::sin(a), 2.5f, Rgba{220, 245, 255, 210});
            }
        }
        Sprite(dust);
        // A hammer dropping onto the target, then the ring of its blow.
        Sheet("Frames/FlyHammer", Numbered(9), 64, 9, [&](Texture& t, size_t i) {
            Painter p(t);
            const float f = static_cast<float>(i) / 8;
            if (i < 5) {
                const int y = static_cast<int>(std::lround(4 + 30 * f * 2));
                p.Rect(29, y + 12, 6, 20, Rgba{140, 90, 50});
                p.RoundRect(16, y, 32, 14, 3, Rgba{200, 205, 215});
            } else {
                const float g = (f - 0.5f) * 2;
                p.Ring(32, 44, 8 + 20 * g, 4, with(gold, fading(g, 0.8f)));
                p.RoundRect(16, 32, 32, 14, 3, with(Rgba{200, 205, 215}, fading(g, 1)));
            }
        });
        // A dark moon closing over a light one, its corona flaring out.
        Sheet("Frames/GodEclipse", Numbered(10), 128, 10, [&](Texture& t, size_t i) {
            Painter p(t);
            const float f = static_cast<float>(i) / 9;
            p.Ring(64, 64, 40 + 22 * f, 6 + 8 * f, with(Rgba{255, 180, 80}, fading(f, 0.7f)));
            p.Disc(64, 64, 38, with(gold, fading(f, 0.5f)));
            p.Disc(64 + 40 * (1 - std::min(1.f, f * 1.6f)), 64, 37, Rgba{40, 20, 60, fading(f, 0.4f)});
        });
        // A zig-zag bolt that flickers and thins.
        Sheet("Frames/ThunderRun", Numbered(7), 64, 7, [&](Texture& t, size_t i) {
            Painter p(t);
            const float f = static_cast<float>(i) / 6;
            const float xs[] = {38, 24, 40, 22, 34};
            const uint8_t a = i % 2 ? 170 : 255;
            for (int k = 0; k < 4; ++k)
                for (float s = 0; s <= 1; s += 0.05f) {
                    const float x = xs[k] + (xs[k + 1] - xs[k]) * s, y = 16.f * (static_cast<float>(k) + s);
                    p.Disc(x, y, 4.5f * (1 - f * 0.6f), Rgba{255, 250, 170, a});
                    p.Disc(x, y, 2, Rgba{255, 255, 255, a});
                }
        });
        // A fireball swelling into a blast.
        Sheet("Frames/Pyroblast", Numbered(9), 128, 9, [&](Texture& t, size_t i) {
            Painter p(t);
            const float f = static_cast<float>(i) / 8;
            p.Disc(64, 64, 14 + 44 * f, Rgba{226, 60, 48, fading(f, 0.8f)});
            p.Disc(64, 64, 10 + 30 * f, Rgba{255, 150, 40, fading(f, 0.7f)});
            p.Disc(64, 64, 6 + 14 * f, Rgba{255, 240, 160, fading(f, 0.6f)});
            if (i >= 4) p.Ring(64, 64, 30 + 32 * f, 5, Rgba{255, 200, 90, fading(f, 0.9f)});
        });
        // Stones rising across the enemy row and cracking.
        Sheet("Frames/Petrify", Numbered(10), 128, 10, [&](Texture& t, size_t i) {
            Painter p(t);
            const float f = static_cast<float>(i) / 9;
            const uint8_t a = fading(std::max(0.f, f - 0.6f) * 2.5f, 0.9f);
            for (int k = 0; k < 5; ++k) {
                const float x = 14 + 25 * static_cast<float>(k), h = (10 + 8 * static_cast<float>(k % 2)) * std::min(1.f, f * 2);
                p.Diamond(x, 90 - h, 11, h + 1, Rgba{190, 185, 175, a}, Rgba{110, 105, 100, a});
            }
            if (i >= 5)
                for (float s = 0; s < 1; s += 0.04f) p.Disc(20 + 88 * s, 84 - 10 * std::sin(s * 12), 1.2f, Rgba{60, 55, 50, a});
        });
        // A golden ward that rises and pulses.
        Sheet("Frames/PietyWard", Numbered(13), 128, 13, [&](Texture& t, size_t i) {
            Painter p(t);
            const float f = static_cast<float>(i) / 12;
            const float pulse = 1 + 0.08f * std::sin(f * 12.566f);
            p.Disc(64, 64, 50 * pulse, Rgba{255, 230, 140, static_cast<uint8_t>(fading(f, 0.6f) / 3)});
            p.Ring(64, 64, 54 * pulse, 5, with(gold, fading(f, 0.7f)));
            p.Ring(64, 64, 40 * pulse, 2, Rgba{255, 255, 255, fading(f, 0.7f)});
            for (int k = 0; k < 4; ++k) {
                const float a = static_cast<float>(k) * 1.5708f + f;
                p.Diamond(64 + 47 * pulse * std::cos(a), 64 + 47 * pulse * std::sin(a), 5, 8, White, gold);
            }
        });
        // Red shout rings spreading from the middle.
        Sheet("Frames/WarCry", Numbered(10), 128, 10, [&](Texture& t, size_t i) {
            Painter p(t);
            const float f = static_cast<float>(i) / 9;
            for (int k = 0; k < 3; ++k) {
                const float g = std::fmod(f + static_cast<float>(k) / 3, 1.f);
                p.Ring(64, 64, 10 + 52 * g, 6 * (1 - g) + 2, Rgba{240, 80, 50, fading(g, 0.9f)});
            }
            p.Disc(64, 64, 12, Rgba{255, 200, 120, fading(f, 0.8f)});
        });
    }
    // The shots, the wave, the sights and the volleys' pictures, white where the templates tint
    // them. "Frames/OpenFire": the shell (nose down, the effect turns it towards its target) and
    // then its burst; the volleys' impacts reuse the element hits.
    void ShotEffectPictures() {
        constexpr int Frames = 6;
        Sheet("Frames/OpenFire", Numbered(Frames), 64, Frames, [](Texture& t, size_t i) {
            Painter p(t);
            if (i == 0) {
                p.VerticalFade(28, 6, 8, 30, Rgba{255, 200, 80, 0}, Rgba{255, 200, 80, 200});
                p.RoundRect(26, 30, 12, 24, 6, Rgba{250, 180, 60});
                p.Disc(32, 50, 5, Rgba{255, 250, 220});
                return;
            }
            const float f = static_cast<float>(i) / (Frames - 1);
            const auto alpha = static_cast<uint8_t>(std::lround(255 * (1 - f * 0.75f)));
            p.Disc(32, 32, 8 + 18 * f, Rgba{240, 110, 30, static_cast<uint8_t>(alpha * 2 / 3)});
            p.Disc(32, 32, 5 + 10 * f, Rgba{255, 220, 90, alpha});
            p.Ring(32, 32, 12 + 18 * f, 3, Rgba{255, 240, 200, alpha});
        });
        // A plain white dot: the random shot's orb and the volleys' spark. (A see-through halo
        // drawn over the empty picture would come out dark: its colour mixes with the black.)
        const auto dot = [this](const char* name, int side) {
            Texture t(name, side, side);
            Painter p(t);
            const float c = static_cast<float>(side) / 2;
            p.Disc(c, c, c * 0.6f, White);
            Sprite(t);
        };
        dot("Effect/RandomShot", 48);
        // A crescent bulging to the right, the way it sweeps.
        Texture wave("Effect/StrongShock", 96, 384);
        {
            Painter p(wave);
            for (float s = 0; s <= 1; s += 0.005f) {
                const float bulge = std::sin(s * 3.14159265f);
                const float y = 8 + 368 * s, x = 20 + 44 * bulge;
                p.Disc(x - 8, y, 4 + 12 * bulge, Rgba{255, 255, 255, 50});
                p.Disc(x, y, 2 + 7 * bulge, Rgba{255, 255, 255, 200});
            }
        }
        Sprite(wave);
        // The two halves of a sight: "[" with its half of the cross hair, and "]" with the other.
        for (const bool left : {true, false}) {
            Texture sight(left ? "Effect/SightLeft" : "Effect/SightRight", 128, 128);
            Painter p(sight);
            const int edge = left ? 14 : 108;
            p.Rect(edge, 20, 6, 88, White);
            p.Rect(left ? edge : edge - 18, 20, 24, 6, White);
            p.Rect(left ? edge : edge - 18, 102, 24, 6, White);
            p.Rect(left ? 30 : 70, 62, 28, 4, White);
            p.Rect(62, left ? 30 : 70, 4, 28, Rgba{255, 255, 255, 160});
            Sprite(sight);
        }
        dot("Effect/Spark", 32);
    }
    // The staged spell effects' pictures. Sheets have as many frames as their templates need for
    // their own lengths (client/battle/effects/staged): a frame count changed here changes a hit time.
    void StagedEffectPictures() {
        constexpr float Pi = 3.14159265f;
        const auto alphaOf = [](float a) { return static_cast<uint8_t>(std::lround(255 * std::clamp(a, 0.0f, 1.0f))); };
        // A stroke of discs from (x0, y0) to (x1, y1).
        const auto line = [](Painter& p, float x0, float y0, float x1, float y1, float r, Rgba c) {
            const int steps = static_cast<int>(std::hypot(x1 - x0, y1 - y0) / std::max(1.0f, r * 0.6f)) + 1;
            for (int k = 0; k <= steps; ++k) {
                const float s = static_cast<float>(k) / static_cast<float>(steps);
                p.Disc(x0 + (x1 - x0) * s, y0 + (y1 - y0) * s, r, c);
            }
        };
        // The nuke's focus mark: a red crosshair.
        Texture mark("Effect/NukeMark", 128, 128);
        {
            Painter p(mark);
            const Rgba red{235, 50, 40};
            p.Ring(64, 64, 54, 5, red);
            p.Ring(64, 64, 26, 3, Rgba{255, 120, 100, 220});
            for (const auto& [x, y, w, h] : {std::tuple{61, 2, 6, 30}, {61, 96, 6, 30}, {2, 61, 30, 6}, {96, 61, 30, 6}})
                p.Rect(x, y, w, h, red);
            p.Disc(64, 64, 4, red);
        }
        Sprite(mark);
        // The bomb, nose up: the effect turns it over to drop it.
        Texture bomb("Effect/NukeBomb", 64, 128);
        {
            Painter p(bomb);
            p.Diamond(32, 110, 24, 16, Rgba{120, 120, 130}, Rgba{70, 70, 80});
            p.RoundRect(14, 20, 36, 90, 18, Rgba{150, 160, 150});
            p.RoundRect(20, 26, 8, 70, 4, Rgba{215, 225, 215});
            p.Rect(14, 60, 36, 8, Rgba{240, 200, 40});
            p.Disc(32, 24, 14, Rgba{200, 60, 40});
        }
        Sprite(bomb);
        // The axe, turning three times over its 28 frames.
        constexpr int AxeFrames = 28;
        Sheet("Frames/DieoutAxe", Numbered(AxeFrames), 96, 7, [line](Texture& t, size_t i) {
            const float a = static_cast<float>(i) / AxeFrames * 6 * Pi;
            const float c = std::cos(a), s = std::sin(a);
            Painter p(t);
            line(p, 48 - 34 * c, 48 - 34 * s, 48 + 30 * c, 48 + 30 * s, 3.5f, Rgba{190, 135, 85});
            // The blade on one side of the handle's end, widening outwards, with a red edge.
            for (int k = 0; k <= 5; ++k) {
                const float d = 4 + static_cast<float>(k) * 4;
                const float r = 5 + static_cast<float>(k);
                p.Disc(48 + 28 * c - d * s, 48 + 28 * s + d * c, r, Rgba{230, 236, 245});
            }
            p.Disc(48 + 28 * c - 28 * s, 48 + 28 * s + 28 * c, 6, Rgba{255, 90, 70, 220});
        });
        // The rotating light over the caster: eight rays round a glow.
        Texture light("Effect/RequiemLight", 128, 128);
        {
            Painter p(light);
            for (int k = 0; k < 8; ++k) {
                const float a = static_cast<float>(k) * Pi / 4;
                line(p, 64, 64, 64 + 60 * std::cos(a), 64 + 60 * std::sin(a), 4, Rgba{210, 180, 255, 110});
            }
            p.Disc(64, 64, 26, Rgba{230, 210, 255, 150});
            p.Disc(64, 64, 12, Rgba{255, 255, 255, 220});
        }
        Sprite(light);
        Texture wave("Effect/RequiemWave", 128, 128);
        {
            Painter p(wave);
            p.Ring(64, 64, 60, 6, Rgba{200, 170, 255, 170});
            p.Ring(64, 64, 54, 2, Rgba{255, 255, 255, 200});
        }
        Sprite(wave);
        // Notes drifting up over the field.
        constexpr int NoteFrames = 9;
        Sheet("Frames/RequiemNotes", Numbered(NoteFrames), 128, NoteFrames, [alphaOf](Texture& t, size_t i) {
            const float f = static_cast<float>(i) / (NoteFrames - 1);
            Painter p(t);
            for (int k = 0; k < 5; ++k) {
                const float x = 16 + 24 * static_cast<float>(k), y = 104 - 70 * f - 12 * static_cast<float>(k % 2);
                const Rgba c{220, 200, 255, alphaOf(1.2f - f)};
                p.Disc(x, y, 6, c);
                p.Rect(static_cast<int>(x) + 4, static_cast<int>(y) - 22, 3, 22, c);
            }
        });
        // Death: a dark cloud gathering round a skull.
        constexpr int DeathFrames = 11;
        Sheet("Frames/Death", Numbered(DeathFrames), 96, DeathFrames, [alphaOf](Texture& t, size_t i) {
            const float f = static_cast<float>(i) / (DeathFrames - 1);
            Painter p(t);
            for (int k = 0; k < 7; ++k) {
                const float a = static_cast<float>(k) * 2 * Pi / 7 + f * Pi;
                p.Disc(48 + (40 - 20 * f) * std::cos(a), 48 + (40 - 20 * f) * std::sin(a), 10 + 6 * f,
                       Rgba{70, 20, 90, alphaOf(0.4f + 0.5f * f)});
            }
            const Rgba bone{235, 230, 220, alphaOf(f * 1.5f)};
            p.Disc(48, 44, 16, bone);
            p.RoundRect(40, 52, 16, 12, 3, bone);
            for (const float x : {42.0f, 54.0f}) p.Disc(x, 44, 4, Rgba{40, 0, 40, alphaOf(f * 1.5f)});
        });
        // The scorched ground the flames land on.
        Texture scorch("Effect/Scorch", 128, 48);
        {
            Painter p(scorch);
            for (int k = 0; k < 7; ++k)
                p.Disc(16 + 16 * static_cast<float>(k), 26, 14 + 4 * static_cast<float>(k % 2), Rgba{60, 30, 20, 170});
            for (int k = 0; k < 5; ++k) p.Disc(24 + 20 * static_cast<float>(k), 28, 4, Rgba{255, 120, 40, 200});
        }
        Sprite(scorch);
        // Fire rising over the field, then burning ground.
        constexpr int RiseFrames = 9, GroundFrames = 13;
        Sheet("Frames/ScorchRise", Numbered(RiseFrames), 128, RiseFrames, [alphaOf](Texture& t, size_t i) {
            const float f = static_cast<float>(i) / (RiseFrames - 1);
            Painter p(t);
            for (int k = 0; k < 6; ++k) {
                const float x = 12 + 21 * static_cast<float>(k), y = 120 - 100 * f + 10 * static_cast<float>(k % 3);
                p.Disc(x, y, 12, Rgba{240, 90, 30, alphaOf(1.1f - f * 0.6f)});
                p.Disc(x, y + 3, 6, Rgba{255, 210, 70, alphaOf(1.1f - f * 0.6f)});
            }
        });
        Sheet("Frames/ScorchGround", Numbered(GroundFrames), 128, GroundFrames, [alphaOf](Texture& t, size_t i) {
            const float f = static_cast<float>(i) / (GroundFrames - 1);
            Painter p(t);
            const uint8_t a = alphaOf(f < 0.7f ? 1 : (1 - f) / 0.3f);
            for (int k = 0; k < 8; ++k) {
                const float x = 8 + 16 * static_cast<float>(k);
                const float r = 10 + 6 * std::sin(f * 6 * Pi + static_cast<float>(k));
                p.Disc(x, 96 - r / 2, r, Rgba{230, 70, 30, a});
                p.Disc(x, 100 - r / 3, r * 0.5f, Rgba{255, 200, 60, a});
            }
        });
        // A sigil turning as it shows and fades, drawn white for the pact's two tints.
        constexpr int PactFrames = 13;
        Sheet("Frames/DeathPact", Numbered(PactFrames), 128, PactFrames, [alphaOf](Texture& t, size_t i) {
            const float f = static_cast<float>(i) / (PactFrames - 1);
            const uint8_t a = alphaOf(std::sin(f * Pi) * 1.4f);
            Painter p(t);
            p.Ring(64, 64, 56, 4, Rgba{255, 255, 255, a});
            p.Ring(64, 64, 38, 2, Rgba{255, 255, 255, a});
            for (int k = 0; k < 5; ++k) {
                const float g = static_cast<float>(k) * 2 * Pi / 5 + f * Pi / 2;
                p.Diamond(64 + 47 * std::cos(g), 64 + 47 * std::sin(g), 7, 7, Rgba{255, 255, 255, a},
                          Rgba{200, 200, 200, a});
            }
        });
        // The echo's light and the dragon that rises from it.
        Texture echo("Effect/LightEcho", 128, 128);
        {
            Painter p(echo);
            for (int k = 0; k < 4; ++k) {
                const float a = static_cast<float>(k) * Pi / 2 + Pi / 4;
                line(p, 64, 64, 64 + 58 * std::cos(a), 64 + 58 * std::sin(a), 3, Rgba{255, 240, 170, 160});
            }
            p.Diamond(64, 64, 14, 58, Rgba{255, 250, 210}, Rgba{250, 210, 90});
            p.Diamond(64, 64, 58, 14, Rgba{255, 250, 210}, Rgba{250, 210, 90});
            p.Disc(64, 64, 16, White);
        }
        Sprite(echo);
        Texture dragon("Effect/LightEchoDragon", 128, 128);
        {
            Painter p(dragon);
            const Rgba gold{250, 215, 100}, pale{255, 245, 200};
            // Wings, then a coiled body, then the head with its eyes.
            p.Diamond(34, 52, 30, 18, pale, gold);
            p.Diamond(94, 52, 30, 18, pale, gold);
            for (int k = 0; k < 9; ++k) {
                const float s = static_cast<float>(k) / 8;
                p.Disc(64 + 22 * std::sin(s * 2 * Pi), 44 + 70 * s, 12 - 7 * s, gold);
            }
            p.Diamond(64, 30, 16, 20, pale, gold);
            for (const float x : {58.0f, 70.0f}) p.Disc(x, 28, 3, Rgba{200, 60, 30});
            p.Diamond(54, 12, 3, 8, pale, gold);
            p.Diamond(74, 12, 3, 8, pale, gold);
        }
        Sprite(dragon);
        // The resuscitation sign: a green cross in a beating glow.
        constexpr int SignFrames = 13;
        Sheet("Frames/Resuscitation", Numbered(SignFrames), 96, SignFrames, [alphaOf](Texture& t, size_t i) {
            const float f = static_cast<float>(i) / (SignFrames - 1);
            const float beat = 0.5f + 0.5f * std::sin(f * 4 * Pi);
            Painter p(t);
            p.Disc(48, 48, 30 + 12 * beat, Rgba{120, 255, 150, alphaOf(0.25f + 0.3f * beat)});
            p.RoundRect(40, 18, 16, 60, 4, Rgba{90, 230, 120});
            p.RoundRect(18, 40, 60, 16, 4, Rgba{90, 230, 120});
            p.RoundRect(44, 22, 8, 52, 3, Rgba{200, 255, 210});
        });
        // The dash's speed lines, and its armour.
        constexpr int DashFrames = 17;
        Sheet("Frames/Sprint", Numbered(DashFrames), 128, DashFrames, [alphaOf](Texture& t, size_t i) {
            const float f = static_cast<float>(i) / (DashFrames - 1);
            Painter p(t);
            for (int k = 0; k < 7; ++k) {
                const int y = 10 + 17 * k;
                const int x = static_cast<int>(std::fmod(static_cast<float>(k * 37) + f * 400, 160.0f)) - 40;
                p.Rect(x, y, 40 + 8 * (k % 3), 3, Rgba{160, 220, 255, alphaOf(0.8f)});
            }
        });
        Texture armour("Effect/SprintArmour", 128, 128);
        {
            Painter p(armour);
            p.RoundRect(24, 14, 80, 70, 18, Rgba{120, 150, 190});
            p.Diamond(64, 86, 40, 34, Rgba{120, 150, 190}, Rgba{80, 100, 140});
            p.RoundRect(34, 24, 60, 56, 14, Rgba{200, 220, 245});
            p.Diamond(64, 56, 14, 22, Rgba{255, 255, 255}, Rgba{150, 190, 240});
        }
        Sprite(armour);
    }
    // The battle's result, pause and tutorial views' pictures.
    void ResultPictures() {
        constexpr int Side = 96;
        Texture slot("Result/StarSlot", Side, Side);
        {
            Painter p(slot);
            StarShape(p, Side, 46, 20, Rgba{20, 20, 30, 200});
            StarShape(p, Side, 40, 17, Rgba{70, 72, 90, 255});
        }
        Sprite(slot);
        Texture star("Result/Star", Side, Side);
        {
            Painter p(star);
            StarShape(p, Side, 46, 20, Rgba{150, 90, 20});
            StarShape(p, Side, 40, 17, Rgba{255, 205, 60});
            StarShape(p, Side, 22, 9, Rgba{255, 240, 160});
        }
        Sprite(star);
    }
    // A five-pointed star, point up, centred in a square texture of `side` pixels.
    static void StarShape(Painter& p, int side, float outer, float inner, Rgba c) {
        float xs[10], ys[10];
        const float centre = static_cast<float>(side) / 2;
        for (int k = 0; k < 10; ++k) {
            const float a = -3.14159265f / 2 + static_cast<float>(k) * 3.14159265f / 5;
            const float r = k % 2 ? inner : outer;
            xs[k] = centre + r * std::cos(a);
            ys[k] = centre + 3 + r * std::sin(a);
        }
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                bool inside = false;
                for (int i = 0, j = 9; i < 10; j = i++)
                    if ((ys[i] > py) != (ys[j] > py) && px < (xs[j] - xs[i]) * (py - ys[i]) / (ys[j] - ys[i]) + xs[i])
                        inside = !inside;
                if (inside) p.Rect(x, y, 1, 1, c);
            }
    }
    // The spell pop-up's, the arena win's and the hidden-shop notice's pictures: the two hidden
    // shops' buildings (an airship, a void crystal) and the arena share picture's background.
    void SideViewPictures() {
        Texture ship("HiddenStore/Airship", 220, 150);
        {
            Painter p(ship);
            p.RoundRect(40, 10, 140, 70, 34, Rgba{200, 90, 70});
            for (int x = 64; x < 170; x += 26) p.Rect(x, 14, 4, 62, Rgba{160, 60, 50});
            p.Rect(70, 80, 6, 22, Rgba{90, 60, 40});
            p.Rect(144, 80, 6, 22, Rgba{90, 60, 40});
            p.RoundRect(56, 100, 108, 36, 12, Rgba{140, 95, 55});
            p.Rect(56, 100, 108, 8, Rgba{180, 130, 80});
            for (int x = 72; x < 160; x += 28) p.Disc(static_cast<float>(x), 120, 7, Rgba{250, 230, 140});
            p.Diamond(196, 46, 16, 26, Rgba{220, 220, 230}, Rgba{150, 150, 160});
        }
        Sprite(ship);
        Texture crystal("HiddenStore/VoidCrystal", 160, 170);
        {
            Painter p(crystal);
            p.Disc(80, 80, 70, Rgba{120, 60, 200, 90});
            p.Diamond(80, 78, 44, 70, Rgba{210, 170, 255}, Rgba{90, 40, 170});
            p.Diamond(80, 70, 18, 30, Rgba{245, 235, 255}, Rgba{170, 130, 240});
            p.RoundRect(36, 146, 88, 20, 8, Rgba{80, 70, 90});
        }
        Sprite(crystal);
        // 2:3, the share picture's shape: a crest in the upper part, a dark band along the bottom.
        Texture share("Arena/ShareBackground", 160, 240);
        {
            Painter p(share);
            p.VerticalFade(0, 0, 160, 240, Rgba{40, 30, 90}, Rgba{150, 70, 60});
            p.Disc(80, 75, 36, Rgba{250, 200, 80, 70});
            p.Ring(80, 75, 36, 2, Rgba{250, 220, 120, 160});
            p.Diamond(80, 75, 20, 27, Rgba{255, 230, 140}, Rgba{210, 150, 50});
            p.Rect(0, 195, 160, 45, Rgba{20, 18, 40, 200});
        }
        Sprite(share);
    }
    // The battle tutorial pages' pictures.
    void TutorialPictures() {}
    static std::vector<std::string> Numbered(int n) {
        std::vector<std::string> out;
        for (int i = 1; i <= n; ++i) out.push_back(std::to_string(i));
        return out;
    }

    // The language pack's own format, one entry a line: "key"="text"; (a line break in a text is
    // written as the four characters \r\n).
    void Language() {
        static constexpr std::pair<const char*, const char*> texts[] = {
            {"Common.ConfirmLabel", "确定"},
            {"Common.CancelLabel", "取消"},
            {"Common.YesLabel", "是"},
            {"Common.NoLabel", "否"},
            {"Common.RetryLabel", "重试"},
            {"Common.Connecting.Label", "正在连接，请稍候..."},
            {"Common.Energy.NextEnergySpan", "距离下一个体力恢复\\r\\n{0}:{1}"},
        };
        std::string text;
        for (const auto& [key, value] : texts) text += std::string("\"") + key + "\"=\"" + value + "\";\n";
        if (Claim("zh-Hans")) w_.AddText("zh-Hans", text);
    }

    void Sounds() {
        // The sound system's effects ("Audio/" + name): short tones rising in pitch.
        static constexpr const char* effects[] = {
            "SD_BUTTON",       "SD_EXCHANGE",      "SD_LOADING",     "SD_DESTROY",  "SD_GEM_BULLET",
            "SD_MATCH",        "SD_CHAIN",         "SD_CHAIN_BREAK", "SD_RUNE",     "SD_SCORE",
            "SD_SPELL_LAUNCH", "SD_ATTACK_FOCUS",  "SD_GEM_TIP",     "SD_LEVEL_UP", "SD_OPEN_TREASURE",
            "SD_ITEM_APPEAR",  "SD_TEASURE_SHAKE", "SD_NEW_HERO",    "SD_COUNTDOWN"};
        float pitch = 330;
        for (const char* e : effects) {
            Wav(std::string("Audio/") + e, Platform::AudioClip::SineWav(pitch, 0.15f));
            pitch *= 1.06f;
        }
        // Music, and the win and loss tunes, which the result views play as sounds.
        static constexpr std::pair<const char*, float> music[] = {
            {"BGM_LAUNCH", 175}, {"BGM_BATTLE", 196}, {"BGM_PVP", 220}, {"BGM_WIN", 262}, {"BGM_LOST", 147}};
        for (const auto& [name, frequency] : music)
            Wav(std::string("Audio/") + name, Platform::AudioClip::SineWav(frequency, 2.0f, 11025, 0.2f));
        // The battle effects load their clips by the bare name, without the folder: the rune, the
        // launch and the aim, the board's back light, the effect classes' own sounds and "SD_" with
        // the name of every spell of the tables. The pitch follows the name, so adding a spell
        // leaves the others' tones alone.
        std::set<std::string> bare = {"SD_RUNE",           "SD_SPELL_LAUNCH", "SD_ATTACK_FOCUS", "SD_Petrify1",
                                      "SD_BloodSacrifice", "SD_ChainFrost",   "SD_Flashburst",   "SD_LightEcho",
                                      "SD_LivingArmor",    "SD_PietyWard2",   "SD_Requiem",      "SD_SilentArea",
                                      "SD_SirenSong1",     "SD_Snipe",        "SD_Starfall1",    "SD_TacticalNuke",
                                      "SD_WarCry2"};
        for (const std::string& spell : names_.spellNames) bare.insert("SD_" + spell);
        for (const std::string& name : bare)
            Wav(name, Platform::AudioClip::SineWav(
                          262.0f * std::pow(2.0f, static_cast<float>(NameSeed(name) % 24) / 12), 0.15f, 11025));
    }

    const ArtGen::GameNames& names_;
    BundleWriter w_;
    std::set<std::string> taken_;
};

BundleWriter BuiltinResources() {
    BundleWriter w;
    Texture button("Resource/Button", 160, 56);
    {
        Painter p(button);
        p.RoundRect(0, 0, 160, 56, 14, Rgba{40, 110, 200});
        p.RoundRect(4, 4, 152, 24, 10, Rgba{255, 255, 255, 50});
        p.RoundFrame(0, 0, 160, 56, 14, 3, Rgba{20, 60, 130});
    }
    w.AddSprite(button.Name(), Png(button));
    Texture panel("Resource/Panel", 256, 192);
    {
        Painter p(panel);
        p.RoundRect(0, 0, 256, 192, 20, Rgba{36, 40, 56});
        p.RoundFrame(0, 0, 256, 192, 20, 4, Rgba{200, 170, 90});
        p.Rect(20, 40, 216, 2, Rgba{200, 170, 90, 140});
    }
    w.AddSprite(panel.Name(), Png(panel));
    std::vector<std::string> digits;
    for (int d = 0; d < 10; ++d) digits.push_back(std::to_string(d));
    AddSheet(w, "Number", digits, 32, 10, [&](Texture& t, size_t i) {
        Painter(t).Digits(digits[i], 16, 16, 5, Rgba{255, 230, 120});
    });
    return w;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: artgen <read-only folder> <design tables>\n");
        return 2;
    }
    ArtGen::GameNames names;
    try {
        names = ArtGen::GameNames::Load(argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    if (names.cards.empty() && names.items.empty() && names.spellIcons.empty())
        std::fprintf(stderr, "artgen: warning: %s has no rows of heroes, items or skills; only the fixed art is drawn\n",
                     argv[2]);
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "artgen: cannot create %s: %s\n", argv[1], ec.message().c_str());
        return 1;
    }
    const std::pair<const char*, BundleWriter> bundles[] = {
        {Platform::BundleLoader::BuiltinFile, Builtin(names).Build()},
        {Platform::BundleLoader::ResourcesFile, BuiltinResources()}};
    for (const auto& [file, writer] : bundles) {
        if (!writer.Write((dir / file).string())) {
            std::fprintf(stderr, "artgen: cannot write %s\n", (dir / file).string().c_str());
            return 1;
        }
    }
    return 0;
}
