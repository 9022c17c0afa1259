/*
 * Checks the headless battle at three levels: whole battles through BattleRunner::Run, the view's
 * promises about animations through ticks driven by hand, and the built program through its exit
 * codes and output. Determinism is tested by playing a spec twice and comparing the outcomes. The
 * fixture tests construct a FixtureData first, because heroes and design tables are read from the
 * shared DataManage. Tests that write files use temporary directories named after the process id,
 * so two test processes do not overwrite each other's files.
 */
#include "apps/battle-headless/BattleRunner.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "apps/battle-headless/BattleTeams.h"
#include "apps/battle-headless/FixtureData.h"
#include "apps/battle-headless/HeadlessBattleView.h"
#include "battle/DestroyRecord.h"
#include "battle/actions/AttackAction.h"
#include "battle/director/TestBattle.h"
#include "battle/spells/Spell.h"
#include "battle/spells/SpellInfo.h"
#include "battle/spells/Targets.h"
#include "battle/units/MonsterInfo.h"
#include "battle/units/Stage.h"
#include "battle/units/Team.h"
#include "dataengine/DataManage.h"
#include "model/account/AccData.h"
#include "model/account/UserSkill.h"
#include "model/game/GameData.h"
#include "model/game/SkillRecords.h"
#include "platform/net/testing/ProgramRun.h"

