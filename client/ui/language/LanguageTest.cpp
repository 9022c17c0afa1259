/*
 * Checks the language table from two sides: lookups through real bundles, where a patch written to
 * a temporary folder must override shipped texts, and the line parser, compared with a slow
 * matcher on random input. The pack is a lazily filled singleton, so it has to be reset before a
 * lookup can see new bundles.
 */
#include "client/ui/language/Language.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <optional>

#include <unistd.h>

#include "client/ui/language/LanguagePack.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/testing/UiRootFixture.h"
#include "platform/media/BundleFile.h"
#include "platform/ui/Text.h"

using namespace Platform;
using UiTesting::UiRootTest;

namespace {

// Gives each test a patch folder of its own and drops the cached pack and bundles afterwards, so
// patched texts can't reach later tests.
class LanguageTest : public UiRootTest {
protected:
    std::filesystem::path data;

    void SetUp() override {
        UiRootTest::SetUp();
        data = std::filesystem::temp_directory_path() / ("glim-language-" + std::to_string(::getpid()));
        std::filesystem::create_directories(data / "patch");
    }
    void TearDown() override {
        LanguagePack::Reset();
        ResourceLoader::UnloadAllAssetBundle();
        std::filesystem::remove_all(data);
        UiRootTest::TearDown();
    }
};

TEST_F(LanguageTest, ADownloadedTableOverridesTheShippedOneKeyByKey) {
    BundleWriter patch;
    patch.AddText("zh-Hans", "\"Common.YesLabel\"=\"好的\";\n\"Patch.Only\"=\"补丁\\r\\n第二行\";\n");
    ASSERT_TRUE(patch.Write((data / "patch" / "texts.zrp").string()));
    // Read afresh from the folders set now.
    LanguagePack::Reset();
    // The pack reads through the resource loader, so dropping the pack alone would refill it from
    // bundles already loaded. The new data path must also be in place before the first lookup,
    // which triggers the reading.
    ResourceLoader::UnloadAllAssetBundle();
    DeviceInfo::Instance().dataPath = data.string();

    struct Case {
        const char* key;
        const char* fallback;
        std::string expected;
    };
    const Case cases[] = {
        {"Common.YesLabel", "是", "好的"},           // the patch wins
        {"Common.NoLabel", "x", "否"},               // still the shipped text
        {"Patch.Only", "", "补丁\r\n第二行"},         // a line break in the text
        {"Nowhere", "默认", "默认"},                  // the default
    };
    for (const Case& c : cases) EXPECT_EQ(Language::Get(c.key, c.fallback), c.expected) << c.key;

    // The label component takes its text from its key when it is made.
    Node& node = t.GetEngine().CreateNode("Label", &Root()->GetNode(), false);
    node.AddComponent<Text>().text("模板文字");
    // OnCreate does nothing while Key is empty, and here Key is set only after the component is
    // added. The copy made below already carries the key when it is created.
    node.AddComponent<Language>().Key = "Common.YesLabel";
    Node& copy = t.GetEngine().Instantiate(node, &Root()->GetNode());
    copy.SetActive(true);
    EXPECT_EQ(copy.GetComponent<Text>()->text(), "好的");
}

}  // namespace

namespace {

// The table's rule is the pattern "(.+)"="(.+)"; matched line by line, as a backtracking
// matcher finds it: the leftmost start, then the longest key, then the longest text. This
// brute-force one is the reference for random lines of the characters that matter.
struct Entry {
    std::string key, text;
    size_t end = 0;
};

// Tries ends from the right, so the first hit is the longest. The bounds keep key and text at one
// character or more: in "a"="b"; the start is 0, k is 2 and e is 6, the smallest allowed (k + 4),
// giving a, b and end 8.
std::optional<Entry> FirstMatch(const std::string& l, size_t from) {
    const size_t n = l.size();
    for (size_t s = from; s < n; ++s) {
        if (l[s] != '"') continue;
        for (size_t k = n; k-- > s + 2;) {
            if (l.compare(k, 3, "\"=\"") != 0) continue;
            for (size_t e = n; e-- > k + 3;) {
                if (e < k + 4 || l.compare(e, 2, "\";") != 0) continue;
                return Entry{l.substr(s + 1, k - s - 1), l.substr(k + 3, e - k - 3), e + 2};
            }
        }
    }
    return std::nullopt;
}

TEST(LanguagePackParse, MatchesThePatternOnRandomLines) {
    // Quotes are listed three times to make matches likelier. The braces add no terminating zero,
    // so sizeof is exactly the number of choices.
    const char alphabet[] = {'"', '"', '"', '=', ';', 'a', 'b', '\\', 'r', 'n', ' '};
    // The fixed seed repeats the same lines on every run, so a failure can be reproduced.
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        std::string line;
        const int length = static_cast<int>(random() % 24);
        for (int i = 0; i < length; ++i) line += alphabet[random() % sizeof alphabet];
        // Every third line is wrapped as a complete entry, which guarantees a match.
        if (round % 3 == 0) line = "\"k" + line + "\"=\"v" + line + "\";";

        std::map<std::string, std::string> expected;
        size_t from = 0;
        while (const std::optional<Entry> m = FirstMatch(line, from)) {
            from = m->end;
            std::string text = m->text;
            // The search resumes two characters on, just past the CR LF put in.
            for (size_t p = text.find("\\r\\n"); p != std::string::npos; p = text.find("\\r\\n", p + 2))
                text.replace(p, 4, "\r\n");
            expected[m->key] = text;
        }
        LanguagePack pack;
        pack.Parse(line);
        ASSERT_EQ(pack.Count(), expected.size()) << line;
        for (const auto& [key, text] : expected) {
            const std::string_view* got = pack.Get(key);
            ASSERT_NE(got, nullptr) << line;
            EXPECT_EQ(*got, text) << line;
        }
    }
}

}  // namespace
