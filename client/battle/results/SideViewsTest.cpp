// The views around a battle: the skill text filled for its level, the spell offer with and without
// the hero's card, the hidden-shop notice that closes itself, and the arena share picture file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "battle/spells/Spell.h"
#include "battle/spells/SpellInfo.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "battle/units/Side.h"
#include "battle/units/Team.h"
#include "client/battle/results/ArenaShareScreenShot.h"
#include "client/battle/results/BattleResults.h"
#include "client/battle/results/HiddenStoreMessageView.h"
#include "client/battle/results/SpellUtility.h"
#include "client/battle/results/UseSpellPopView.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/testing/UiRootFixture.h"
#include "dataengine/DataManage.h"
#include "model/data/GameCollection.h"
#include "model/game/GameDataTesting.h"
#include "platform/media/DeviceInfo.h"
#include "platform/media/PictureCodec.h"
#include "platform/media/Resources.h"

namespace {

namespace G = Zentro::Glimmark;
namespace M = Zentro::Glimmark::Model;
using namespace Platform;

// Skills 5001 to 5004: active ones with a damage number per level, one passive, one at a
// negative value.
constexpr const char* kSkills =
    R"([{"tid":5001,"skillName":"火球术","skillDesc":"对一名敌人造成火焰伤害","skillExt":"Deals %dmg% damage","skillType":2},)"
    R"({"tid":5002,"skillName":"冰箭","skillDesc":"冻结敌人","skillExt":"Deals %dmg% damage","skillType":2},)"
    R"({"tid":5003,"skillName":"坚韧","skillDesc":"被动","skillExt":"No numbers here","skillType":1},)"
    R"({"tid":5004,"skillName":"虚弱","skillDesc":"降低防御","skillExt":"Lowers armour by %dmg%","skillType":2}])";
// The number shown is initValue + stepValue * level: skill 5001 at level 3 gives 100 + 12.5 * 3 =
// 137.5, and skill 5002 at level 2 gives 0.1 + 0.05 * 2 = 0.2, shown as 20%. The full level is the
// factor, not level minus one. Skill 5003 has no row because its text holds no placeholder.
constexpr const char* kValues =
    R"([{"tid":1,"skillId":5001,"skillAttribute":"dmg","initValue":100,"stepValue":12.5,"valueType":1},)"
    R"({"tid":2,"skillId":5002,"skillAttribute":"dmg","initValue":0.1,"stepValue":0.05,"valueType":2},)"
    R"({"tid":3,"skillId":5004,"skillAttribute":"dmg","initValue":-0.2,"stepValue":0,"valueType":2}])";

// Gives each test a UI root, the result templates and a small set of design data made up of the
// rows above. The helpers build the smallest card and hero that UseSpellPopView::Load can read.
class SideViewsTest : public UiTesting::UiRootTest {
protected:
    // The test's own, made after the root, whose start-up registers the shared one.
    std::unique_ptr<G::DataEngine::DataManage> manager;

    // The order counts: the root comes first, then the templates that ShowView needs, then the
    // data manager. The rows must be in place before a test asks for a skill text, since a skill
    // without a design record yields an empty string.
    void SetUp() override {
        UiRootTest::SetUp();
        BattleResults::RegisterTemplates(Resources::Instance());
        manager = std::make_unique<G::DataEngine::DataManage>();
        M::GameCollection collection;
        collection.Skill()->CardSkills(M::Testing::Rows<M::GDCardSkill>(kSkills));
        collection.Skill()->SkillValues(M::Testing::Rows<M::GDSkillValue>(kValues));
        manager->GameInfo()->RegenGameData(collection);
    }
    // Undoes SetUp in reverse, so the manager is gone before the root it was made after.
    void TearDown() override {
        manager.reset();
        UiRootTest::TearDown();
    }

