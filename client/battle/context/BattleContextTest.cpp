// The contexts without a server: what each kind tells the scene, the retry addresses, the team,
// the opponent's record, the battle clock's kept node and its end, and the card states.
#include "client/battle/context/BattleContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "battle/units/Team.h"
#include "client/battle/context/ArenaBattleContext.h"
#include "client/battle/context/ExpeditionBattleContext.h"
#include "client/battle/context/PVEBattleContext.h"
#include "model/session/BattleLevel.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/HeadlessStepper.h"

namespace {

namespace G = Zentro::Glimmark;
namespace M = Zentro::Glimmark::Model;
using M::Ptr;

// The stepper member supplies the engine in which contexts create their clock nodes. The
// destructor body runs before members are destroyed, so clearing Current there lets a leftover
// context remove its timer while the engine still exists.
class BattleContextTest : public ::testing::Test {
protected:
    BattleContextTest() { Platform::EngineLog::SetEcho(false); }
    ~BattleContextTest() override { BattleContext::Current(nullptr); }

    // Builds a team whose cards carry nothing but their ids, in the order given, so a test can
    // compare teams as plain id lists.
    static Ptr<M::List<Ptr<M::UserCard>>> Cards(std::initializer_list<int32_t> ids) {
        auto list = std::make_shared<M::List<Ptr<M::UserCard>>>();
        for (int32_t id : ids) {
            auto c = std::make_shared<M::UserCard>();
            c->cardId(id);
            list->push_back(c);
        }
        return list;
    }