namespace Zentro::Glimmark::Apps {
namespace {

using Model::Ptr;

// Five heroes meet five enemies in each stage. The loader captures the stage count by value
// because it runs after this function has returned.
BattleSpec Synthetic(BattleMode mode, uint64_t seed, int32_t stages = 3) {
    BattleSpec spec;
    spec.mode = mode;
    spec.seed = seed;
    spec.load = [stages](Director& d) { return BattleTeams::LoadSynthetic(d, 5, stages, 5); };
    return spec;
}

// One line per item, as "stamp:color,count,chain". The arena test compares this with the record
// text itself, so the format has to stay equal to what a destroy record is written as.
std::string ItemsText(const std::vector<HeadlessBattleView::ShownItem>& items) {
    std::ostringstream s;
    for (const auto& i : items) s << i.stamp << ':' << i.color << ',' << i.count << ',' << i.chain << '\n';
    return s.str();
}

// The items the replay showed in the first round: the stamps start again with every round.
std::vector<HeadlessBattleView::ShownItem> FirstRound(const std::vector<HeadlessBattleView::ShownItem>& items) {
    std::vector<HeadlessBattleView::ShownItem> first;
    for (size_t i = 0; i < items.size(); ++i) {
        // The time since the round began drops only when a new round has started: times of 100,
        // 900, 50 keep the first two items. Equal times stay in the same round.
        if (i > 0 && items[i].sinceRound < items[i - 1].sinceRound) break;
        first.push_back(items[i]);
    }
    return first;
}

// Two runs that must have played one battle.
void ExpectSameBattle(const BattleOutcome& a, const BattleOutcome& b) {
    // The trace is not compared here, because one caller plays its second battle with tracing off.
    // The float ratio is compared exactly on purpose: the same battle does the same arithmetic, so
    // no tolerance is needed.
    EXPECT_EQ(a.destroyRecord, b.destroyRecord);
    EXPECT_EQ(a.winner, b.winner);
    EXPECT_EQ(a.hpRatio, b.hpRatio);
    EXPECT_EQ(a.elapsed, b.elapsed);
    EXPECT_EQ(a.swaps, b.swaps);
}

// Plays seed 42 twice in each mode and compares the traces, then plays seed 43. The last step
// matters, since a battle that ignored its seed would pass the other comparisons.
TEST(BattleRunner, OneSeedGivesByteIdenticalBattlesInEveryMode) {
    for (BattleMode mode : {BattleMode::PveAuto, BattleMode::PveBot, BattleMode::Pvp}) {
        SCOPED_TRACE(BattleModeName(mode));
        const BattleOutcome a = BattleRunner::Run(Synthetic(mode, 42));
        const BattleOutcome b = BattleRunner::Run(Synthetic(mode, 42));
        // The reason is printed here, because a battle that was refused or got stuck would make
        // the trace checks below fail with no hint of the cause.
        ASSERT_TRUE(a.Ok()) << a.error << (a.stuck ? " stuck" : "");
        EXPECT_NE(a.winner, Side::None);
        EXPECT_FALSE(a.trace.empty());
        EXPECT_EQ(a.trace, b.trace);
        ExpectSameBattle(a, b);
        EXPECT_NE(a.trace.find(" BeginBattle\n"), std::string::npos);
        EXPECT_NE(a.trace.find(" EndBattle\n"), std::string::npos);
        EXPECT_NE(a.trace.find(" Hit "), std::string::npos);
        // Another seed plays another battle.
        EXPECT_NE(BattleRunner::Run(Synthetic(mode, 43)).trace, a.trace);
    }
}

TEST(BattleRunner, TheTraceSwitchDoesNotChangeTheBattle) {
    // Without a trace nothing may be drawn at another time: the same seed plays the same battle.
    for (BattleMode mode : {BattleMode::PveAuto, BattleMode::PveBot, BattleMode::Pvp}) {
        // Three modes with four seeds make twelve pairs of battles, so a draw that depends on
        // tracing has several different boards on which to show up.
        for (uint64_t seed : {1u, 2u, 3u, 42u}) {
            SCOPED_TRACE(std::string(BattleModeName(mode)) + " seed " + std::to_string(seed));
            BattleSpec spec = Synthetic(mode, seed);
            const BattleOutcome traced = BattleRunner::Run(spec);
            // The spec is reused with only this switch changed, so a difference between the
            // outcomes can come from nothing else in it.
            spec.tracing = false;
            const BattleOutcome silent = BattleRunner::Run(spec);
            ASSERT_TRUE(traced.Ok()) << traced.error;
            EXPECT_TRUE(silent.trace.empty());
            ExpectSameBattle(silent, traced);
        }
    }
}

// Tells the two ways of playing a level apart by their swaps: auto battle wins without one, while
// the bot has to make some.
TEST(BattleRunner, LevelBattlesAreWonByAutoBattleAndByTheBot) {
    const BattleOutcome autoBattle = BattleRunner::Run(Synthetic(BattleMode::PveAuto, 7));
    ASSERT_TRUE(autoBattle.Ok()) << autoBattle.error;
    EXPECT_TRUE(autoBattle.isWin);
    EXPECT_EQ(autoBattle.swaps, 0);
    // The counter and the trace are kept separately by the view, so both are checked for the
    // absence of swaps.
    EXPECT_EQ(autoBattle.trace.find(" Swap "), std::string::npos);
    EXPECT_GT(autoBattle.hpRatio, 0.0f);
    EXPECT_LE(autoBattle.hpRatio, 1.0f);

    const BattleOutcome bot = BattleRunner::Run(Synthetic(BattleMode::PveBot, 7));
    ASSERT_TRUE(bot.Ok()) << bot.error;
    EXPECT_TRUE(bot.isWin);
    EXPECT_GT(bot.swaps, 0);
    EXPECT_FALSE(bot.destroyRecord.empty());
    // Three stages: the next-stage animation plays between them.
    size_t stages = 0;
    // The leading space and the newline make the whole event name match, and searching again from
    // at + 1 moves past the match just counted.
    for (size_t at = bot.trace.find(" BeginStage\n"); at != std::string::npos;
         at = bot.trace.find(" BeginStage\n", at + 1))
        ++stages;
    // Synthetic was called without a stage count, so its default of three applies.
    EXPECT_EQ(stages, 3u);
}

TEST(BattleRunner, AnArenaBattleReplaysTheOpponentsRecordExactly) {
    // A made-up record first; then the record the first battle posted, as the next opponent of that
    // player replays it.
    BattleSpec first = Synthetic(BattleMode::Pvp, 5, 1);
    // No record is given in this spec, so the runner makes one from the battle's seed; the
    // comparison with MakeEnemyRecord(5) below relies on that.
    const BattleOutcome a = BattleRunner::Run(first);
    ASSERT_TRUE(a.Ok()) << a.error;
    EXPECT_EQ(a.enemyRecord, BattleRunner::MakeEnemyRecord(5));
    ASSERT_FALSE(a.destroyRecord.empty());

    // A different seed from the first battle, so a runner that ignored the given record would
    // replay one made from seed 6 and not the posted one.
    BattleSpec second = Synthetic(BattleMode::Pvp, 6, 1);
    second.enemyRecord = a.destroyRecord;
    const BattleOutcome b = BattleRunner::Run(second);
    ASSERT_TRUE(b.Ok()) << b.error;

    // Both battles go through the same checks, and the trace scope names the one that failed.
    for (const auto& [name, outcome] : {std::pair{"made-up", &a}, std::pair{"posted", &b}}) {
        SCOPED_TRACE(name);
        // Later rounds are cut off because the replay starts over in each of them, which would
        // repeat the record's items.
        const auto shown = FirstRound(outcome->shownEnemyItems);
        // Every group of the record, in its order, each once the round's clock reached its stamp.
        auto record = DestroyRecord::Parse(outcome->enemyRecord);
        EXPECT_EQ(ItemsText(shown), outcome->enemyRecord);
        EXPECT_EQ(shown.size(), record->DestroyRecordItems().size()) << "the round waits for the whole replay";
        // The replay's clock has run one frame by the end of the round's first update.
        for (size_t i = 0; i < shown.size(); ++i) {
            // The recorded time lags the replay's clock by up to one frame. A group stamped 500
            // may therefore be shown at 500 - FrameMs at the earliest, and this lower bound
            // catches one shown too soon.
            EXPECT_GE(shown[i].sinceRound + HeadlessBattleView::FrameMs, shown[i].stamp);
            // At most one group per update: a group right after another may wait a frame more.
            if (i == 0 || shown[i].stamp - shown[i - 1].stamp >= HeadlessBattleView::FrameMs) {
                // Together with the check above, a group stamped 500 must be shown from 500 -
                // FrameMs up to, but not including, 500. A group less than a frame behind its
                // predecessor is exempt, since the predecessor may have used up that update.
                EXPECT_LT(shown[i].sinceRound, shown[i].stamp) << "shown in the first frame it was due";
            }
        }
    }
}

// Drives the runner into its time cap with two sides whose hit points and defences are all 1e9,
// and checks that running out of time is neither a win nor an error.
TEST(BattleRunner, ABattleThatNeverEndsIsReportedStuck) {
    BattleSpec spec;
    spec.mode = BattleMode::PveBot;
    spec.seed = 1;
    // One virtual minute in place of the default twenty keeps the number of ticks low.
    spec.timeCap = 60 * 1000;
    // Neither side can hurt the other.
    spec.load = [](Director& d) {
        // The null entry stands for the enemy: the first pass adds a wall to the player's team,
        // the second puts an identical one into a new stage. Both sides are thus built by the same
        // lines.
        for (Team* team : std::initializer_list<Team*>{d.PlayerTeam().get(), nullptr}) {
            auto m = std::make_shared<MonsterInfo>();
            m->Name("Wall");
            m->HP(1e9f);
            m->PhysicsDefense(1e9f);
            m->MagicDefense(1e9f);
            m->Spells().push_back(SpellInfo::CreateEnemyAttack(DamageType::Physics));
            if (team) {
                team->AddMember(m);
            } else {
                auto stage = std::make_shared<Stage>();
                stage->EnemyTeam()->AddMember(m);
                d.Stages().push_back(stage);
            }
        }
        return std::string();
    };
    const BattleOutcome out = BattleRunner::Run(spec);
    EXPECT_TRUE(out.error.empty()) << out.error;
    EXPECT_TRUE(out.stuck);
    EXPECT_FALSE(out.ended);
    EXPECT_FALSE(out.Ok());
    EXPECT_FALSE(out.isWin);
    // The runner tests the cap before each tick, so the battle stops on the first frame at or past
    // 60000 and overshoots by at most one frame. Elapsed is read before the view drains, so the
    // closing animations do not count.
    EXPECT_GE(out.elapsed, spec.timeCap);
    EXPECT_LT(out.elapsed, spec.timeCap + HeadlessBattleView::FrameMs + 1);
}

// Covers two refusals: a loader that returns an error text, and a spec with no loader at all, for
// which the runner supplies its own text.
TEST(BattleRunner, TeamsThatCannotFightAreRefusedWithTheirReason) {
    BattleSpec spec;
    spec.load = [](Director& d) { return BattleTeams::LoadSynthetic(d, 0, 1, 1); };
    BattleOutcome out = BattleRunner::Run(spec);
    EXPECT_FALSE(out.Ok());
    EXPECT_EQ(out.error, "a battle needs a hero, a stage and an enemy");
    // A refused battle returns early, and this shows that its director was disposed on that path
    // too and is no longer the current one.
    EXPECT_EQ(Director::Current(), nullptr);
    spec.load = nullptr;
    EXPECT_EQ(BattleRunner::Run(spec).error, "no teams to load");
}

// ---- the view's contract

class ViewContract : public ::testing::Test {
protected:
    // The view already exists here, since its member initializer runs when the fixture is
    // constructed, and the director is built on it. The members are kept in the order added, so
    // the indexes used by the tests mean 0 for "a" and 1 for "b".
    void SetUp() override {
        director = Testing::TestDirector::Make(view);
        for (const char* name : {"a", "b"}) {
            auto m = std::make_shared<MonsterInfo>();
            m->Name(name);
            m->HP(100);
            members.push_back(director->PlayerTeam()->AddMember(m));
        }
    }
    void TearDown() override { director->Dispose(); }