    // The id selects the design record and the level selects the numbers; the texts under test
    // depend on nothing else set here.
    static M::Ptr<M::UserSkill> Skill(int32_t id, int32_t level) {
        auto skill = std::make_shared<M::UserSkill>();
        skill->skillId(id);
        skill->skillLv(level);
        skill->unlock(true);
        return skill;
    }
    // Keeps the order of the given skills. UseSpellPopView takes the first active one, so a test
    // can put a passive skill ahead of it.
    static M::Ptr<M::UserCard> Card(std::vector<M::Ptr<M::UserSkill>> skills) {
        auto card = std::make_shared<M::UserCard>();
        card->cardSkills(std::make_shared<M::ObservableCollection<M::Ptr<M::UserSkill>>>());
        for (auto& s : skills) card->cardSkills()->Add(s);
        return card;
    }
    // The team is static and so outlives each test of the process; every call adds one more member
    // to it. The view shows DisplayName, so the fixed Name "FireBall" must not turn up in an
    // expected text.
    static std::shared_ptr<G::Member> Hero(int32_t spellId, const std::string& spell) {
        static G::Team team(G::Side::Ally);
        auto monster = std::make_shared<G::MonsterInfo>();
        monster->Name("炎术士");
        std::shared_ptr<G::Member> member = team.AddMember(monster);
        auto info = std::make_shared<G::SpellInfo>();
        info->Id(spellId);
        info->Name("FireBall");
        info->DisplayName(spell);
        info->Description("对一名敌人造成火焰伤害");
        member->UniqueSpell(G::Spell::CreateSpell(info, member.get()));
        return member;
    }
    // Climbs from the node to the top and puts each parent's name in front, giving the full
    // slash-separated path that Tap takes.
    static std::string PathOf(const Node& node) {
        std::string path = node.Name();
        for (const Node* p = node.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
        return path;
    }
    void Wait(double seconds) { t.Stepper().StepSeconds(seconds); }
};

TEST_F(SideViewsTest, TheSkillTextIsFilledWithTheNumbersOfItsLevel) {
    struct Case {
        int32_t skill, level;
        const char* shown;
    };
    const Case cases[] = {
        {5001, 3, "Deals 137.5 damage"},  // valueType 1: the value itself
        {5002, 2, "Deals 20% damage"},    // any other: a percentage
        {5004, 1, "Lowers armour by 20%"},  // written without its sign
        {5003, 4, "No numbers here"},
        {5001, 0, ""},  // level 0: no extra text
        {9999, 3, ""},  // no design record
    };
    // The unknown id 9999 ends at the missing design record, before any value row is looked up.
    // Level 0 does have a record and rows, so its empty text comes from the level alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        EXPECT_EQ(SpellUtility::GetAdditionalDescription(*Skill(c.skill, c.level)), c.shown);
    }
}

TEST_F(SideViewsTest, TheSpellOfferShowsTheCardsActiveSkillElseTheHerosOwnSpell) {
    const std::string colour = "<color='#29410DFF'>";
    struct Case {
        const char* name;
        M::Ptr<M::UserCard> card;
        std::shared_ptr<G::Member> member;
        std::string spellName, desc;
        int32_t icon;  // 0: none
    };
    // Every hero here carries spell 5002, while the card's active skill is 5001. The icon and name
    // therefore tell which of the two sources Load used.
    const Case cases[] = {
        // The first active skill, after a passive one, with its numbers in dark green.
        {"card", Card({Skill(5003, 1), Skill(5001, 3)}), Hero(5002, "冰箭"), "火球术",
         "对一名敌人造成火焰伤害\r\n\r\n" + colour + "Deals 137.5 damage</color>", 5001},
        {"no card", nullptr, Hero(5002, "冰箭"), "冰箭", "对一名敌人造成火焰伤害", 5002},
        {"no active skill", Card({Skill(5003, 1)}), Hero(5002, "冰箭"), "冰箭", "对一名敌人造成火焰伤害", 5002},
        {"nothing at all", nullptr, nullptr, "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* offer = dynamic_cast<UseSpellPopView*>(Root()->ShowView(UseSpellPopView::Name));
        ASSERT_NE(offer, nullptr);
        // Closing can destroy the view, which would leave the bare pointer dangling. After the
        // taps only this reference is asked, because it turns null with the view.
        const Ref<PopView> offerRef(offer);
        offer->Load(c.member, c.card);
        int used = 0;
        // The handler runs while the view still exists, so it can check that the member given to
        // Load comes back unchanged, even when the texts came from the card or the member is null.
        offer->UseClick().Subscribe([&](UseSpellPopView& v) {
            ++used;
            EXPECT_EQ(v.Member(), c.member);
        });
        Wait(0.3);
        EXPECT_EQ(offer->SpellName->text(), c.spellName);
        EXPECT_EQ(offer->SpellDesc->text(), c.desc);
        const SpritePtr& icon = offer->SpellIcon->sprite();
        if (c.icon) {
            ASSERT_NE(icon, nullptr);
            // Compares the sprite handles and not their pixels, so it also relies on the loader
            // giving the same sprite for the same id.
            EXPECT_EQ(icon, ResourceLoader::LoadSpellIcon(c.icon));
        } else {
            // With neither card nor member the image has no sprite and is switched off, while the
            // offer itself still opens and can be used.
            EXPECT_EQ(icon, nullptr);
            EXPECT_FALSE(offer->SpellIcon->IsEnabled());
        }
        // True for the first case only, the one with the fullest view. The picture is taken after
        // the tap, so it shows the switch in its changed state.
        if (c.card && c.icon == 5001) {
            EXPECT_TRUE(t.Tap(PathOf(offer->UnremindToggle->GetNode())));
            t.Screenshot("battle_view_UseSpellPopView.png");
        }
        // Use works in every case: raised once, even for a second tap while it closes.
        const std::string use = PathOf(*offer->GetNode().Find("Content/UseButton"));
        // The path was taken beforehand because the node may vanish during the close. The first
        // tap has to hit; the result of the second is ignored, since the closing view may or may
        // not still take it. Only the count of 1 below matters.
        EXPECT_TRUE(t.Tap(use));
        t.Tap(use);
        Wait(0.4);
        EXPECT_EQ(used, 1);
        EXPECT_TRUE(!offerRef.Get() || offerRef->isClosed());
    }
}

TEST_F(SideViewsTest, TheSpellOfferClosedWithoutUseRaisesNothingAndDropsItsSubscribers) {
    auto* offer = dynamic_cast<UseSpellPopView*>(Root()->ShowView(UseSpellPopView::Name));
    ASSERT_NE(offer, nullptr);
    const Ref<PopView> offerRef(offer);
    offer->Load(Hero(5002, "冰箭"), nullptr);
    // The counter doubles as a lifetime probe. The subscriber's copy raises the use count to 2,
    // and a return to 1 proves that the handler itself was destroyed, not merely left uncalled.
    auto kept = std::make_shared<int>(0);
    offer->UseClick().Subscribe([kept](UseSpellPopView&) { ++*kept; });
    ASSERT_EQ(kept.use_count(), 2);
    Wait(0.3);
    EXPECT_TRUE(t.Tap(PathOf(*offer->GetNode().Find("Content/CloseButton"))));
    Wait(0.5);
    EXPECT_EQ(*kept, 0);
    // An assertion that stops the test, because the count below says something about OnDestroyed
    // only once the view is really gone.
    ASSERT_EQ(offerRef.Get(), nullptr) << "destroyed with its close";
    EXPECT_EQ(kept.use_count(), 1);
}

TEST_F(SideViewsTest, TheHiddenShopNoticeClosesItself2sAfterItShowsWithOrWithoutItsPicture) {
    struct Case {
        int sprite;
        bool picture;
    };
    // Indexes 0 and 1 have a building picture. For 2 and -1 the icon is expected to be inactive,
    // while the message and the timing stay the same.
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.sprite);
        auto* notice = dynamic_cast<HiddenStoreMessageView*>(Root()->ShowView(HiddenStoreMessageView::Name));
        ASSERT_NE(notice, nullptr);
        const Ref<PopView> ref(notice);
        bool showed = false;
        // Subscribed before the first step, so the event cannot be missed.
        notice->Showed().Subscribe([&] { showed = true; });
        notice->Setup(c.sprite, "天空中出现了飞艇~");
        EXPECT_EQ(notice->Message->text(), "天空中出现了飞艇~");
        Image& icon = *notice->Icon.Get();
        EXPECT_EQ(icon.GetNode().ActiveSelf(), c.picture);
        if (c.picture) {
            // At the building's own size.
            const SpritePtr& building = notice->Buildings[static_cast<size_t>(c.sprite)];
            ASSERT_NE(building, nullptr);
            EXPECT_EQ(icon.sprite(), building);
            EXPECT_EQ(RectTransform::Of(icon.GetNode()).sizeDelta(),
                      (Vec2{building->GetRect().width, building->GetRect().height}));
        }
        // Steps one frame at a time, 60 at most, until the notice reports that it is shown. The
        // waits below then count from that moment and not from ShowView, whose opening takes time
        // of its own.
        for (int i = 0; i < 60 && !showed; ++i) t.Step(1);
        ASSERT_TRUE(showed);
        if (c.sprite == 0) t.Screenshot("battle_view_HiddenStoreMessage.png");
        // The two waits bracket the 2 seconds: at 1.9 the notice must still be open, and at 1.9 +
        // 0.15 = 2.05 it must be closing or already gone.
        Wait(1.9);
        EXPECT_FALSE(notice->IsClosing());
        Wait(0.15);
        EXPECT_TRUE(!ref.Get() || ref->IsClosing());
        Wait(0.5);
        // The root has to be empty again before the next case shows its own notice.
        EXPECT_TRUE(Root()->OpenViews().empty());
    }
}