    Platform::HeadlessStepper stepper;
};

// Builds one context of each kind, fills in what its begin reply would bring, and reads them all
// back through the base class, as the scene does.
TEST_F(BattleContextTest, EachKindTellsTheSceneItsTypeSceneMusicEntryTeamAndRecord) {
    auto pve = std::make_shared<PVEBattleContext>(0.0f, std::make_shared<M::LevelSession>());
    auto info = std::make_shared<M::BattleInfo>();
    info->userCards(Cards({1, 2}));
    pve->BattleInfo(info);

    auto ranked = std::make_shared<ArenaBattleContext>(0.0f, false);
    // This one is never given a battle info, so its row in the table expects an empty team and an
    // empty record instead of a crash on null.
    auto train = std::make_shared<ArenaBattleContext>(0.0f, true);
    auto pvp = std::make_shared<M::PvpBattleInfo>();
    pvp->userCards(Cards({3}));
    pvp->battleInfo(std::make_shared<M::UserPvpInfo>());
    pvp->battleInfo()->battleRecord("500:1,3,0\n");
    ranked->PvPBattleInfo(pvp);

    auto expedition = std::make_shared<ExpeditionBattleContext>(0.0f);
    // The constructor sets only the type, so without this line the entry would still be the base
    // class's "Main".
    expedition->EntryUri("Main/Expedition");
    auto selected = std::make_shared<ExpeditionBattleContext::ExpeditionCardList>();
    selected->push_back(std::make_shared<M::ExpeditionBattleCard>());
    selected->back()->cardId(4);
    // Setting the chosen cards also builds the team list that AllyTeam returns; the card id is
    // already in place, though the shared card would show a later change too.
    expedition->SelectedAllys(selected);
    auto session = std::make_shared<M::ExpeditionBattleSession>();
    session->battleSession(std::make_shared<M::ExpeditionSession>());
    session->battleSession()->battleRecord("700:2,4,1\n");
    expedition->BattleInfo(session);

    struct Case {
        const char* name;
        Ptr<BattleContext> context;
        BattleContextType type;
        int32_t sceneId;
        const char* bgm;
        const char* entry;
        std::vector<int32_t> team;
        const char* record;  // null: not a PVP context
    };
    const Case cases[] = {
        {"map level", pve, BattleContextType::PVE, 40001, "BGM_BATTLE", "Main", {1, 2}, nullptr},
        {"ranked arena", ranked, BattleContextType::PVP, 40016, "BGM_PVP", "Main/PvP", {3}, "500:1,3,0\n"},
        {"training arena", train, BattleContextType::PVP, 40016, "BGM_PVP", "Main", {}, ""},
        {"expedition",
         expedition,
         BattleContextType::Expedition,
         40024,
         "BGM_BATTLE",
         "Main/Expedition",
         {4},
         "700:2,4,1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.context->BattleContextType(), c.type);
        EXPECT_EQ(c.context->SceneId(), c.sceneId);
        EXPECT_EQ(c.context->BGMName(), c.bgm);
        EXPECT_EQ(c.context->EntryUri(), c.entry);
        EXPECT_EQ(c.context->RetryUri(), c.entry) << "without a level, fighting again starts at the entry";
        std::vector<int32_t> team;
        // AllyTeam may return null, as for the training fight; the id list then stays empty and
        // equals the expected empty team.
        if (auto cards = c.context->AllyTeam())
            for (const auto& card : *cards) team.push_back(card->cardId());
        EXPECT_EQ(team, c.team);
        if (c.record) {
            // The cast to a reference throws for a context that is not a PVP one, so a wrong class
            // fails the test here and is not skipped.
            EXPECT_EQ(dynamic_cast<PVPBattleContext&>(*c.context).BattleRecord(), c.record);
        }
    }
    // Compares pointers, not ids: the team list is a separate list, but its elements must be the
    // very cards that were chosen.
    EXPECT_EQ(expedition->AllyTeam()->front(), selected->front()) << "the same cards, as the player's team";
}

// Checks how the retry address is put together from the level type, the level's tid and the
// sub-level's tid. For type 1, level 3 and sub-level 12 it is "/Map/Normal/3/12/vs".
TEST_F(BattleContextTest, FightingALevelAgainGoesToItsSubLevelOnTheMapOfItsType) {
    struct Case {
        int32_t levelType;
        int32_t level;
        int32_t sub;
        const char* uri;
    };
    const Case cases[] = {
        {1, 3, 12, "/Map/Normal/3/12/vs"},
        {2, 3, 12, "/Map/Difficult/3/12/vs"},
        {3, 30001, 30101, "/Map/Special/30001/30101/vs"},
        {0, 7, 1, "/Map/Special/7/1/vs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uri);
        PVEBattleContext context(0.0f, nullptr);
        // An entry that differs from every expected address shows whether RetryUri fell back to it
        // or built its own.
        context.EntryUri("Map/Normal");
        auto level = std::make_shared<M::BattleLevel>();
        level->tid(c.level);
        level->levelType(c.levelType);
        auto sub = std::make_shared<M::BattleSubLevel>();
        sub->tid(c.sub);
        context.Level(level);
        // The level alone is not enough: until a sub-level is set as well, the retry address
        // remains the entry.
        EXPECT_EQ(context.RetryUri(), "Map/Normal") << "no sub-level yet";
        context.SubLevel(sub);
        EXPECT_EQ(context.RetryUri(), c.uri);
        EXPECT_EQ(context.SceneId(), BattleContext::DefaultSceneId) << "no design record for the level";
    }
}

// Follows one clock through creation, a scene load, an explicit destroy and a repeated one, then a
// second clock that goes away only because its context is dropped.
TEST_F(BattleContextTest, TheClockIsAKeptTimerNodeFromTheBeginRequestUntilDestroyTimer) {
    // The scene needs no content; it is registered only so that the load below has something to
    // switch to.
    stepper.GetEngine().AddScene("Battle", [](Platform::Engine&) {});
    auto context = std::make_shared<ArenaBattleContext>(0.35f, false);
    BattleContext::Current(context);
    ASSERT_TRUE(context->Timer());
    // The clock starts at the request offset, not at zero: 0.35 seconds read as 350 milliseconds
    // before any step.
    EXPECT_EQ(context->Timer()->ElapsedMilliseconds(), 350);
    EXPECT_EQ(stepper.GetEngine().Find("[Timer]"), &context->Timer()->GetNode());

    // Loading the scene singly keeps the timer, which goes on counting.
    stepper.GetEngine().LoadScene("Battle");
    stepper.StepSeconds(1);
    ASSERT_TRUE(context->Timer());
    // The 350 milliseconds from the start plus the one stepped second; a clock made anew by the
    // load would have lost the offset.
    EXPECT_EQ(context->Timer()->ElapsedMilliseconds(), 1350);

    context->DestroyTimer();
    EXPECT_FALSE(context->Timer());
    context->DestroyTimer();  // once more: nothing left to destroy
    // The lookup comes after a step, so the check does not depend on the node vanishing within the
    // Destroy call itself.
    stepper.Step();
    EXPECT_EQ(stepper.GetEngine().Find("[Timer]"), nullptr);

    // A context dropped without DestroyTimer leaves no timer behind either.
    BattleContext::Current(std::make_shared<ExpeditionBattleContext>(0.0f));
    // Proves that the second context did create a node, since otherwise the null check at the end
    // would pass without testing anything. The first context's node is already gone, so the one
    // found is new.
    ASSERT_NE(stepper.GetEngine().Find("[Timer]"), nullptr);
    // Current held the only reference, so clearing it runs the destructor, which destroys the
    // timer.
    BattleContext::Current(nullptr);
    stepper.Step();
    EXPECT_EQ(stepper.GetEngine().Find("[Timer]"), nullptr);
}

// Covers both sources of a card id, the fractional energy and the null team.
TEST_F(BattleContextTest, CardStatesCarryEachMembersPictureIdAndEnergyInTeamOrder) {
    G::Team team(G::Side::Ally);
    // The first member has picture id 0 and the second has 120, so the two ids expected below are
    // 11 and 120.
    for (auto [id, image, energy] : {std::tuple{11, 0, 12.9f}, {12, 120, 0.0f}}) {
        auto monster = std::make_shared<G::MonsterInfo>();
        monster->Id(id);
        monster->ImageId(image);
        monster->HP(100);
        team.AddMember(monster)->Energy().BaseValue(energy);
    }
    auto cards = ExpeditionBattleContext::CreateBattleCardInfos(&team);
    ASSERT_EQ(cards->size(), 2u);
    // CreateBattleCardInfos reads only ImageId, so the fall back from 0 to the monster's id has to
    // come from MonsterInfo.
    EXPECT_EQ((*cards)[0]->cardId(), 11) << "without a picture id, the monster's own";
    EXPECT_FLOAT_EQ((*cards)[0]->skillEngrgy(), 12.9f);
    EXPECT_EQ((*cards)[1]->cardId(), 120);
    // A null team yields an empty list and not a null one, so callers may use the result without a
    // check.
    EXPECT_TRUE(ExpeditionBattleContext::CreateBattleCardInfos(nullptr)->empty());
}

}  // namespace
