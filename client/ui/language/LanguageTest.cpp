#include "client/ui/language/Language.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "client/ui/language/LanguagePack.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/testing/UiRootFixture.h"
#include "platform/media/BundleFile.h"
#include "platform/ui/Text.h"

using namespace Platform;
using UiTesting::UiRootTest;

namespace {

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
    node.AddComponent<Language>().Key = "Common.YesLabel";
    Node& copy = t.GetEngine().Instantiate(node, &Root()->GetNode());
    copy.SetActive(true);
    EXPECT_EQ(copy.GetComponent<Text>()->text(), "好的");
}

}  // namespace
