// The battle tutorial on its own: the book turns and closes its pages as each opening asks, its
// demonstration pages loop from a fresh copy, and the guide's colour source follows the guide step.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "battle/units/Side.h"
#include "battle/units/Team.h"
#include "client/app/guide/GuideManager.h"
#include "client/battle/gems/BattleChain.h"
#include "client/battle/results/BattleResults.h"
#include "client/battle/tutorial/GuidePage1.h"
#include "client/battle/tutorial/GuidePage2.h"
#include "client/battle/tutorial/GuidePage3.h"
#include "client/battle/tutorial/GuidePage7.h"
#include "client/battle/tutorial/GuidePopView.h"
#include "client/battle/tutorial/GuidePuzzleConfig.h"
#include "client/battle/tutorial/GuideTemplates.h"
#include "client/ui/language/LanguagePack.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/testing/UiRootFixture.h"
#include "platform/media/Resources.h"
#include "platform/ui/Input.h"

namespace {

namespace G = Zentro::Glimmark;
using namespace Platform;

// The fixture gives a test the UI root, the battle templates and helpers that open the book, read
// its button and move time on.
class GuideViewsTest : public UiTesting::UiRootTest {
protected:
    void SetUp() override {
        UiRootTest::SetUp();
        BattleResults::RegisterTemplates(Resources::Instance());
    }
    void TearDown() override {
        // The pack is shared by the whole process, so texts parsed by one test must not reach the
        // next.
        LanguagePack::Reset();
        UiRootTest::TearDown();
    }

