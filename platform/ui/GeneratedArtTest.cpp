// The art that the build generates, loaded through the loader as the client finds it, and the
// example template built from it.
#include <gtest/gtest.h>

#include <filesystem>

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

struct GeneratedArt : ::testing::Test {
    BundleLoader bundles;
    Resources resources;
    GeneratedArt() {
        EngineLog::SetEcho(false);
        // No data folder: only the shipped bundles.
        bundles.LoadAll(GLIM_ARTGEN_DIR, GLIM_ARTGEN_DIR "/no-data", resources);
    }
};

uint8_t Channel(uint32_t argb, int shift) { return static_cast<uint8_t>((argb >> shift) & 0xFF); }

TEST_F(GeneratedArt, EveryKindLoadsByTheNamesTheClientUses) {
    ASSERT_TRUE(bundles.Builtin());
    ASSERT_EQ(bundles.Bundles().size(), 1u);
    for (const char* name :
         {"Cell1", "Cell5", "0007", "Border4", "SmallBorder7", "CardBorder11", "Card3", "Adorn2", "Career1"})
        EXPECT_TRUE(bundles.Load<Sprite>(name)) << name;
    // Characters are wide enough for the small cut (x 41, width 201, height 275).
    auto character = bundles.Load<Texture>("0007");
    ASSERT_TRUE(character);
    EXPECT_GE(character->Width(), 242);
    EXPECT_GE(character->Height(), 275);
    for (const auto& [sheet, first] : {std::pair{"_Items", "10001"}, {"_Heads", "00001"}, {"_Skills", "1"}}) {
        auto s = bundles.Load<SpriteSheet>(sheet);
        ASSERT_TRUE(s) << sheet;
        ASSERT_FALSE(s->Sprites().empty());
        EXPECT_EQ(s->Sprites().front()->Name(), first);
    }
    for (const char* sound : {"Audio/SD_BUTTON", "Audio/SD_DESTROY", "Audio/SD_Petrify1", "Audio/BGM_BATTLE"})
        EXPECT_TRUE(bundles.Load<AudioClip>(sound)) << sound;
    auto language = bundles.Load<TextAsset>("zh-Hans");
    ASSERT_TRUE(language);
    EXPECT_NE(language->Text().find("确定"), std::string::npos);

    // The built-in resources: the panel, the button and the digit sheet.
    EXPECT_TRUE(resources.Load<Sprite>("Resource/Button"));
    EXPECT_TRUE(resources.Load<Sprite>("Resource/Panel"));
    auto digits = resources.LoadAll<Sprite>("Number");
    ASSERT_EQ(digits.size(), 10u);
    for (size_t d = 0; d < digits.size(); ++d) EXPECT_EQ(digits[d]->Name(), std::to_string(d));
}

TEST_F(GeneratedArt, GemsDrawInTheirElementColours) {
    ScreenTest t{200, 40};
    Engine& e = t.GetEngine();
    Node& canvas = e.CreateNode("Canvas");
    canvas.AddComponent<Canvas>().referenceResolution = {200, 40};
    for (int i = 1; i <= 5; ++i) {
        Node& gem = e.CreateNode("Cell" + std::to_string(i), &canvas);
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
        const uint32_t p = got->PixelAt(i * 40 + 20, 22);
        const int rgb[3] = {Channel(p, 16), Channel(p, 8), Channel(p, 0)};
        int nearest = -1, best = 1 << 30;
        for (int c = 0; c < 5; ++c) {
            int d = 0;
            for (int k = 0; k < 3; ++k) d += (rgb[k] - colours[c][k]) * (rgb[k] - colours[c][k]);
            if (d < best) best = d, nearest = c;
        }
        EXPECT_EQ(nearest, i) << "Cell" << i + 1;
    }
}

TEST_F(GeneratedArt, PanelTemplateInstantiatesDrawsAndClicks) {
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
    EXPECT_GT(Channel(button, 0), Channel(button, 16));
    const uint32_t fire = got->PixelAt(160, 104);
    EXPECT_GT(Channel(fire, 16), Channel(fire, 0));
}

}  // namespace
}  // namespace Platform
