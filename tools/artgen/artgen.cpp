// Writes the read-only folder's generated art: "builtin.zrp" (the game's pictures, sheets,
// language text and sounds by the names the client loads) and "resources.zrp" (the built-in
// resources). Everything is drawn by code, so the same program always writes the same bytes.
//
//   artgen <read-only folder>
#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/media/AudioClip.h"
#include "platform/media/BundleFile.h"
#include "platform/media/BundleLoader.h"
#include "platform/media/PictureCodec.h"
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

// Square tiles of `side` pixels on a grid of `columns`, named by `names`.
void AddSheet(BundleWriter& w, const std::string& name, const std::vector<std::string>& names, int side, int columns,
              const std::function<void(Texture&, size_t)>& draw) {
    const int rows = static_cast<int>((names.size() + static_cast<size_t>(columns) - 1) / static_cast<size_t>(columns));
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

void AddFrame(BundleWriter& w, const std::string& name, int width, int height, int border, Rgba c) {
    Texture t(name, width, height);
    Painter(t).RoundFrame(0, 0, width, height, border * 2, border, c);
    w.AddSprite(name, Png(t));
}

BundleWriter Builtin() {
    BundleWriter w;
    for (int e = 1; e <= 5; ++e) {
        Texture t("Cell" + std::to_string(e), 80, 80);
        Gem(t, ElementColours[static_cast<size_t>(e - 1)]);
        w.AddSprite(t.Name(), Png(t));
    }
    // Full-body characters, wide enough for the small cut (x 41, width 201, height 275).
    for (int id = 1; id <= 12; ++id) {
        const std::string name = Padded(id, 4);
        Texture t(name, 284, 300);
        Painter p(t);
        p.RoundRect(41, 10, 201, 280, 24, Hue(id).Scaled(0.5f));
        p.Disc(142, 90, 60, Hue(id));
        p.RoundRect(82, 160, 120, 120, 30, Hue(id));
        p.Digits(name, 142, 90, 6, White);
        w.AddSprite(name, Png(t));
    }
    for (int q = 0; q < 12; ++q) {
        const Rgba c = QualityColours[static_cast<size_t>(q)];
        const std::string n = std::to_string(q);
        AddFrame(w, "Border" + n, 96, 96, 6, c);
        AddFrame(w, "SmallBorder" + n, 64, 64, 4, c);
        AddFrame(w, "CardBorder" + n, 180, 240, 8, c);
        Texture back("Card" + n, 180, 240);
        Painter p(back);
        p.RoundRect(0, 0, 180, 240, 16, c.Scaled(0.45f));
        p.RoundFrame(12, 12, 156, 216, 10, 3, c);
        w.AddSprite(back.Name(), Png(back));
    }
    for (int r = 1; r <= 5; ++r) {
        Texture adorn("Adorn" + std::to_string(r), 64, 32);
        Painter(adorn).Digits(std::to_string(r), 32, 16, 4, QualityColours[static_cast<size_t>(r + 2)]);
        w.AddSprite(adorn.Name(), Png(adorn));
        Texture career("Career" + std::to_string(r), 48, 48);
        Token(career, r, std::to_string(r), Hue(r));
        w.AddSprite(career.Name(), Png(career));
    }
    // The three sheets the loader caches whole at start-up.
    std::vector<std::string> heads, items, skills;
    for (int id = 1; id <= 12; ++id) heads.push_back(Padded(id, 5));
    for (int id = 10001; id <= 10012; ++id) items.push_back(std::to_string(id));
    for (int id = 1; id <= 12; ++id) skills.push_back(std::to_string(id));
    AddSheet(w, "_Items", items, 64, 4, [&](Texture& t, size_t i) {
        Painter p(t);
        p.RoundRect(4, 4, 56, 56, 10, Hue(static_cast<int>(i)).Scaled(0.7f));
        p.Digits(items[i].substr(3), 32, 32, 4, White);
    });
    AddSheet(w, "_Heads", heads, 64, 4, [&](Texture& t, size_t i) {
        Token(t, static_cast<int>(i + 1), heads[i].substr(3), Hue(static_cast<int>(i)));
    });
    AddSheet(w, "_Skills", skills, 48, 4, [&](Texture& t, size_t i) {
        Painter p(t);
        p.Diamond(24, 24, 22, 22, Hue(static_cast<int>(i)).Scaled(1.2f), Hue(static_cast<int>(i)).Scaled(0.5f));
        p.Digits(skills[i], 24, 24, 3, White);
    });
    w.AddText("zh-Hans", "Common.Ok=确定\nCommon.Cancel=取消\nCommon.Loading=加载中\n");
    // Sounds under the names the client plays ("Audio/" + name): short effects, longer music.
    const char* effects[] = {"SD_BUTTON",        "SD_EXCHANGE", "SD_LOADING",       "SD_DESTROY",
                             "SD_GEM_BULLET",    "SD_MATCH",    "SD_CHAIN",         "SD_CHAIN_BREAK",
                             "SD_RUNE",          "SD_SCORE",    "SD_SPELL_LAUNCH",  "SD_ATTACK_FOCUS",
                             "SD_GEM_TIP",       "SD_LEVEL_UP", "SD_OPEN_TREASURE", "SD_ITEM_APPEAR",
                             "SD_TEASURE_SHAKE", "SD_NEW_HERO", "SD_COUNTDOWN",     "SD_Petrify1"};
    float pitch = 330;
    for (const char* e : effects) {
        w.AddWav(std::string("Audio/") + e, Platform::AudioClip::SineWav(pitch, 0.15f));
        pitch *= 1.06f;
    }
    const std::pair<const char*, float> music[] = {
        {"BGM_BATTLE", 196}, {"BGM_PVP", 220}, {"BGM_WIN", 262}, {"BGM_LOST", 147}};
    for (const auto& [name, frequency] : music)
        w.AddWav(std::string("Audio/") + name, Platform::AudioClip::SineWav(frequency, 2.0f, 11025, 0.2f));
    return w;
}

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
        p.RoundRect(0, 0, 256, 192, 20, Rgba{36, 40, 56, 235});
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
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen <read-only folder>\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "artgen: cannot create %s: %s\n", argv[1], ec.message().c_str());
        return 1;
    }
    const std::pair<const char*, BundleWriter> bundles[] = {
        {Platform::BundleLoader::BuiltinFile, Builtin()}, {Platform::BundleLoader::ResourcesFile, BuiltinResources()}};
    for (const auto& [file, writer] : bundles) {
        if (!writer.Write((dir / file).string())) {
            std::fprintf(stderr, "artgen: cannot write %s\n", (dir / file).string().c_str());
            return 1;
        }
    }
    return 0;
}