class ArenaShareScreenShotTest : public SideViewsTest {
protected:
    // Its own per process: ctest runs each case as a process of its own, side by side.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("glim-arena-share-" + std::to_string(::getpid()));

    // Clears the folder first, since an earlier process with the same id may have left one behind.
    // A file found there later was thus written by this test.
    void SetUp() override {
        SideViewsTest::SetUp();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        SideViewsTest::TearDown();
    }
    // Works on a copy of the prefab, so the rank text and the capture sizes set by a test go to
    // that copy. The engine owns it; the caller gets a plain reference.
    ArenaShareScreenShot& Make() {
        ArenaShareScreenShot* prefab = ResourceLoader::Load<ArenaShareScreenShot>(ArenaShareScreenShot::Path);
        EXPECT_NE(prefab, nullptr);
        Node& copy = t.GetEngine().Instantiate(prefab->GetNode());
        ArenaShareScreenShot& shot = *copy.GetComponent<ArenaShareScreenShot>();
        shot.RankText->text("95");
        return shot;
    }
    // The PNG's colour type, from its header: 2 is RGB without alpha.
    static int ColourType(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A PNG starts with an 8-byte signature, then the header chunk's length (4), type (4),
        // width (4), height (4) and bit depth (1). That makes 25 bytes, so the colour type stands
        // at index 25. A missing or shorter file gives -1, which matches no colour type.
        return bytes.size() > 25 ? static_cast<unsigned char>(bytes[25]) : -1;
    }
    // Alpha is the top byte of a packed pixel. One pixel below 0xFF is enough to fail.
    static bool Opaque(const Texture& picture) {
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                if ((picture.PixelAt(x, y) >> 24) != 0xFF) return false;
        return true;
    }
};

