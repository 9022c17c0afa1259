/*
 * Checks the lookups the UI does by name, from plain rules up to live objects. The first tests
 * need no engine: they pin how picture names are built, which entry a dictionary returns and how
 * language lines are split. The rest run on a UI root fixture, where templates and sprites are
 * loaded and the shared pool hands out, parks and purges copies. Destroyed nodes go away with a
 * frame, so those tests step the engine before they look again.
 */
#include "client/ui/resources/ResourceLoader.h"

#include <gtest/gtest.h>

#include "client/ui/language/Language.h"
#include "client/ui/language/LanguagePack.h"
#include "client/ui/pool/IPoolItem.h"
#include "client/ui/pool/PoolManager.h"
#include "client/ui/testing/UiRootFixture.h"
#include "client/ui/views/MessageBox.h"

using namespace Platform;
using UiTesting::UiRootTest;

namespace {

TEST(ResourceLoaderNames, FollowTheFixedRules) {
    EXPECT_EQ(ResourceLoader::HeadName(7), "00007");
    EXPECT_EQ(ResourceLoader::CharacterName(7), "0007");
    EXPECT_EQ(ResourceLoader::CombinKey("0007", ResourceLoader::SmallCharacterRect()), "0007_41_0_201_275");
    // The parts are joined with underscores, a fraction keeps its digits and whole floats print
    // without a decimal point.
    EXPECT_EQ(ResourceLoader::CombinKey("x", Rect{0.5f, 1, 2, 3}), "x_0.5_1_2_3");
    struct Item {
        int32_t id;
        bool head;
        std::string name;
    };
    // The expected numbers fit two offsets: 14005 less 4000 gives 10005, and 17005 less 4000 gives
    // 13005, which has the same head 00005 as 13005 itself. 17000 gives 13000, which is no head,
    // and 18001 keeps its own number.
    for (const Item& c : std::vector<Item>{{13005, true, "00005"},
                                           {14005, false, "10005"},
                                           {17000, false, "13000"},
                                           {17005, true, "00005"},
                                           {18001, false, "18001"}}) {
        EXPECT_EQ(ResourceLoader::ItemPicture(c.id), std::make_pair(c.head, c.name)) << c.id;
    }
    // The number in the name is not the quality: 3 gives Card2 and 10 gives Card4, while 12 keeps
    // its own.
    for (auto [quality, name] : std::vector<std::pair<int, std::string>>{
             {0, "Card0"}, {3, "Card2"}, {6, "Card3"}, {10, "Card4"}, {11, "Card5"}, {12, "Card12"}})
        EXPECT_EQ(ResourceLoader::CardBackName(quality), name) << quality;
    // Small and normal borders are numbered apart, so quality 4 gives 7 here while quality 2 keeps
    // 2 below.
    EXPECT_EQ(ResourceLoader::ItemBorderName(4, SpriteSize::Small), "SmallBorder7");
    EXPECT_EQ(ResourceLoader::ItemBorderName(2, SpriteSize::Normal), "Border2");
}

TEST(NamedResources, FirstEntryWinsAndAMismatchIsAnError) {
    auto a = std::make_shared<TextAsset>("a", "first");
    auto b = std::make_shared<TextAsset>("b", "second");
    NamedResourceDictionary d({{"x", a, {}}, {"x", b, {}}});
    EXPECT_EQ(d.GetResource<TextAsset>("x"), a);
    EXPECT_EQ(d.GetResource<TextAsset>("missing"), nullptr);
    // A wrong type throws while a missing name gives null, so a caller can tell the two apart.
    EXPECT_THROW(d.GetResource<Sprite>("x"), std::bad_cast);
}

TEST(LanguagePackParse, EntriesPerLine) {
    LanguagePack pack;
    pack.Parse(
        "\"A\"=\"one\\r\\ntwo\";\r\n"
        "// comment\n"
        "\"B\"=\"x\";\"C\"=\"y\";\n"
        "\"A\"=\"last wins\";\n"
        "\"E\"=\"\";\n");
    ASSERT_NE(pack.Get("A"), nullptr);
    EXPECT_EQ(*pack.Get("A"), "last wins");
    // Greedy groups: two entries on a line are one whose key runs to the last quote-equals-quote.
    ASSERT_NE(pack.Get("B\"=\"x\";\"C"), nullptr);
    EXPECT_EQ(*pack.Get("B\"=\"x\";\"C"), "y");
    // An entry with an empty value reads as absent, not as an empty string.
    EXPECT_EQ(pack.Get("E"), nullptr);

    // A pack of its own, because the first "A" above was overwritten. The input holds the
    // backslash sequences as text and the parse turns them into real line breaks.
    LanguagePack breaks;
    breaks.Parse("\"K\"=\"one\\r\\ntwo\";");
    EXPECT_EQ(*breaks.Get("K"), "one\r\ntwo");
}

using LoaderTest = UiRootTest;

TEST_F(LoaderTest, TemplatesLoadAsTheirClassesWithTheirParts) {
    auto* box = ResourceLoader::Load<MessageBox>(MessageBox::Path);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->Content);
    EXPECT_TRUE(box->MessageText);
    for (const auto& b : {box->ConfirmButton, box->CancelButton, box->CloseButton})
        EXPECT_NE(MessageBox::Caption(b.Get()), nullptr);
    EXPECT_NE(ResourceLoader::Load<PopView>("PopView/LoadingView"), nullptr);
    EXPECT_EQ(ResourceLoader::Load<PopView>("PopView/Nothing"), nullptr);
    // Pictures of the generated art; a miss gives none.
    EXPECT_NE(ResourceLoader::LoadSprite("Cell1"), nullptr);
    EXPECT_EQ(ResourceLoader::LoadSprite("NoSuchPicture"), nullptr);
    // Two loads of one name must compare equal.
    EXPECT_EQ(ResourceLoader::LoadSprite("Cell1"), ResourceLoader::LoadSprite("Cell1"));
    EXPECT_EQ(Language::Get("No.Such.Key", "默认"), "默认");
}

