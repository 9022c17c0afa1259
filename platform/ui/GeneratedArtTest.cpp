// The art that the build generates, loaded through the loader as the client finds it, and the
// example template built from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "platform/engine/EngineLog.h"
#include "platform/media/AudioClip.h"
#include "platform/media/BundleLoader.h"
#include "platform/media/PictureCodec.h"
#include "platform/media/Resources.h"
#include "platform/media/SpriteSheet.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelTemplate.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/testing/ScreenTest.h"

namespace Platform {
namespace {

// GoogleTest builds a new fixture for each test, so every test loads the bundles afresh and
// nothing one test registers in resources reaches another.
struct GeneratedArt : ::testing::Test {
    BundleLoader bundles;
    Resources resources;
    GeneratedArt() {
        EngineLog::SetEcho(false);
        // No data folder: only the shipped bundles.
        bundles.LoadAll(GLIM_ARTGEN_DIR, GLIM_ARTGEN_DIR "/no-data", resources);
    }
};

// Shifts of 16, 8 and 0 pick red, green and blue, and 24 picks alpha: 0xFF2060FF with a shift of 8
// gives 0x60, or 96.
uint8_t Channel(uint32_t argb, int shift) { return static_cast<uint8_t>((argb >> shift) & 0xFF); }

// Loads a sample of each kind of asset by its literal name, so renaming one in the generator fails
// here. The ASSERT lines guard values that later lines dereference or index; the EXPECT lines let
// the remaining names be checked after one fails.
TEST_F(GeneratedArt, EveryKindLoadsByTheNamesTheClientUses) {
    ASSERT_TRUE(bundles.Builtin());
    ASSERT_EQ(bundles.Bundles().size(), 1u);
    for (const char* name :
         {"Cell1", "Cell5", "0001", "Border4", "SmallBorder7", "CardBorder11", "Card3", "Adorn2", "Career1"})
        EXPECT_TRUE(bundles.Load<Sprite>(name)) << name;
    // Characters are wide enough for the small cut (x 41, width 201, height 275).
    auto character = bundles.Load<Texture>("0001");
    ASSERT_TRUE(character);
    // The cut reaches from x 41 across 201 pixels, so the picture needs at least 41 + 201 = 242
    // columns.
    EXPECT_GE(character->Width(), 242);
    EXPECT_GE(character->Height(), 275);
    for (const auto& [sheet, first] : {std::pair{"_Items", "10001"}, {"_Heads", "00001"}, {"_Skills", "5001"}}) {
        auto s = bundles.Load<SpriteSheet>(sheet);
        ASSERT_TRUE(s) << sheet;
        ASSERT_FALSE(s->Sprites().empty());
        // Pins the order as well as the content: this name must be the first sprite of its sheet.
        EXPECT_EQ(s->Sprites().front()->Name(), first);
    }
    for (const char* sound : {"Audio/SD_BUTTON", "Audio/SD_DESTROY", "Audio/BGM_BATTLE", "Audio/BGM_WIN"})
        EXPECT_TRUE(bundles.Load<AudioClip>(sound)) << sound;

    // The built-in resources: the panel, the button and the digit sheet.
    EXPECT_TRUE(resources.Load<Sprite>("Resource/Button"));
    EXPECT_TRUE(resources.Load<Sprite>("Resource/Panel"));
    auto digits = resources.LoadAll<Sprite>("Number");
    ASSERT_EQ(digits.size(), 10u);
    // Each digit must sit at its own index, so code that picks a sprite by number gets the right
    // one.
    for (size_t d = 0; d < digits.size(); ++d) EXPECT_EQ(digits[d]->Name(), std::to_string(d));
}

// Also false when the sheet itself does not load. A row that expects a sprite to be absent
// therefore proves something only beside rows that find others in the same sheet, as the _Items
// rows do.
bool SheetHas(BundleLoader& bundles, const std::string& sheet, const std::string& name) {
    auto s = bundles.Load<SpriteSheet>(sheet);
    if (!s) return false;
    for (const auto& sprite : s->Sprites())
        if (sprite->Name() == name) return true;
    return false;
}

// The ids come from testdata/design/GameDictionary.json, named as the client turns them into
// pictures and sounds.
TEST_F(GeneratedArt, TheTablesIdsHaveTheirPicturesAndSounds) {
    // One row per id: where to look, whether it must be there, and the reason, which is printed
    // when the row fails. Rows that expect false matter too: they record ids whose picture is
    // taken from elsewhere.
    struct Case {
        const char* sheet;  // empty: a picture of its own
        const char* name;
        bool present;
        const char* why;
    };
    const Case cases[] = {
        {"_Heads", "00002", true, "hero 2"},
        {"_Heads", "00900", true, "the story speaker's resource row"},
        {"_Heads", "70002", true, "a player avatar"},
        {"_Items", "10006", true, "equipment"},
        {"_Items", "18002", true, "coins, named only by the rewards"},
        {"_Items", "13001", false, "a soul stone shows the hero's head"},
        {"_Items", "14001", false, "a piece shows its item's picture, 10001"},
        {"_Skills", "5003", true, "a skill"},
        {"_Skills", "80002", true, "a town feature, shown with a spell icon"},
        {"", "0003", true, "hero 3's figure"},
        {"", "0900", true, "the story speaker's figure"},
        {"", "3", true, "buff Poison's picture number"},
        {"", "7", true, "skill 5003's Buff_Icon value"},
        {"", "1", true, "level 20001's scene"},
        {"", "2", true, "level 30001's scene"},
        {"", "40001", true, "the default battle scene"},
        {"", "40016", true, "the arena's scene"},
        {"", "40024", true, "the expedition's scene"},
    };
    for (const Case& c : cases) {
        // Rows that name a sheet search it by sprite name; the others load a sprite of that name
        // directly.
        const bool found = *c.sheet ? SheetHas(bundles, c.sheet, c.name) : bundles.Load<Sprite>(c.name) != nullptr;
        EXPECT_EQ(found, c.present) << c.sheet << " " << c.name << ": " << c.why;
    }

    // The effects load their clips by the bare name; the sound system adds "Audio/".
    for (const char* sound : {"SD_Heal", "SD_Hit", "SD_Frenzy", "SD_Petrify1", "SD_ChainFrost", "SD_RUNE",
                              "SD_SPELL_LAUNCH", "Audio/SD_RUNE", "Audio/BGM_PVP", "Audio/BGM_LOST"}) {
        auto clip = bundles.Load<AudioClip>(sound);
        ASSERT_TRUE(clip) << sound;
        EXPECT_GT(clip->Length(), 0.0f) << sound;
        // Every clip in the list, music included, must have some length and last no more than two
        // seconds.
        EXPECT_LE(clip->Length(), 2.0f) << sound;
    }
    // The same clip loads by its bare name in the list above, so this shows that the loader does
    // not strip the prefix to find it.
    EXPECT_FALSE(bundles.Load<AudioClip>("Audio/SD_Petrify1"));
}

TEST_F(GeneratedArt, FrameSequencesAreNumberedInPlayingOrder) {
    for (const char* name : {"Frames/Flame", "Frames/Hit1", "Frames/Hit5"}) {
        auto sheet = bundles.Load<SpriteSheet>(name);
        ASSERT_TRUE(sheet) << name;
        ASSERT_GE(sheet->Sprites().size(), 2u) << name;
        // Names count from 1 while indexes count from 0: the sprite at index 0 is named "1".
        // Comparing every position also catches sorting by text, which would put "10" before "2"
        // in a longer sequence.
        for (size_t i = 0; i < sheet->Sprites().size(); ++i)
            EXPECT_EQ(sheet->Sprites()[i]->Name(), std::to_string(i + 1)) << name;
    }
}

// Every line of the shipped language text is an entry of the pack's format, "key"="text";, and
// a line break is written as \r\n. The key runs to the last quote-equals-quote, as the pack's
// greedy expression takes it.
TEST_F(GeneratedArt, LanguageTextIsInThePacksFormat) {
    auto language = bundles.Load<TextAsset>("zh-Hans");
    ASSERT_TRUE(language);
    std::map<std::string, std::string> texts;
    std::istringstream lines(language->Text());
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        // Searching from the end gives the longest key: the line "a"="b"="c"; has the key a"="b
        // and the text c.
        const size_t equals = line.rfind("\"=\"");
        // The conditions also rule out an empty key or text, and must hold before the substr calls
        // below. For "k"="v"; the size is 8 and the separator is at 2, so the key is the one
        // character at 1 and the text the one at 5.
        ASSERT_TRUE(line.size() > 6 && line.front() == '"' && line.ends_with("\";") && equals != std::string::npos &&
                    equals > 1 && equals + 3 < line.size() - 2)
            << line;
        texts[line.substr(1, equals - 1)] = line.substr(equals + 3, line.size() - 2 - (equals + 3));
    }
    EXPECT_EQ(texts["Common.ConfirmLabel"], "确定");
    EXPECT_EQ(texts["Common.CancelLabel"], "取消");
    // The doubled backslashes stand for the characters \r\n as written in the pack, not for a real
    // line break; the test reads the text without unescaping it.
    EXPECT_EQ(texts["Common.Energy.NextEnergySpan"], "距离下一个体力恢复\\r\\n{0}:{1}");
}

TEST_F(GeneratedArt, GemsDrawInTheirElementColours) {
    ScreenTest t{200, 40};
    Engine& e = t.GetEngine();
    Node& canvas = e.CreateNode("Canvas");
    // The reference equals the screen, so the scale factor is 1 and one canvas unit is one pixel.
    // The positions below can then be read back as pixel columns.
    canvas.AddComponent<Canvas>().referenceResolution = {200, 40};
    for (int i = 1; i <= 5; ++i) {
        Node& gem = e.CreateNode("Cell" + std::to_string(i), &canvas);
        // Anchored to the middle of the left edge, the gems have their centres at x = 20, 60, 100,
        // 140 and 180. Each is 36 wide in a step of 40, so neighbours stay 4 pixels apart.
        RectTransform::Of(gem).Set({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {36, 36}, {static_cast<float>(i * 40 - 20), 0});
        gem.AddComponent<Image>().sprite(bundles.Load<Sprite>("Cell" + std::to_string(i)));
    }
    const std::string shot = t.Screenshot("generated_gems.png");
    ASSERT_FALSE(shot.empty());
    TexturePtr got = PictureCodec::DecodeFile(shot);
    ASSERT_TRUE(got);
    // Each gem's centre is nearest to its own element's colour among the five (light yellow, dark
    // purple, fire red, water blue, nature green).
    const int colours[5][3] = {{250, 214, 72}, {150, 80, 200}, {226, 60, 48}, {56, 130, 232}, {72, 186, 84}};
    for (int i = 0; i < 5; ++i) {
        // Here i counts from 0, so i * 40 + 20 gives the same five centres. Row 22 is just off the
        // middle row of the 40-pixel screen, well within each gem.
        const uint32_t p = got->PixelAt(i * 40 + 20, 22);
        const int rgb[3] = {Channel(p, 16), Channel(p, 8), Channel(p, 0)};
        // The start value exceeds any possible distance, which is at most 3 * 255 * 255 = 195075,
        // so the first colour always replaces it.
        int nearest = -1, best = 1 << 30;
        for (int c = 0; c < 5; ++c) {
            int d = 0;
            // Squared distance over the three channels. Only the ranking matters, so shading may
            // move a gem away from its listed colour as long as no other colour becomes nearer.
            for (int k = 0; k < 3; ++k) d += (rgb[k] - colours[c][k]) * (rgb[k] - colours[c][k]);
            if (d < best) best = d, nearest = c;
        }
        EXPECT_EQ(nearest, i) << "Cell" << i + 1;
    }
}

TEST_F(GeneratedArt, PanelTemplateInstantiatesDrawsAndClicks) {
    // The template has to be registered before LoadTemplate below can find it by its path.
    PanelTemplate::Register(resources, bundles);
    ScreenTest t{320, 240};
    Engine& e = t.GetEngine();
    Node& canvas = e.CreateNode("Canvas");
    canvas.AddComponent<Canvas>().referenceResolution = {320, 240};
    t.Ui().GetRenderer().clearColor = {0.12f, 0.14f, 0.2f, 1};
    Node* templ = resources.LoadTemplate(e, PanelTemplate::Path);
    ASSERT_TRUE(templ);
    EXPECT_EQ(resources.LoadTemplate(e, PanelTemplate::Path), templ);  // built once per engine
    Node& panel = e.Instantiate(*templ, &canvas);
    int clicks = 0;
    Node* ok = panel.Find("Ok");
    ASSERT_TRUE(ok);
    ASSERT_TRUE(ok->GetComponent<Button>());
    // The counter is captured by reference and shows that a tap reaches the button's listener
    // exactly once.
    ok->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    t.Step();

    for (int i = 1; i <= 5; ++i) {
        const std::string path = "Canvas/Panel/Gems/Cell" + std::to_string(i);
        EXPECT_TRUE(t.IsVisible(path)) << path;
        EXPECT_TRUE(t.Find(path)->GetComponent<Image>()->sprite()) << path;
    }
    EXPECT_TRUE(t.Tap("Canvas/Panel/Ok"));
    EXPECT_EQ(clicks, 1);
    const std::string shot = t.Screenshot("generated_panel.png");
    ASSERT_FALSE(shot.empty());
    TexturePtr got = PictureCodec::DecodeFile(shot);
    ASSERT_TRUE(got);
    // The button's blue below the panel's centre, the fire gem's red in the gem row.
    const uint32_t button = got->PixelAt(110, 175);
    // Compares channels within one pixel rather than with fixed values, so a change of shade
    // passes while a wrong or missing picture is likely to fail.
    EXPECT_GT(Channel(button, 0), Channel(button, 16));
    // Column 160 is the middle of the 320-pixel screen, where the third of the five gems lies.
    const uint32_t fire = got->PixelAt(160, 104);
    EXPECT_GT(Channel(fire, 16), Channel(fire, 0));
}

}  // namespace
}  // namespace Platform
