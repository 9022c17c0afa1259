// The loader on real folders: the shipped bundles of the read-only folder, the data folder's
// bundles in scan order, damaged files and symbolic links.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

#include "platform/engine/EngineLog.h"
#include "platform/media/AudioClip.h"
#include "platform/media/BundleLoader.h"
#include "platform/media/PictureCodec.h"
#include "platform/media/Resources.h"

namespace Platform {
namespace {
namespace fs = std::filesystem;

// A bundle with one picture `name` of the given width (so tests can tell bundles apart).
void WriteBundle(const fs::path& path, const std::string& name, int width) {
    // Only the width differs between bundles; the height stays 4, so a sprite's rect width later
    // tells which bundle it came from.
    Texture t("t", width, 4);
    BundleWriter w;
    w.AddSprite(name, PictureCodec::EncodePng(t));
    // A fatal assertion returns from the enclosing function only, so it needs a void helper, and a
    // failed write ends this helper rather than the calling test.
    ASSERT_TRUE(w.Write(path.string()));
}

// Gives each test its own folder tree, loader and registry, and collects what is logged as a
// warning so that tests can count it.
struct Folders : ::testing::Test {
    // Process id and test name together keep tests that run in parallel out of each other's
    // folders.
    fs::path root = fs::temp_directory_path() / ("glim-loader-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path ro = root / "readonly", data = root / "data";
    BundleLoader loader;
    Resources resources;
    std::vector<std::string> warnings;
    // Declared after warnings, so it is destroyed before the vector its handler appends to.
    EngineLog::MessageEvent::Scoped sub{EngineLog::MessageReceived(),
                                        [this](LogType t, const std::string& text, const std::string&) {
                                            if (t == LogType::Warning) warnings.push_back(text);
                                        }};

    Folders() {
        EngineLog::SetEcho(false);
        // A run that crashed may have left a folder under the same process id; its bundles would
        // upset the counts.
        fs::remove_all(root);
        fs::create_directories(ro);
        fs::create_directories(data / "sub");
    }
    ~Folders() override { fs::remove_all(root); }

    // Lists the widths in the order the loader returns the sprites, so one comparison checks both
    // which bundles were found and their order.
    std::vector<int> Widths(const std::string& name) {
        std::vector<int> out;
        for (const auto& s : loader.LoadFromAll<Sprite>(name)) out.push_back(static_cast<int>(s->GetRect().width));
        return out;
    }
};

TEST_F(Folders, ShippedBundleFirstThenTheDataFolderInScanOrder) {
    WriteBundle(ro / "builtin.zrp", "Cell1", 1);
    {
        Texture t("t", 20, 10);
        BundleWriter w;
        w.AddSprite("Resource/Button", PictureCodec::EncodePng(t));
        // One picture cut into two 10 x 10 halves, which the registry later gives back as two
        // sprites under "Number".
        w.AddSheet("Number", {{"0", {0, 0, 10, 10}}, {"1", {10, 0, 10, 10}}}, PictureCodec::EncodePng(t));
        w.AddWav("Audio/SD_BUTTON", AudioClip::SineWav(440, 0.25f));
        ASSERT_TRUE(w.Write((ro / "resources.zrp").string()));
    }
    // Written before a.zrp, so the expected 2 before 3 cannot come from the order of creation.
    WriteBundle(data / "b.zrp", "Cell1", 3);
    WriteBundle(data / "a.zrp", "Cell1", 2);
    WriteBundle(data / "sub" / "c.zrp", "Cell1", 5);
    WriteBundle(data / "zz.zrp", "Other", 9);
    WriteBundle(data / "skip.png", "Cell1", 6);  // not a bundle's name
    std::ofstream(data / "damaged.zrp") << "ZRPB but nothing after";
    // Links are never followed, neither to a bundle nor to a folder of bundles.
    WriteBundle(root / "outside.zrp", "Cell1", 7);
    fs::create_directories(root / "elsewhere");
    WriteBundle(root / "elsewhere" / "d.zrp", "Cell1", 8);
    fs::create_symlink(root / "outside.zrp", data / "link.zrp");
    fs::create_directory_symlink(root / "elsewhere", data / "linked");

    loader.LoadAll(ro.string(), data.string(), resources);
    ASSERT_TRUE(loader.Builtin());
    // The five are builtin, a, b, zz and sub/c. The resources file is not listed here, though its
    // contents reach the registry.
    ASSERT_EQ(loader.Bundles().size(), 5u);
    EXPECT_EQ(loader.Bundles().front().get(), loader.Builtin());
    EXPECT_EQ(Widths("Cell1"), (std::vector<int>{1, 2, 3, 5}));
    // The first bundle with the name decides.
    EXPECT_EQ(loader.Load<Sprite>("Cell1")->GetRect().width, 1);
    EXPECT_EQ(loader.Load<Sprite>("Other")->GetRect().width, 9);
    // The name exists, but as a sprite: asking for another type gives null rather than a wrong
    // cast.
    EXPECT_FALSE(loader.Load<AudioClip>("Cell1"));
    EXPECT_FALSE(loader.Load<Sprite>("Missing"));

    // Only the damaged file warns; the links and the file with another extension are passed over
    // silently.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("damaged.zrp"), std::string::npos);

    // The built-in resources went into the registry under their entry names.
    ASSERT_TRUE(resources.Load<Sprite>("Resource/Button"));
    EXPECT_EQ(resources.LoadAll<Sprite>("Resource").size(), 1u);
    EXPECT_EQ(resources.LoadAll<Sprite>("Number").size(), 2u);
    EXPECT_NEAR(resources.Load<AudioClip>("Audio/SD_BUTTON")->Length(), 0.25f, 0.01f);

    // Opened once: bundles added later are not seen until everything is unloaded.
    WriteBundle(data / "late.zrp", "Cell1", 4);
    loader.LoadAll(ro.string(), data.string(), resources);
    EXPECT_EQ(loader.Bundles().size(), 5u);
    loader.UnloadAll();
    EXPECT_TRUE(loader.Bundles().empty());
    loader.LoadAll(ro.string(), data.string(), resources);
    // The late bundle (4) comes before sub/c.zrp (5): the data folder's own files precede those of
    // its subfolder.
    EXPECT_EQ(Widths("Cell1"), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(Folders, MissingDamagedOrLinkedShippedBundlesAreSkipped) {
    WriteBundle(data / "a.zrp", "Cell1", 2);
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"missing", [](const fs::path&) {}},
        {"damaged", [](const fs::path& p) { std::ofstream(p) << "not a bundle"; }},
        {"truncated",
         [](const fs::path& p) {
             WriteBundle(p, "Cell1", 1);
             // Cutting a single byte leaves the start of the file as a valid bundle has it, so the
             // loader must notice the short end.
             fs::resize_file(p, fs::file_size(p) - 1);
         }},
        {"a link",
         [this](const fs::path& p) {
             // The target is a sound bundle, so being a link is the only reason left to refuse it.
             WriteBundle(root / "real.zrp", "Cell1", 1);
             fs::create_symlink(root / "real.zrp", p);
         }},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears whatever the previous case left, a folder included; for a link it removes the
        // link and not its target.
        fs::remove_all(ro / "builtin.zrp");
        c.make(ro / "builtin.zrp");
        warnings.clear();
        // Without this, LoadAll would keep the bundles of the previous case and never look at the
        // new file.
        loader.UnloadAll();
        loader.LoadAll(ro.string(), data.string(), resources);
        EXPECT_FALSE(loader.Builtin());
        // A bad shipped bundle does not stop the data folder from loading.
        EXPECT_EQ(Widths("Cell1"), (std::vector<int>{2}));
        // One line for the shipped bundle, one for the missing resources file.
        EXPECT_EQ(warnings.size(), 2u);
    }
}

TEST_F(Folders, NoFoldersAtAll) {
    loader.LoadAll((root / "none").string(), (root / "nodata").string(), resources);
    // Loaded means that LoadAll has run, not that it found anything.
    EXPECT_TRUE(loader.IsLoaded());
    EXPECT_TRUE(loader.Bundles().empty());
    EXPECT_FALSE(loader.Load<Sprite>("Cell1"));
}

}  // namespace
}  // namespace Platform
