// The program itself: what it writes for some design tables must be a bundle the client reads, the
// same bytes every time, or it must fail.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/media/BundleFile.h"
#include "platform/media/BundleLoader.h"
#include "platform/media/PictureCodec.h"
#include "platform/media/Texture.h"

namespace ArtGen {
namespace {

namespace fs = std::filesystem;

class ArtgenProgram : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // The exit code of artgen writing into `out` from the tables `tables`; its standard error into
    // `errors` when given.
    int Run(const fs::path& out, const fs::path& tables, std::string* errors = nullptr) {
        const fs::path log = dir / "stderr.txt";
        const std::string cmd = "timeout 300 '" GLIM_ARTGEN "' '" + out.string() + "' '" + tables.string() +
                                "' >/dev/null 2>'" + log.string() + "'";
        const int status = std::system(cmd.c_str());
        if (errors) *errors = Bytes(log);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path Tables(const std::string& text) {
        const fs::path p = dir / "tables.json";
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    static std::string Bytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    const fs::path dir = fs::temp_directory_path() / ("glim-artgen-" + std::to_string(::getpid()));
};

TEST_F(ArtgenProgram, TheSameTablesGiveTheSameReadableBytes) {
    const fs::path tables = GLIM_TESTDATA "/design/GameDictionary.json";
    ASSERT_EQ(Run(dir / "a", tables), 0);
    ASSERT_EQ(Run(dir / "b", tables), 0);
    for (const char* file : {Platform::BundleLoader::BuiltinFile, Platform::BundleLoader::ResourcesFile}) {
        SCOPED_TRACE(file);
        std::string error;
        EXPECT_TRUE(Platform::BundleFile::Open((dir / "a" / file).string(), &error)) << error;
        EXPECT_EQ(Bytes(dir / "a" / file), Bytes(dir / "b" / file));
    }
}

// The guide's ring and hand go over the control they point at: light where drawn, and see-through
// inside the ring and around both, or the control under them is hidden.
TEST_F(ArtgenProgram, TheGuidesRingAndHandLeaveTheControlUnderThemSeen) {
    ASSERT_EQ(Run(dir / "guide", GLIM_TESTDATA "/design/GameDictionary.json"), 0);
    std::string error;
    const auto bundle = Platform::BundleFile::Open((dir / "guide" / Platform::BundleLoader::BuiltinFile).string(), &error);
    ASSERT_TRUE(bundle) << error;
    struct Point {
        int x, y;
    };
    struct Case {
        const char* name;
        int side;
        std::vector<Point> drawn, clear;
    };
    const Case cases[] = {
        // On the ring; its centre, inside its inner edge, and the corners.
        {"GuideRing", 128, {{64, 10}, {10, 64}, {118, 64}}, {{64, 64}, {64, 24}, {0, 0}, {127, 127}}},
        // The finger's tip at the top centre and the palm; the corners and beside the finger.
        {"GuideHand", 96, {{47, 6}, {50, 70}}, {{0, 0}, {95, 0}, {0, 95}, {95, 95}, {20, 20}, {76, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Platform::BundleEntry* entry = bundle->Find(c.name);
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(entry->kind, Platform::BundleEntryKind::Sprite);
        const Platform::TexturePtr picture = Platform::PictureCodec::Decode(bundle->Payload(*entry), c.name);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Width(), c.side);
        EXPECT_EQ(picture->Height(), c.side);
        const auto alpha = [&](Point p) { return picture->PixelAt(p.x, p.y) >> 24; };
        for (const Point p : c.drawn) {
            EXPECT_EQ(alpha(p), 255u) << p.x << "," << p.y;
            // Light, so the guide's tint shows its own colour.
            EXPECT_GE((picture->PixelAt(p.x, p.y) >> 8) & 0xFF, 200u) << p.x << "," << p.y;
        }
        for (const Point p : c.clear) EXPECT_EQ(alpha(p), 0u) << p.x << "," << p.y;
    }
}

// A spell's sound is "SD_" + its name from the tables; a name the bundle cannot hold must fail the
// run, not leave a bundle the client refuses whole.
TEST_F(ArtgenProgram, ANameTooLongForAnEntryFailsTheRun) {
    struct Case {
        const char* what;
        size_t length;
        int rc;
    };
    const size_t most = Platform::BundleFile::MaxNameLength - 3;
    const Case cases[] = {{"the longest that fits", most, 0}, {"one more", most + 1, 1}, {"beyond 16 bits", 70000, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path out = dir / std::to_string(c.length);
        const fs::path tables =
            Tables("{\"CardSkills\":[{\"skillIdentify\":\"" + std::string(c.length, 'X') + "\",\"tid\":5001}]}");
        EXPECT_EQ(Run(out, tables), c.rc);
        if (c.rc != 0) continue;
        std::string error;
        EXPECT_TRUE(Platform::BundleFile::Open((out / Platform::BundleLoader::BuiltinFile).string(), &error)) << error;
    }
}

// What a person fixing the tables needs: the file, line and column and the character itself; and a
// warning for tables that give nothing to draw.
TEST_F(ArtgenProgram, NamesWhereTheTablesAreBadAndWarnsOfEmptyOnes) {
    std::string errors;
    const fs::path bad = Tables("{\"CardSkills\":[\n  {\"tid\":5001} ]]}");
    EXPECT_EQ(Run(dir / "bad", bad, &errors), 1);
    EXPECT_NE(errors.find(bad.string() + ":2:"), std::string::npos) << errors;
    EXPECT_NE(errors.find("(']')"), std::string::npos) << errors;

    EXPECT_EQ(Run(dir / "empty", Tables("{\"CardSkills\":[]}"), &errors), 0);
    EXPECT_NE(errors.find("warning"), std::string::npos) << errors;
    EXPECT_EQ(Run(dir / "full", GLIM_TESTDATA "/design/GameDictionary.json", &errors), 0);
    EXPECT_EQ(errors, "");
}

}  // namespace
}  // namespace ArtGen