TEST_F(ArenaShareScreenShotTest, CaptureWritesAnOpaqueRgbPngOfTheCaptureRectsSize) {
    ArenaShareScreenShot& shot = Make();
    // Goes to the screenshot folder and not to the test's own, so the picture is still there after
    // TearDown.
    const std::string file = std::string(GLIM_SCREENSHOT_DIR) + "/battle_arena_share_picture.png";
    std::filesystem::create_directories(GLIM_SCREENSHOT_DIR);
    ASSERT_TRUE(shot.Capture(file));
    const TexturePtr picture = PictureCodec::DecodeFile(file);
    ASSERT_NE(picture, nullptr);
    const Vec2 size = shot.CaptureRect->Size();
    EXPECT_EQ(picture->Width(), static_cast<int>(size.x));
    EXPECT_EQ(picture->Height(), static_cast<int>(size.y));
    // Decoding alone could not tell an RGB file from an RGBA one whose alpha is full everywhere,
    // hence both this check of the header and the one of the pixels.
    EXPECT_EQ(ColourType(file), 2);
    EXPECT_TRUE(Opaque(*picture));
    // The share art, not a black frame: the background's middle has colour.
    EXPECT_NE(picture->PixelAt(picture->Width() / 2, picture->Height() / 2) & 0x00FFFFFFu, 0u);

    // The debug capture: its bounds' size, into the data folder.
    DeviceInfo::Instance().dataPath = folder.string();
    // The last two numbers are width and height: the decoded picture has to be 200 by 300.
    shot.TestCaptureBounds = {100, 200, 200, 300};
    ASSERT_TRUE(shot.TestCapture());
    const TexturePtr test = PictureCodec::DecodeFile((folder / "Screenshot.png").string());
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->Width(), 200);
    EXPECT_EQ(test->Height(), 300);
}

TEST_F(ArenaShareScreenShotTest, AnAreaBeyondTheRenderingIsBlackAndNothingIsReadOutsideIt) {
    ArenaShareScreenShot& shot = Make();
    // The capture rect is made 60 wider and 40 taller than this size, which leaves a strip with
    // nothing rendered at the right and another at the top.
    const Vec2 own = RectTransform::Of(shot.GetNode()).Size();
    // Wider and taller than what the camera draws.
    shot.CaptureRect->sizeDelta({own.x + 60, own.y + 40});
    const std::string file = (folder / "big.png").string();
    ASSERT_TRUE(shot.Capture(file));
    const TexturePtr picture = PictureCodec::DecodeFile(file);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->Width(), static_cast<int>(own.x) + 60);
    ASSERT_EQ(picture->Height(), static_cast<int>(own.y) + 40);
    EXPECT_TRUE(Opaque(*picture));
    // The area counts from the rendering's bottom-left: beyond its right and top edges, black.
    EXPECT_EQ(picture->PixelAt(picture->Width() - 1, picture->Height() - 1), 0xFF000000u);
    // Pixel rows count down from the top, while the area is anchored at the bottom-left. The 40
    // extra rows are therefore rows 0 to 39, and row 5 is black. Column 10 in the tenth row from
    // the bottom lies inside the rendering and has colour.
    EXPECT_EQ(picture->PixelAt(10, 5), 0xFF000000u);
    EXPECT_NE(picture->PixelAt(10, picture->Height() - 10) & 0x00FFFFFFu, 0u);

    // No picture at all: nothing is written.
    shot.CaptureRect->sizeDelta({0, 0});
    // An empty area must be reported as a failure, and before a file is created.
    EXPECT_FALSE(shot.Capture((folder / "none.png").string()));
    EXPECT_FALSE(std::filesystem::exists(folder / "none.png"));
}

}  // namespace
