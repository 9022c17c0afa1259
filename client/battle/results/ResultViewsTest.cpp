// The battle's pop views on their own: each opens legibly, closes the way its kind does, and shows
// what it was set up with; the pause view does all of it at time scale 0.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/spells/Spell.h"
#include "battle/spells/SpellInfo.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "battle/units/Side.h"
#include "battle/units/Team.h"
#include "client/battle/results/BattleResults.h"
#include "client/battle/results/HiddenStoreMessageView.h"
#include "client/battle/results/PVPWinPopView.h"
#include "client/battle/results/PausePopView.h"
#include "client/battle/results/UseSpellPopView.h"
#include "client/battle/results/WinPopView.h"
#include "client/ui/testing/UiRootFixture.h"
#include "platform/media/Resources.h"
#include "platform/ui/Input.h"

namespace {

namespace G = Zentro::Glimmark;
namespace M = Zentro::Glimmark::Model;
using namespace Platform;

class ResultViewsTest : public UiTesting::UiRootTest {
protected:
    void SetUp() override {
        UiRootTest::SetUp();
        BattleResults::RegisterTemplates(Resources::Instance());
    }
    void TearDown() override {
        t.GetEngine().SetTimeScale(1);
        UiRootTest::TearDown();
    }

    static std::string PathOf(const Node& node) {
        std::string path = node.Name();
        for (const Node* p = node.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
        return path;
    }
    std::string PathIn(PopView& view, const std::string& child) {
        Node* node = view.GetNode().Find(child);
        return node ? PathOf(*node) : std::string("<missing " + child + ">");
    }
    void TapBlank() {
        Input::QueuePointer(InputEvent::Kind::PointerDown, {5, 5});
        Input::QueuePointer(InputEvent::Kind::PointerUp, {5, 5});
        t.Step(1);
    }
    // Closed, or already gone with its close.
    static bool Closed(const Ref<PopView>& view) { return !view.Get() || view->isClosed(); }
    // Real seconds, whatever the time scale.
    void Wait(double seconds) { t.Stepper().StepSeconds(seconds); }

    static std::shared_ptr<G::Member> Hero(const std::string& name, const std::string& spell) {
        static G::Team team(G::Side::Ally);
        auto monster = std::make_shared<G::MonsterInfo>();
        monster->Name(name);
        std::shared_ptr<G::Member> member = team.AddMember(monster);
        auto info = std::make_shared<G::SpellInfo>();
        info->Name("FireBall");
        info->DisplayName(spell);
        info->Description("对一名敌人造成火焰伤害");
        member->UniqueSpell(G::Spell::CreateSpell(info, member.get()));
        return member;
    }
};

TEST_F(ResultViewsTest, EachViewOpensLegiblyAndClosesAsItsKindDoes) {
    struct Case {
        const char* name;
        float timeScale;
        bool closesByBlank;  // and by Escape
    };
    const Case cases[] = {
        // The battle is held at time scale 0 while it pauses.
        {PausePopView::Name, 0, true},
        {PVPWinPopView::Name, 1, true},
        {WinPopView::Name, 1, false},
        {"LostPopView", 1, false},
        {UseSpellPopView::Name, 1, false},
        {HiddenStoreMessageView::Name, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.GetEngine().SetTimeScale(c.timeScale);
        PopView* view = Root()->ShowView(c.name);
        ASSERT_NE(view, nullptr);
        Wait(0.3);
        const std::string close = PathIn(*view, "Content/Buttons/CloseButton");
        ASSERT_TRUE(t.IsVisible(PathOf(view->GetNode())));
        EXPECT_TRUE(view->get_IsEnabled());
        // Within 0.3 s it takes taps: its buttons are reached through the raycast.
        EXPECT_TRUE(t.HitTest(*view->GetNode().Find("Content/Buttons/RestartButton"),
                              ScreenTest::ScreenCenter(*view->GetNode().Find("Content/Buttons/RestartButton"))));
        t.Screenshot(std::string("battle_view_") + c.name + ".png");

        TapBlank();
        EXPECT_EQ(view->IsClosing(), c.closesByBlank);
        if (!c.closesByBlank) {
            t.PressEscape();
            t.Step(1);
            EXPECT_FALSE(view->IsClosing());
            EXPECT_TRUE(t.Tap(close));
        }
        Wait(0.3);
        EXPECT_TRUE(Root()->OpenViews().empty());
        if (!c.closesByBlank) continue;

        // Escape closes it as the blank tap did.
        const Ref<PopView> again(Root()->ShowView(c.name));
        ASSERT_NE(again.Get(), nullptr);
        Wait(0.3);
        t.PressEscape();
        Wait(0.3);
        EXPECT_TRUE(Closed(again));
    }
}

TEST_F(ResultViewsTest, ResultViewsShowTheirResult) {
    auto* win = dynamic_cast<WinPopView*>(Root()->ShowView(WinPopView::Name));
    ASSERT_NE(win, nullptr);
    auto result = std::make_shared<M::BattleResult>();
    result->star(3);
    result->gotCoin(120);
    result->gotExp(45);
    win->Setup(result);
    Wait(0.3);
    EXPECT_EQ(win->Summary->text(), "星级 3   金币 +120   经验 +45");
    win->Close();
    Wait(0.3);

    struct Case {
        const char* name;
        bool arena;
        std::string rank;
    };
    for (const Case& c : {Case{"arena", true, "排名 120 → 95"}, Case{"expedition", false, ""}}) {
        SCOPED_TRACE(c.name);
        auto* pvp = dynamic_cast<PVPWinPopView*>(Root()->ShowView(PVPWinPopView::Name));
        ASSERT_NE(pvp, nullptr);
        if (c.arena) {
            auto arena = std::make_shared<M::PvpBattleResult>();
            arena->session(std::make_shared<M::PvpSession>());
            arena->session()->userBeginRank(120);
            arena->session()->userEndRank(95);
            pvp->Setup(arena);
        } else {
            pvp->Setup(std::make_shared<M::ExpeditionBattleResult>());
        }
        Wait(0.3);
        EXPECT_EQ(t.IsVisible(PathOf(pvp->RankText->GetNode())), c.arena);
        EXPECT_EQ(pvp->RankText->text(), c.rank);
        EXPECT_EQ(pvp->result() != nullptr, c.arena);
        if (c.arena) t.Screenshot("battle_view_PVPWinPopView_arena.png");
        pvp->Close();
        Wait(0.3);
    }
}

TEST_F(ResultViewsTest, TheSpellOfferIsUsedOnceAndRemembersTheSwitch) {
    auto* offer = dynamic_cast<UseSpellPopView*>(Root()->ShowView(UseSpellPopView::Name));
    ASSERT_NE(offer, nullptr);
    const Ref<PopView> offerRef(offer);
    std::shared_ptr<G::Member> hero = Hero("炎术士", "火球术");
    offer->Load(hero, nullptr);
    int used = 0;
    bool unremind = false;
    offer->UseClick().Subscribe([&](UseSpellPopView& v) {
        ++used;
        unremind = v.UnremindToggle->isOn();
        EXPECT_EQ(v.Member(), hero);
    });
    Wait(0.3);
    EXPECT_EQ(offer->SpellName->text(), "火球术");
    EXPECT_EQ(offer->SpellDesc->text(), "对一名敌人造成火焰伤害");
    EXPECT_TRUE(t.Tap(PathOf(offer->UnremindToggle->GetNode())));
    EXPECT_TRUE(offer->UnremindToggle->isOn());
    t.Screenshot("battle_view_UseSpellPopView_loaded.png");
    const std::string use = PathIn(*offer, "Content/UseButton");
    EXPECT_TRUE(t.Tap(use));
    t.Tap(use);  // a second tap while it closes
    Wait(0.3);
    EXPECT_EQ(used, 1);
    EXPECT_TRUE(unremind);
    EXPECT_TRUE(Closed(offerRef));

    // A hero without a unique spell, and no card: an empty offer that still works.
    auto* bare = dynamic_cast<UseSpellPopView*>(Root()->ShowView(UseSpellPopView::Name));
    ASSERT_NE(bare, nullptr);
    bare->Load(nullptr, nullptr);
    bare->UseClick().Subscribe([&](UseSpellPopView&) { ++used; });
    Wait(0.3);
    EXPECT_EQ(bare->SpellName->text(), "");
    EXPECT_TRUE(t.Tap(PathIn(*bare, "Content/UseButton")));
    Wait(0.3);
    EXPECT_EQ(used, 2);
}

TEST_F(ResultViewsTest, TheHiddenShopNoticeClosesItself2sAfterItShows) {
    auto* notice = dynamic_cast<HiddenStoreMessageView*>(Root()->ShowView(HiddenStoreMessageView::Name));
    ASSERT_NE(notice, nullptr);
    notice->Setup(0, "天空中出现了飞艇~");
    Wait(0.3);
    EXPECT_EQ(notice->Message->text(), "天空中出现了飞艇~");
    Wait(1.5);
    EXPECT_FALSE(notice->IsClosing());
    Wait(0.6);
    EXPECT_TRUE(notice->IsClosing());
}

}  // namespace