    Ptr<HeadlessBattleView> view = std::make_shared<HeadlessBattleView>();
    Ptr<Testing::TestDirector> director;
    std::vector<Ptr<Member>> members;
};

// The number of hits is target entries times hits per entry: 2 x 3 = 6, 2 x 2 = 4 for one member
// listed twice, and 0 x 2 = 0. An attack with no targets must still complete, or whatever waits
// for it would never go on.
TEST_F(ViewContract, AnAttackHitsEveryTargetEntryForEveryHitThenCompletesOnALaterTick) {
    struct Case {
        const char* name;
        std::vector<int32_t> targets;  // indexes into members; an index twice is two entries
        int32_t totalHit;
        size_t hits;
    };
    const Case cases[] = {
        {"two targets, three hits", {0, 1}, 3, 6},
        {"a target listed twice", {1, 1}, 2, 4},
        {"no targets", {}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto attack = std::make_shared<AttackAction>();
        attack->Actor(members[0].get());
        auto targets = std::make_shared<Targets>();
        for (int32_t i : c.targets) targets->AddTarget(members[static_cast<size_t>(i)].get());
        attack->Targets(targets);
        attack->TotalHit(c.totalHit);
        Ptr<AttackAnimationController> controller = view->PlayAttackAnimation(attack);
        ASSERT_TRUE(controller);
        std::vector<std::pair<Member*, int32_t>> hits;
        bool completed = false;
        // Subscribing after PlayAttackAnimation has returned works only because the view raises
        // nothing inside that call; an earlier hit would be lost. The handler also fails the test
        // if a hit arrives after completion.
        auto hit = controller->Hit.Subscribe([&](const AttackAnimationController&, const AnimationHitEventArgs& e) {
            EXPECT_FALSE(completed);
            hits.emplace_back(e.Target().get(), e.Hit());
        });
        controller->Completed().Subscribe([&](const AnimationController&) { completed = true; });
        EXPECT_FALSE(controller->IsCompleted()) << "never inside the call";
        int32_t ticks = 0;
        // The limit of 100 ticks turns an animation that never completes into a failed check
        // instead of a hang.
        while (!completed && ticks < 100) {
            view->Tick(*director);
            ++ticks;
        }
        EXPECT_TRUE(completed);
        // More than one tick is demanded even for the case without targets, so an attack is not
        // one of the instant animations.
        EXPECT_GT(ticks, 1);
        EXPECT_EQ(hits.size(), c.hits);
        if (c.hits == 6) {
            // The order is by target first and then by hit, counted from 0: all three hits on "a"
            // come before the first on "b". Only this case has six hits, so the condition selects
            // it.
            const std::vector<std::pair<Member*, int32_t>> expected = {{members[0].get(), 0}, {members[0].get(), 1},
                                                                       {members[0].get(), 2}, {members[1].get(), 0},
                                                                       {members[1].get(), 1}, {members[1].get(), 2}};
            EXPECT_EQ(hits, expected);
        }
        controller->Hit.Unsubscribe(hit);
    }
}

// Starts one animation that takes time and four instant ones, and records the order of their
// events in one list, so that order across controllers can be compared as well.
TEST_F(ViewContract, DestroysReportBeforeTheyCompleteAndInstantOnesWaitForTheNextTick) {
    std::vector<std::string> order;
    auto destroy = view->DoDestroyCellAnimation(nullptr);
    destroy->Destroyed.Subscribe([&](const DestroyAnimationController&) { order.push_back("destroyed"); });
    destroy->Completed().Subscribe([&](const AnimationController&) { order.push_back("destroy completed"); });
    auto stage = view->DoBeginStageAnimation();
    stage->Completed().Subscribe([&](const AnimationController&) { order.push_back("stage"); });
    auto finalAttack = view->DoUpdateFinalAttack();
    finalAttack->Completed().Subscribe([&](const AnimationController&) { order.push_back("final"); });
    auto update = view->DoUpdateAttack(members[0]);
    update->Completed().Subscribe([&](const AnimationController&) { order.push_back("update"); });
    auto next = view->DoStepNextStageAnimation();
    next->Completed().Subscribe([&](const AnimationController&) { order.push_back("next"); });
    // None may be complete yet, because the callers subscribe after the call returns and would
    // miss an earlier event.
    for (const auto& c : {stage, finalAttack, update, next}) EXPECT_FALSE(c->IsCompleted());

    view->Tick(*director);
    // The instant ones complete on the next tick, in the order asked.
    EXPECT_EQ(order, (std::vector<std::string>{"stage", "final", "update", "next"}));
    // The destroy is the one still running after the first tick. HasPending ends the loop once it
    // is done, and the counter bounds it if that never happens.
    for (int32_t i = 0; i < 100 && view->HasPending(); ++i) view->Tick(*director);
    EXPECT_EQ(order, (std::vector<std::string>{"stage", "final", "update", "next", "destroyed", "destroy completed"}));
    // Lines are written when an animation is asked for, not when it completes: the destroy is
    // first here although it finished last. The "-" is what a null cell is written as.
    EXPECT_EQ(view->Trace(),
              "0 DestroyCell -\n0 StageAnimation\n0 FinalAttack\n0 UpdateAttack A0:a\n0 NextStageAnimation\n");
}

// ---- on the design fixture

// The account's heroes of the loaded fixture.
BattleTeams::Cards FixtureHeroes() {
    // A FixtureData has to be alive when this is called, as it reads the shared account. The
    // result is a list of its own holding the same card objects.
    const auto& owned = DataEngine::DataManage::SharedInstance().AccInfo()->UserCards()->Items();
    return BattleTeams::Cards(owned.begin(), owned.end());
}

// A level battle of `heroes` on seed 3.
BattleSpec LevelSpec(const BattleTeams::Cards& heroes, int32_t level) {
    // The mode is left at its default, auto battle. The heroes are captured by value, so the spec
    // can be run again after the caller's list is gone.
    BattleSpec spec;
    spec.seed = 3;
    spec.load = [heroes, level](Director& d) { return BattleTeams::LoadLevel(d, heroes, level); };
    return spec;
}

TEST(BattleRunnerFixture, TheAccountsHeroesPlayALevelOfTheDesignFixture) {
    FixtureData fixture(GLIM_TESTDATA);
    const BattleTeams::Cards heroes = FixtureHeroes();
    const BattleSpec spec = LevelSpec(heroes, 20101);
    const BattleOutcome out = BattleRunner::Run(spec);
    ASSERT_TRUE(out.Ok()) << out.error << (out.stuck ? " stuck" : "");
    // Both runs use the same card objects, so equal traces also show that the first battle left
    // nothing on them that alters the second.
    EXPECT_EQ(out.trace, BattleRunner::Run(spec).trace);
    EXPECT_NE(out.trace.find("Goblin"), std::string::npos);

    EXPECT_EQ(BattleRunner::Run(LevelSpec(heroes, 29999)).error, "no such level 29999");
    // The fixture's level 30101 lists no enemy for its one stage: nothing to fight, so no win.
    EXPECT_EQ(BattleRunner::Run(LevelSpec(heroes, 30101)).error, "level 30101 has no enemy");
    // The level itself can be played, so the refusal comes from the empty hero list. The level is
    // checked before the heroes, which is why the two calls above report level errors.
    EXPECT_EQ(BattleRunner::Run(LevelSpec({}, 20101)).error, "no hero can join the battle");
}

// The fixture's skills and heroes hold together, so that its battles mean something: each "%Name%" of
// a skill's text, the healing amount of each healing skill and the gem damage of each default skill
// have value rows of that skill, and
// every hero, as the design maps its skills and as the account holds it, has a default (gem) attack.
TEST(BattleRunnerFixture, EverySkillFindsItsValueRowsAndEveryHeroHasADefaultSpell) {
    FixtureData fixture(GLIM_TESTDATA);
    Model::GameData& data = *DataEngine::DataManage::SharedInstance().GameInfo();
    // Without this guard an empty table would let the loop below pass without checking a single
    // skill.
    ASSERT_GT(data.Skill()->CardSkills.Count(), 0u);
    for (const auto& [id, skill] : data.Skill()->CardSkills) {
        // The names of the skill's value rows. A skill without rows leaves the set empty, which is
        // an error only if its text or type asks for a value.
        std::set<std::string> values;
        if (const auto rows = data.Skill()->GetSkillValues(id))
            for (const auto& row : *rows) values.insert(row->skillAttribute());
        const std::string& text = skill->skillExt();
        // Walks the text in pairs of percent signs: in "a%Y%b" open is 1, close is 3, and
        // substr(2, 1) gives "Y". Moving open to close makes the next search start behind the
        // pair. A sign without a partner stops the test, so a skill text cannot contain a plain
        // percent sign.
        for (size_t open = text.find('%'); open != std::string::npos; open = text.find('%', open + 1)) {
            const size_t close = text.find('%', open + 1);
            ASSERT_NE(close, std::string::npos) << "skill " << id << ": " << text;
            const std::string name = text.substr(open + 1, close - open - 1);
            EXPECT_TRUE(values.count(name)) << "skill " << id << " has no value row " << name;
            open = close;
        }
        if (static_cast<SpellType>(skill->spellType()) == SpellType::Healing) {
            EXPECT_TRUE(values.count("HL_HP")) << "healing skill " << id << " has no HL_HP row";
        }
        // Without it the gems a default attack destroys add nothing.
        if (static_cast<TriggerType>(skill->skillType()) == TriggerType::Default) {
            EXPECT_TRUE(values.count(std::string(Spell::DamageField))) << "gem skill " << id << " has no damage row";
        }
    }

    // A card from which no unit can be made counts as having no default spell, so it fails the
    // check instead of being skipped.
    auto hasDefaultSpell = [](const Model::UserCard& card) {
        const Ptr<MonsterInfo> unit = MonsterInfo::FromUserCard(card);
        if (!unit) return false;
        for (const Ptr<SpellInfo>& spell : unit->Spells())
            if (spell && spell->TriggerType() == TriggerType::Default) return true;
        return false;
    };
    ASSERT_GT(data.Card()->CardInfos.Count(), 0u);
    for (const auto& [id, hero] : data.Card()->CardInfos) {
        Model::UserCard card(7, id);
        card.qualityId(1);
        card.cardLv(1);
        // The card gets a skill list of its own, which the loop fills with the skills the design
        // maps to the hero. Each is held at level 1 and unlocked, so that a missing default attack
        // points to the design data and not to the card's state.
        card.cardSkills(std::make_shared<Model::ObservableCollection<Ptr<Model::UserSkill>>>());
        for (const Ptr<Model::CardSkill>& skill : *data.Card()->GetCardSkills(id)) {
            auto held = std::make_shared<Model::UserSkill>();
            held->cardId(id);
            held->skillId(skill->tid());
            held->skillLv(1);
            held->unlock(true);
            card.cardSkills()->Add(held);
        }
        EXPECT_TRUE(hasDefaultSpell(card)) << "hero " << id << " as the design maps its skills";
    }
    for (const Ptr<Model::UserCard>& card : FixtureHeroes())
        EXPECT_TRUE(hasDefaultSpell(*card)) << "hero " << card->cardId() << " of the account";
}

// The constants come from the design data the runner is given, as in the client.
TEST(BattleRunnerFixture, ABattleOnDesignDataReadsItsConstants) {
    // The fixture lives for one call, so each run plays on the data of its own folder. The heroes
    // are fetched after it is loaded, and the trace is returned by value.
    auto play = [](const std::string& testdata) {
        FixtureData fixture(testdata);
        const BattleOutcome out = BattleRunner::Run(LevelSpec(FixtureHeroes(), 20101));
        EXPECT_TRUE(out.Ok()) << out.error;
        return out.trace;
    };
    // A copy of the fixture whose defence constant is 100 in place of the built-in 3500.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("glim-runner-design-" + std::to_string(::getpid()));
    // A process id can come round again, so a folder left by an earlier process is cleared first;
    // copy_file would otherwise fail on the existing file.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "design");
    std::filesystem::create_directories(dir / "account");
    std::filesystem::copy_file(GLIM_TESTDATA "/account/account.json", dir / "account" / "account.json");
    std::ostringstream text;
    text << std::ifstream(GLIM_TESTDATA "/design/GameDictionary.json").rdbuf();
    std::string design = text.str();
    const std::string from = "{\"AttackFactor\",\"fast\",";
    // Stops the test if the entry is no longer written this way in the fixture. Otherwise replace
    // would be called with npos and throw.
    ASSERT_NE(design.find(from), std::string::npos);
    design.replace(design.find(from), from.size(), "{\"AttackFactor\",\"100\",");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // play reads it.
    std::ofstream(dir / "design" / "GameDictionary.json") << design;

    const std::string changed = play(dir.string());
    std::filesystem::remove_all(dir);
    // Same seed, heroes and level, so differing traces mean that the changed constant reached the
    // battle.
    EXPECT_NE(changed, play(GLIM_TESTDATA));
}

// Runs the built program and judges it by exit code alone: 0 when the battle matches the checked
// trace, 1 when it differs.
TEST(BattleHeadlessProgram, WritesATraceAndChecksItByteForByte) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("glim-battle-headless-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string trace = (dir / "trace.txt").string();
    const std::string program = GLIM_BATTLE_HEADLESS;
    // `timeout` bounds each run; the battle itself is bounded in virtual time.
    auto run = [&](const std::string& args) {
        // std::system returns a wait status, which has to be unpacked to get the exit code. A
        // shell ended by a signal gives -1, and a run cut off by timeout gives 124, so neither can
        // pass for the 0 or 1 expected below.
        const int status = std::system(("timeout 60 '" + program + "' " + args + " >/dev/null 2>&1").c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    for (const char* mode : {"pve-bot", "pvp"}) {
        SCOPED_TRACE(mode);
        const std::string m = std::string(" --mode ") + mode;
        EXPECT_EQ(run("--seed 11" + m + " --trace '" + trace + "'"), 0);
        EXPECT_GT(std::filesystem::file_size(trace), 0u);
        EXPECT_EQ(run("--seed 11" + m + " --check '" + trace + "'"), 0);
        EXPECT_EQ(run("--seed 12" + m + " --check '" + trace + "'"), 1) << "another seed, another battle";
        // One extra byte at the end must be enough to fail, so the check cannot stop where the new
        // trace ends.
        std::ofstream(trace, std::ios::app) << "x";
        EXPECT_EQ(run("--seed 11" + m + " --check '" + trace + "'"), 1);
        // One file for both: the check reads it before the new trace replaces it.
        EXPECT_EQ(run("--seed 11" + m + " --trace '" + trace + "' --check '" + trace + "'"), 1);
        // The command is the same as before but now succeeds: the failed check did not keep the
        // new trace from being written, so the file matches again.
        EXPECT_EQ(run("--seed 11" + m + " --trace '" + trace + "' --check '" + trace + "'"), 0);
    }
    std::filesystem::remove_all(dir);
}

using Platform::Testing::ProgramRun;

ProgramRun RunBattleHeadless(const std::string& args) {
    return Platform::Testing::RunProgram(GLIM_BATTLE_HEADLESS, args, 60);
}

// Each bad argument must give exit code 2, a message naming it, and no "battle:" in the output,
// which shows that nothing was played. The help must list the defaults as written here, so
// changing a default means changing this list.
TEST(BattleHeadlessProgram, TheHelpAndEachBadArgument) {
    const ProgramRun help = RunBattleHeadless("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* part : {"usage:", "design/GameDictionary.json", "account/account.json", "(default: 20261229)",
                             "(default: 20101)", "(default: pve-auto)", "--verbose", "2  bad arguments"})
        EXPECT_NE(help.output.find(part), std::string::npos) << part << "\n" << help.output;

    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("glim-battle-args-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    struct Case {
        std::string args, says;
    };
    // "2x" and "-1" are here because a lenient number parser would accept them, reading the first
    // as 2 and wrapping the second to a huge unsigned value.
    const std::vector<Case> cases = {
        {"--seed x", "bad argument --seed x"},
        {"--seed -1", "bad argument --seed -1"},
        {"--level 2x", "bad argument --level 2x"},
        {"--mode nope", "bad argument --mode nope"},
        {"--bogus 1", "bad argument --bogus 1"},
        {"--trace", "incomplete argument --trace"},
        // Refused before the battle: nothing is played, and a folder is no trace file.
        {"--trace '" + (dir / "no-such-folder" / "t.txt").string() + "'", "cannot write the trace"},
        {"--trace '" + dir.string() + "'", "cannot write the trace"},
    };
    for (const Case& c : cases) {
        const ProgramRun r = RunBattleHeadless(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
        EXPECT_EQ(r.output.find("battle:"), std::string::npos) << c.args << "\n" << r.output;
    }
    // The last case named this folder as the trace file, and the refusal must leave it in place.
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    std::filesystem::remove_all(dir);
}

// Both runs use one seed and mode, so the switch is the only difference. The verbose run also
// proves that this battle produces the line, without which its absence from the quiet run would
// mean nothing.
TEST(BattleHeadlessProgram, TheBoardsDeveloperLinesShowOnlyWhenVerbose) {
    const ProgramRun quiet = RunBattleHeadless("--seed 5 --mode pve-bot");
    EXPECT_EQ(quiet.exitCode, 0) << quiet.output;
    EXPECT_NE(quiet.output.find("result:  "), std::string::npos) << quiet.output;
    EXPECT_EQ(quiet.output.find("Find blank cell below"), std::string::npos) << quiet.output;
    const ProgramRun verbose = RunBattleHeadless("--seed 5 --mode pve-bot --verbose");
    EXPECT_EQ(verbose.exitCode, 0) << verbose.output;
    EXPECT_NE(verbose.output.find("Find blank cell below"), std::string::npos) << verbose.output;
}

// Writes a trace, changes its result line, and expects the failed check to quote both the changed
// line from the file and the real one from the new run.
TEST(BattleHeadlessProgram, ACheckThatFailsShowsTheExpectedAndTheActualLine) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("glim-battle-check-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string trace = (dir / "trace.txt").string();
    ASSERT_EQ(RunBattleHeadless("--seed 5 --trace '" + trace + "'").exitCode, 0);
    std::string text;
    {
        // Binary mode keeps the bytes as they are, so the inserted word is the only difference
        // from what the program wrote.
        std::ifstream in(trace, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        text = all.str();
    }
    const size_t at = text.find("Result winner=");
    ASSERT_NE(at, std::string::npos);
    // The line up to, but not including, its newline, taken before the text is changed.
    const std::string actual = text.substr(at, text.find('\n', at) - at);
    // The word goes in front of the old winner, so "Result winner=X" becomes "Result
    // winner=NobodyX". That is why the expected line is searched below without a newline, while
    // the actual one is matched to its end.
    text.insert(at + std::string("Result winner=").size(), "Nobody");
    std::ofstream(trace, std::ios::binary | std::ios::trunc) << text;

    const ProgramRun r = RunBattleHeadless("--seed 5 --check '" + trace + "'");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("differs from " + trace + " at line "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("  expected: Result winner=Nobody"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("  actual:   " + actual + "\n"), std::string::npos) << r.output;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Zentro::Glimmark::Apps