    // ShowView alone leaves the book without a page; Setup puts the first one in and wires the
    // button.
    GuidePopView& Open(int begin, int end) {
        auto* view = dynamic_cast<GuidePopView*>(Root()->ShowView(GuidePopView::Name));
        EXPECT_NE(view, nullptr);
        view->Setup(begin, end);
        return *view;
    }
    // The button's label tells whether the book takes the shown page for the last of its opening.
    static std::string Caption(const GuidePopView& view) {
        return view.ConfirmButton->GetNode().GetComponentInChildren<Text>(true)->text();
    }
    // Walks up the parents and puts each name in front, giving a path such as "A/B/C" from the
    // topmost node down, the form Tap is given.
    static std::string PathOf(const Node& node) {
        std::string path = node.Name();
        for (const Node* p = node.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
        return path;
    }
    // The position is relative to the parent, so the places on one copy of a page can be compared
    // with those on another.
    static Vec3 At(const std::vector<Ref<RectTransform>>& gems, size_t i) { return gems.at(i)->GetNode().LocalPosition(); }
    // Moves the test's own stepped time, so the waits of a demonstration pass without real
    // waiting.
    void Wait(double seconds) { t.Stepper().StepSeconds(seconds); }
};

TEST_F(GuideViewsTest, TheFirstBattlesOpeningTurnsFourPagesAndTheLastOneCloses) {
    GuidePopView& view = Open(0, 3);
    // Closing may destroy the view, so the end of the test asks this reference and not `view`.
    const Ref<PopView> ref(&view);
    Wait(0.3);
    // Turning a page replaces the page and not the button, so one path serves all four taps.
    const std::string confirm = PathOf(view.ConfirmButton->GetNode());
    struct Page {
        std::string_view type;
        const char* caption;
    };
    // The fourth page is a still one, whose type is GuidePage itself, and as the end of the
    // opening it has the closing label.
    const Page pages[] = {{GuidePage1::StaticTypeName, "下一步"},
                          {GuidePage2::StaticTypeName, "下一步"},
                          {GuidePage3::StaticTypeName, "下一步"},
                          {GuidePage::StaticTypeName, "关闭"}};
    GuidePage* before = nullptr;
    for (const Page& page : pages) {
        SCOPED_TRACE(page.type);
        ASSERT_NE(view.CurrentPage(), nullptr);
        // A new object is expected after each tap; the type alone would not show that the tap
        // replaced the page.
        EXPECT_NE(view.CurrentPage(), before);
        EXPECT_EQ(view.CurrentPage()->TypeName(), page.type);
        EXPECT_EQ(Caption(view), page.caption);
        // The shown page fills the container.
        EXPECT_EQ(view.CurrentPage()->GetNode().Parent(), &view.PageContainer->GetNode());
        before = view.CurrentPage();
        EXPECT_TRUE(t.Tap(confirm));
        t.Step(2);
    }
    Wait(0.5);
    // Either outcome counts as closed: the view is already destroyed, or it is still there and
    // marked closed.
    EXPECT_TRUE(!ref.Get() || ref->isClosed());
    EXPECT_TRUE(Root()->OpenViews().empty());
}

TEST_F(GuideViewsTest, ASinglePageOpeningClosesAtOnceAndTakesNeitherBlankTapsNorEscape) {
    GuidePopView& view = Open(5, 5);
    const Ref<PopView> ref(&view);
    EXPECT_EQ(Caption(view), "关闭");
    Wait(0.3);
    // A press and release near the corner of the screen, away from the button, makes the blank
    // tap.
    Input::QueuePointer(InputEvent::Kind::PointerDown, {5, 5});
    Input::QueuePointer(InputEvent::Kind::PointerUp, {5, 5});
    t.Step(1);
    t.PressEscape();
    t.Step(1);
    // The tap and Escape have both had a step to act by now, so a book that obeyed either would be
    // closing.
    EXPECT_FALSE(view.IsClosing());
    t.Screenshot("battle_guide_page5.png");
    EXPECT_TRUE(t.Tap(PathOf(view.ConfirmButton->GetNode())));
    Wait(0.5);
    EXPECT_TRUE(!ref.Get() || ref->isClosed());
}

TEST_F(GuideViewsTest, AnOpeningPastTheLastTemplateEndsOnTheLastTemplate) {
    // The end asked for is 7 + 2 = 9, beyond the last index 6. Page 5 is neither the asked end nor
    // the last template, so its button still turns on.
    GuidePopView& view = Open(5, GuideTemplates::PageCount + 2);
    const Ref<PopView> ref(&view);
    EXPECT_EQ(Caption(view), "下一步");
    view.Next();
    GuidePage* last = view.CurrentPage();
    ASSERT_NE(last, nullptr);
    // Otherwise the button would offer a next page that never comes, and nothing else closes the book.
    EXPECT_EQ(Caption(view), "关闭");
    // Index 7 is out of range, so SetupPage returns before it touches the button or destroys the
    // page.
    view.Next();
    EXPECT_EQ(view.CurrentPage(), last);
    Wait(0.3);
    EXPECT_TRUE(t.Tap(PathOf(view.ConfirmButton->GetNode())));
    Wait(0.5);
    EXPECT_TRUE(!ref.Get() || ref->isClosed());
}

TEST_F(GuideViewsTest, TheButtonAndThePagesReadThePacksTextsOrTheDefaults) {
    struct Case {
        const char* pack;
        const char* next;
        const char* close;
        const char* page;
    };
    const Case cases[] = {
        {"", "下一步", "关闭", "竞技场里的对手由系统操控"},
        {"\"Guide.Next\"=\"继续\";\n\"Guide.Close\"=\"知道了\";\n\"BattleGuide.Page4\"=\"竞技场的说明\";", "继续",
         "知道了", "竞技场的说明"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        // Without the reset the keys of the case before would still answer in this one.
        LanguagePack::Reset();
        LanguagePack::Instance().Parse(c.pack);
        // Two pages are the least that show both labels, and page 4 is the one whose text the
        // second pack replaces.
        GuidePopView& view = Open(4, 5);
        t.Step(1);
        EXPECT_EQ(Caption(view), c.next);
        EXPECT_NE(t.FindText(c.page), nullptr);
        view.Next();
        EXPECT_EQ(Caption(view), c.close);
        view.Close();
        // Gives the closing book time to go before the next case opens another.
        Wait(0.5);
    }
}

TEST_F(GuideViewsTest, TheSwapPageSwapsBurnsAndStartsOverFromAFreshCopyEvery195s) {
    GuidePopView& view = Open(0, 3);
    t.Step(1);
    auto* first = dynamic_cast<GuidePage1*>(view.CurrentPage());
    ASSERT_NE(first, nullptr);
    ASSERT_GE(first->Gems.size(), 5u);
    // The places before the swap serve twice: to check that the two gems traded them, and that the
    // fresh copy starts from them.
    const Vec3 one = At(first->Gems, 1), four = At(first->Gems, 4);
    const Ref<GuidePage> firstRef(first);

    // The swap begins at 1 s, so shortly before it entry 4 must not have moved.
    Wait(0.9);
    EXPECT_EQ(At(first->Gems, 4), four) << "still before 1 s";
    Wait(0.4);  // 1.3 s: swapped, and the line of 0, 4 and 2 burns
    EXPECT_EQ(At(first->Gems, 4), one);
    EXPECT_EQ(At(first->Gems, 1), four);
    // A turn about z is the sign of a burning gem; entry 1, moved out of the line, must have none.
    for (size_t i : {0, 4, 2}) EXPECT_NE(first->Gems[i]->GetNode().LocalEulerAngles().z, 0) << i;
    EXPECT_EQ(first->Gems[1]->GetNode().LocalEulerAngles().z, 0);
    t.Screenshot("battle_guide_swap_page.png");

    // The loop ends at 1 + 0.15 + 0.8 = 1.95 s, so the checks at 1.85 s and 2.0 s stand on either
    // side of it.
    Wait(0.55);  // 1.85 s
    EXPECT_EQ(view.CurrentPage(), first);
    Wait(0.15);  // 2.0 s: a fresh copy, back at the start
    auto* second = dynamic_cast<GuidePage1*>(view.CurrentPage());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // The replaced copy must be destroyed, or old pages would pile up in the container with every
    // loop.
    EXPECT_FALSE(firstRef.Alive());
    EXPECT_EQ(second->GetNode().Parent(), &view.PageContainer->GetNode());
    EXPECT_EQ(At(second->Gems, 4), four);
    EXPECT_EQ(second->Gems[0]->GetNode().LocalEulerAngles().z, 0);

    // The second copy began at about 1.95 s and ends near 3.9 s: still shown at 3.8 s, replaced by
    // 4.0 s.
    Wait(1.8);  // 3.8 s
    EXPECT_EQ(view.CurrentPage(), second);
    Wait(0.2);
    EXPECT_NE(view.CurrentPage(), second);
    EXPECT_EQ(view.CurrentPage()->TypeName(), GuidePage1::StaticTypeName);
    // Turning on ends the loop: the chain page follows, and the swap page comes back no more.
    view.Next();
    // Longer than one loop of the swap page, so a routine that outlived its page would have shown
    // itself. The chain page loops in this time too, hence the check by type.
    Wait(2.1);
    EXPECT_EQ(view.CurrentPage()->TypeName(), GuidePage2::StaticTypeName);
}

TEST_F(GuideViewsTest, TheChainPageBurnsALineThenSwapsInTheFourthGemAndClosesTheirLinks) {
    GuidePopView& view = Open(1, 3);
    t.Step(1);
    auto* page = dynamic_cast<GuidePage2*>(view.CurrentPage());
    ASSERT_NE(page, nullptr);
    ASSERT_GE(page->Gems.size(), 8u);
    // The overlays start inactive, so the search must include inactive nodes.
    auto chain = [&](size_t i) { return page->Gems[i]->GetNode().GetComponentInChildren<BattleChain>(true); };
    auto spinning = [&](size_t i) {
        // The picture spins and the gem's own node does not, so the angle is read from the image's
        // node.
        return page->Gems[i]->GetNode().GetComponentInChildren<Image>(true)->GetNode().LocalEulerAngles().z != 0;
    };
    const Vec3 three = At(page->Gems, 3), seven = At(page->Gems, 7);
    // The first line burns from the start, while entry 7 waits for its swap and the overlays are
    // still hidden.
    Wait(0.5);
    for (size_t i : {0, 1, 2}) EXPECT_TRUE(spinning(i)) << i;
    EXPECT_FALSE(spinning(7));
    EXPECT_FALSE(chain(0)->GetNode().ActiveSelf());

    // The swap is over at 1.15 s and the page loops at 1.95 s, so 1.4 s falls while the links are
    // open.
    Wait(0.9);  // 1.4 s
    EXPECT_EQ(At(page->Gems, 7), three);
    EXPECT_EQ(At(page->Gems, 3), seven);
    EXPECT_TRUE(spinning(7));
    for (size_t i : {0, 1, 2, 7}) {
        EXPECT_TRUE(chain(i)->GetNode().ActiveSelf()) << i;
        EXPECT_TRUE(chain(i)->IsExpanded()) << i;
    }
    // Entry 3 took part in the swap but not in the chain, so it neither spins nor shows a link.
    EXPECT_FALSE(chain(3)->GetNode().ActiveSelf());
    EXPECT_FALSE(spinning(3));
    t.Screenshot("battle_guide_chain_page.png");
    Wait(0.6);  // 2.0 s
    EXPECT_NE(view.CurrentPage(), page);
}

TEST_F(GuideViewsTest, TheHeroPageShowsTheFirstCardsHeadAndTheEnemyPageTheAttackingEnemy) {
    GuidePopView& view = Open(2, 2);
    t.Step(1);
    auto* hero = dynamic_cast<GuidePage3*>(view.CurrentPage());
    ASSERT_NE(hero, nullptr);
    // Checked first, since two missing heads would compare equal below and prove nothing.
    ASSERT_NE(ResourceLoader::LoadHead(1), nullptr);
    EXPECT_EQ(hero->Head->sprite(), ResourceLoader::LoadHead(1));
    Wait(0.3);
    t.Screenshot("battle_guide_hero_page.png");

    // Setup on an open book replaces the page in place; with one argument page 6 is both the first
    // and the last.
    view.Setup(6);
    auto* page = dynamic_cast<GuidePage7*>(view.CurrentPage());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->EnemyCard.Get(), nullptr);
    // Static, so the team outlives the page that shows its member.
    static G::Team team(G::Side::Enemy);
    auto monster = std::make_shared<G::MonsterInfo>();
    monster->Name("石像鬼");
    const std::shared_ptr<G::Member> enemy = team.AddMember(monster);
    // The book only shows the page; whoever opens it has to pass the enemy on, as here.
    page->Setup(enemy);
    EXPECT_EQ(page->EnemyCard->Member(), enemy);
    Wait(0.3);
    EXPECT_TRUE(t.IsVisible(PathOf(page->EnemyCard->GetNode())));
    t.Screenshot("battle_guide_enemy_page.png");
}

TEST_F(GuideViewsTest, APage6ThatIsNoEnemyPageOpensWithoutTheEnemy) {
    // A book whose seventh template is a still page, and an enemy page without its card.
    Resources& resources = Resources::Instance();
    // Must come before Open, because the book collects its page templates while its own template
    // is built.
    resources.AddTemplate(GuideTemplates::PagePath(6), [](Engine&, Node& root) { root.AddComponent<GuidePage>(); });
    GuidePopView& view = Open(6, 6);
    ASSERT_NE(view.CurrentPage(), nullptr);
    EXPECT_EQ(dynamic_cast<GuidePage7*>(view.CurrentPage()), nullptr);
    EXPECT_EQ(Caption(view), "关闭");

    // A page built by hand has no card, so Setup must return without using the member, here null.
    GuidePage7 bare;
    bare.Setup(nullptr);
    // Puts the real page 6 back, as the resources are shared with the tests that follow.
    GuideTemplates::RegisterPages(resources);
}

TEST(GuidePuzzleConfigTest, GemColoursFollowTheGuideStepAtEachDraw) {
    constexpr int Light = 1, Dark = 2, Fire = 3, Water = 4, Nature = 5;
    struct Case {
        int step;
        int r;
        int color;
    };
    // The draws for steps 2 and 3 sit on both sides of each band's edge, such as 61 and 62. Steps
    // 4, 1 and -1 expect equal shares of 20, so 19 is Light, 20 is Dark and 45 is Fire.
    const Case cases[] = {
        {2, 0, Water},   {2, 49, Water},  {2, 50, Dark},  {2, 61, Dark},   {2, 62, Fire},   {2, 73, Fire},
        {2, 74, Light},  {2, 85, Light},  {2, 86, Nature}, {2, 99, Nature}, {3, 0, Water},   {3, 29, Water},
        {3, 30, Dark},   {3, 59, Dark},   {3, 60, Fire},  {3, 72, Fire},   {3, 73, Light},  {3, 85, Light},
        {3, 86, Nature}, {3, 99, Nature}, {4, 0, Light},  {4, 19, Light},  {4, 20, Dark},   {4, 45, Fire},
        {4, 99, Nature}, {1, 39, Dark},   {-1, 50, Fire}, {-1, 80, Nature},
    };
    GuideManager& guide = GuideManager::Guide();
    // The guide is one shared object, so its step is kept here and put back at the end.
    const int32_t was = guide.CurrentStep();
    const GuidePuzzleConfig config;
    for (const Case& c : cases) {
        guide.CurrentStep(c.step);
        EXPECT_EQ(config.GetColor(c.r), c.color) << "step " << c.step << ", r " << c.r;
    }
    // The step is read at each draw: the same config answers for the step of the moment.
    guide.CurrentStep(2);
    // One number tells three sources apart: 40 is below 50 in step 2, between 30 and 60 in step 3,
    // and in the third share of 20 otherwise.
    EXPECT_EQ(config.GetColor(40), Water);
    guide.CurrentStep(3);
    EXPECT_EQ(config.GetColor(40), Dark);
    guide.CurrentStep(4);
    EXPECT_EQ(config.GetColor(40), Fire);
    guide.CurrentStep(was);
}

}  // namespace