// Counts the pool's hooks on each instance: given on every hand-out, new or reused, and back on
// every return.
struct Counted : Component, IPoolItem {
    GLIM_COMPONENT(Counted)
public:
    int given = 0, back = 0;
    void OnInstantiate() override { ++given; }
    void OnDestroy() override { ++back; }
};

// A template gone with its scene gives way to the next one under its name (a second battle's).
TEST_F(LoaderTest, AGoneTemplateGivesWayToTheNextOneRegistered) {
    PoolManager& pool = PoolManager::Pool();
    Node& first = t.GetEngine().CreateNode("First");
    pool.RegisterPrefab("Drop", first.AddComponent<Counted>());
    t.GetEngine().Destroy(first);
    // The first template has to be gone before the name is registered again, since a living one
    // keeps its name.
    t.Step(1);
    Node& second = t.GetEngine().CreateNode("Second");
    pool.RegisterPrefab("Drop", second.AddComponent<Counted>());
    Counted* made = pool.Instantiate<Counted>("Drop");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetNode().Name(), "Second");
}

TEST_F(LoaderTest, PoolHandsOutParksAndPurges) {
    PoolManager& pool = PoolManager::Pool();
    Node& a = t.GetEngine().CreateTemplate("A");
    Counted& prefab = a.AddComponent<Counted>();
    Node& b = t.GetEngine().CreateTemplate("B");
    Counted& other = b.AddComponent<Counted>();
    pool.RegisterPrefab("X", prefab);
    pool.RegisterPrefab("X", other);  // the first template stays
    Counted* first = pool.Instantiate<Counted>("X");
    Counted* second = pool.Instantiate<Counted>("X");
    ASSERT_TRUE(first && second && first != second);
    EXPECT_EQ(first->GetNode().Name(), "A");
    pool.Destroy(first);
    pool.Destroy(first);  // twice: the hook runs once
    EXPECT_EQ(first->back, 1);
    EXPECT_FALSE(first->GetNode().ActiveSelf());
    EXPECT_EQ(first->GetNode().Parent()->Name(), PoolManager::RecycleName);
    // The parked instance is handed out again before a copy is made, so its given count reaches 2.
    EXPECT_EQ(pool.Instantiate<Counted>("X"), first);
    EXPECT_EQ(first->given, 2);
    EXPECT_TRUE(first->GetNode().ActiveSelf());

    // A parked instance destroyed with the holder is skipped; a new copy is made.
    pool.Destroy(first);
    pool.DestroyUnusedInstances();
    // From here on first is gone and must not be used.
    t.Step(1);
    Counted* third = pool.Instantiate<Counted>("X");
    ASSERT_NE(third, nullptr);
    // The second instance is still out, so it cannot be handed out again; it and the new one make
    // the count of 2.
    EXPECT_NE(third, second);
    EXPECT_EQ(pool.InstanceCount("X"), 2u);

    // Pre-filling moves every free one and makes the rest.
    Node& parent = t.GetEngine().CreateNode("Parent");
    pool.Destroy(third);
    // Only third is free: it moves under the parent and two more are made, which gives 3 children.
    pool.CacheInstances<Counted>("X", 3, &parent);
    EXPECT_EQ(parent.ChildCount(), 3u);

    // What the pool did not make is destroyed.
    Node& stranger = t.GetEngine().CreateNode("Stranger");
    stranger.AddComponent<Counted>();
    pool.Destroy(stranger.GetComponent<Counted>());
    EXPECT_TRUE(stranger.IsBeingDestroyed());
    EXPECT_EQ(pool.Instantiate<Counted>("Unknown"), nullptr);
}

}  // namespace
