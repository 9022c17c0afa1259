// The board view over a core board: completion of the core's animations (each raised once, never
// inside the call), the player's taps and drags, bullets to the heroes of a gem's colour, the back
// light, the labels, new gems entering an empty column, the enable order and the hint arrow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/Cell.h"
#include "battle/DestroyGroup.h"
#include "battle/DestroyRecord.h"
#include "battle/Puzzle.h"
#include "battle/SeededRandomSource.h"
#include "battle/TestPuzzleRenderer.h"
#include "battle/director/Director.h"
#include "battle/director/TestBattle.h"
#include "battle/spells/SpellInfo.h"
#include "battle/units/Member.h"
#include "battle/units/MonsterInfo.h"
#include "battle/units/Team.h"
#include "client/battle/board/BattlePuzzle.h"
#include "client/battle/gems/BattleGem.h"
#include "client/battle/gems/BattleGemBullet.h"
#include "client/battle/gems/PuzzleTipArrow.h"
#include "client/battle/scene/Battle.h"
#include "client/battle/units/BattleAlly.h"
#include "client/battle/units/BattleUnitTemplates.h"
#include "client/ui/bars/Collapsable.h"
#include "client/ui/pool/PoolManager.h"
#include "client/ui/testing/UiRootFixture.h"
#include "platform/media/AudioClip.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace {

namespace G = Zentro::Glimmark;
using Platform::Node;
using Platform::Vec2;

// Records every effect by name with its volume.
struct VolumeSound : ISoundSeam {
    // Plays made by name and plays made with a clip land in this one list in call order, so
    // volumes can be checked by position.
    std::vector<std::pair<std::string, float>> played;
    void ChangeBGM(const std::string&, float) override {}
    void PlaySound(const std::string& name) override { played.emplace_back(name, 1.f); }
    // A null clip is recorded under an empty name instead of being dereferenced.
    void PlaySound(const std::shared_ptr<Platform::AudioClip>& clip, float volume) override {
        played.emplace_back(clip ? clip->Name() : "", volume);
    }
    // The same effect can be recorded as plain "SD_MATCH" or as "Audio/SD_MATCH", depending on
    // which overload played it, so both spellings count.
    size_t Count(const std::string& name) const {
        return static_cast<size_t>(std::count_if(played.begin(), played.end(), [&](const auto& p) {
            return p.first == name || p.first == "Audio/" + name;
        }));
    }
};

// How often and when a controller was raised, and whether inside the call that made it.
struct Watch {
    // Counters and not flags, so that a controller raised twice shows up as 2. A time of -1 means
    // the event has not been raised.
    int completed = 0;
    int destroyed = 0;
    double completedAt = -1;
    double destroyedAt = -1;
};

// Fixture with a real core board and a real view joined through the renderer interface. The engine
// frame and the core's update are driven separately: t.Step moves the view alone, Frames moves
// both. Heroes are optional, and SceneWithHeroes has to run before Show, because Show hands the
// scene to the board.
class BattlePuzzleTest : public UiTesting::UiRootTest {
protected:
    void SetUp() override {
        UiRootTest::SetUp();
        // The recorder is a member of the fixture, so it outlives every sound played during the
        // test and its tear-down.
        Root()->Sound(&sounds);
        BattlePuzzle::RegisterTemplate(Platform::Resources::Instance());
        BattleUnitTemplates::Register(Platform::Resources::Instance());
        Platform::Engine& e = t.GetEngine();
        {
            Platform::Engine::SetupBatch batch(e);
            canvas = &e.CreateNode("Board");
            canvas->AddComponent<Platform::Canvas>();
            Platform::RectTransform::Of(*canvas).Stretch();
            board = &BattlePuzzle::Build(e, *canvas);
            // The board sits 200 below the top, so the row above it is on the screen too.
            Platform::RectTransform::Of(board->GetNode()).anchoredPosition({0, -200});
        }
        t.Step(1);
        // The engine node owns the board, so this pointer has an empty deleter. With the default
        // one the board would be deleted a second time when the fixture goes.
        view = std::shared_ptr<G::IPuzzleRenderer>(board, [](G::IPuzzleRenderer*) {});
        // Rows come first here (5, then 7 columns), while the view's own calls take the column
        // first. The fixed seed makes refilled gems the same on every run.
        puzzle = G::Puzzle::Create(view, 5, 7, nullptr, std::make_shared<G::SeededRandomSource>(3));
    }
    void TearDown() override {
        // The director is set in the arena test alone; it is disposed while the UI root still
        // stands.
        if (director) director->Dispose();
        UiRootTest::TearDown();
    }

    // Paints the core board (row 0 first) and shows it, enabled or not.
    void Show(const std::vector<std::string>& rows, bool enabled = true) {
        // An empty list leaves the core board's cells as they are.
        if (!rows.empty()) G::Testing::Paint(*puzzle, rows);
        // `battle` is null unless SceneWithHeroes ran, and then the board works without a scene.
        board->Setup(battle, puzzle);
        // As the scene does: disabled right after the set-up.
        board->Disable();
        if (enabled) board->Enable();
    }
    // Frames of the engine with the core's board run along, as the scene does.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The view's frame runs before the core's update, so a controller raised in this frame
            // is already completed when the core looks at its cells.
            t.Step(1);
            puzzle->Update(16);
        }
    }
    // Engine time in seconds, which follows the engine's time scale.
    double Now() { return t.GetEngine().Time().Time(); }

    // Raised counts and times of a controller, recorded from the frame loop only.
    std::shared_ptr<Watch> Follow(const G::Model::Ptr<G::AnimationController>& c) {
        // The handlers hold the record by shared pointer, so it stays valid for as long as either
        // the controller or the test needs it.
        auto w = std::make_shared<Watch>();
        c->Completed().Subscribe([this, w](const G::AnimationController&) {
            ++w->completed;
            w->completedAt = Now();
        });
        // Destroy controllers raise a second event, when the gem is gone but its bullets may still
        // fly. For other controllers the cast gives null and `destroyed` stays 0.
        if (auto d = std::dynamic_pointer_cast<G::DestroyAnimationController>(c))
            d->Destroyed.Subscribe([this, w](const G::DestroyAnimationController&) {
                ++w->destroyed;
                w->destroyedAt = Now();
            });
        return w;
    }

    // Builds the node path used for taps, such as "Board/Puzzle/Cell(3, 2)/GemImage". It depends
    // on gems being named after their cell, column first, which the first test checks.
    std::string Path(int32_t column, int32_t row) const {
        return "Board/Puzzle/Cell(" + std::to_string(column) + ", " + std::to_string(row) + ")/GemImage";
    }
    BattleGem* At(int32_t column, int32_t row) const { return board->GetGemAtPosition(column, row); }
    // Position from the board's top-left corner with y up, so lower rows have more negative
    // values: row 0 is at -45, row 4 at -381.
    Vec2 Anchored(const BattleGem& gem) const { return Platform::RectTransform::Of(gem.GetNode()).anchoredPosition(); }

    // A scene that starts no battle, with one hero head per element given.
    void SceneWithHeroes(const std::vector<G::Element>& elements) {
        Platform::Engine& e = t.GetEngine();
        {
            Platform::Engine::SetupBatch batch(e);
            Node& node = e.CreateNode("BattleScene");
            battle = &node.AddComponent<Battle>();
            // Set inside the batch, before the first frame is stepped, so the scene finds it off
            // when it starts to run.
            battle->AutoStart = false;
        }
        t.Step(1);
        team = std::make_shared<G::Team>(G::Side::Ally);
        for (G::Element element : elements) {
            auto monster = std::make_shared<G::MonsterInfo>();
            monster->Name("hero");
            monster->Element(element);
            monster->Spells().push_back(std::make_shared<G::SpellInfo>());
            auto member = team->AddMember(monster);
            Node* prototype = Platform::Resources::Instance().LoadTemplate(e, BattleAlly::Path);
            Node& head = e.Instantiate(*prototype, canvas);
            auto* ally = head.GetComponent<BattleAlly>();
            ally->SetupMember(member);
            // Heads are added in the order of `elements`, so Allies()[i] is the hero of the i-th
            // element given; the bullet tests rely on that index.
            battle->Allies().emplace_back(ally);
        }
        t.Step(1);
    }

    VolumeSound sounds;
    Node* canvas = nullptr;
    // Owned by the engine through its node: this pointer dangles once the canvas is destroyed.
    BattlePuzzle* board = nullptr;
    Battle* battle = nullptr;
    std::shared_ptr<G::Team> team;
    std::shared_ptr<G::IPuzzleRenderer> view;
    // The view keeps just weak pointers to the core board, so this member is what holds the board
    // alive during a test.
    G::Model::Ptr<G::Puzzle> puzzle;
    G::Model::Ptr<G::Director> director;
};

// A board without a line or a move in rows 1 to 4; row 0 as given.
const std::vector<std::string> Quiet = {"1234512", "3451234", "1234512", "3451234", "1234512"};

TEST_F(BattlePuzzleTest, GemsStandAtTheirCellsWithThirtyFiveMadeAhead) {
    // The count is taken before and after Show. The same 35 both times means the set-up draws on
    // the gems made ahead and creates none of its own.
    EXPECT_EQ(PoolManager::Pool().InstanceCount(std::string(BattleGem::StaticTypeName)), 35u);
    Show(Quiet);
    EXPECT_EQ(board->Gems().size(), 35u);
    EXPECT_EQ(PoolManager::Pool().InstanceCount(std::string(BattleGem::StaticTypeName)), 35u);
    struct Case {
        int32_t column, row;
        Vec2 center, inset;
    };
    // One pitch is 80 + 2 * 2 = 84. For cell (3, 2) the inset is 2 + 3 * 84 = 254 and 5 + 2 * 84 =
    // 173; the centre adds half a gem, 40, to each and turns y negative: (294, -213).
    const Case cases[] = {{0, 0, {42, -45}, {2, 5}},
                          {6, 0, {546, -45}, {506, 5}},
                          {3, 2, {294, -213}, {254, 173}},
                          {6, 4, {546, -381}, {506, 341}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.row));
        BattleGem* gem = At(c.column, c.row);
        ASSERT_NE(gem, nullptr);
        EXPECT_EQ(gem->GetNode().Name(), "Cell(" + std::to_string(c.column) + ", " + std::to_string(c.row) + ")");
        EXPECT_EQ(Anchored(*gem).x, c.center.x);
        EXPECT_EQ(Anchored(*gem).y, c.center.y);
        EXPECT_EQ(board->GetLocation(c.column, c.row).x, c.inset.x);
        EXPECT_EQ(board->GetLocation(c.column, c.row).y, c.inset.y);
    }
    // Column 7 is one past the last. Lookups outside the board, like one for a null cell, give
    // null and do not fail.
    EXPECT_EQ(board->GetGemAtPosition(7, 0), nullptr);
    EXPECT_EQ(board->GetGem(nullptr), nullptr);
}

// Calls the renderer methods directly, as the core would, and steps the view without updating the
// core, so the times measured are the view's own.
TEST_F(BattlePuzzleTest, TheCoresAnimationsCompleteOnceAtTheirTimesAndNeverInsideTheCall) {
    Show(Quiet);
    struct Case {
        const char* name;
        std::function<G::Model::Ptr<G::AnimationController>()> play;
        double completeAt;
        double destroyAt;  // negative: not a destroy
    };
    const double frame = 1.0 / 60;
    auto cell = [&](int32_t c, int32_t r) { return puzzle->GetCell(c, r); };
    const Case cases[] = {
        {"exchange: 0.15 s", [&] { return board->DoExchangeAnimation(cell(0, 1), cell(1, 1)); }, 0.15, -1},
        {"destroy without a hero of its colour: both at the shrink's end",
         [&] { return board->DoDestroyCellAnimation(cell(6, 4)); }, 0.2, 0.2},
        {"fall of an existing gem by one pitch at 800 per second",
         [&] {
             // The cell moved one row down in the core; its gem follows.
             auto moved = cell(5, 3);
             // The row is changed before the call because the view takes the target from the cell.
             // The gem still stands one row higher, so it falls 84 units in 84 / 800 = 0.105 s.
             moved->Row(4);
             return board->DoMoveCellAnimation(moved);
         },
         84.0 / 800, -1},
        {"rebuild: two turns of 0.3 s", [&] { return board->DoRebuildAnimation(); }, 0.6, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // `play` runs here and not when the table is built, so each animation starts after the
        // previous one has ended and is timed from its own start.
        const double start = Now();
        auto controller = c.play();
        ASSERT_NE(controller, nullptr);
        auto w = Follow(controller);
        // Had the controller been raised inside the call, the caller would have had no chance to
        // subscribe first.
        EXPECT_FALSE(controller->IsCompleted());
        // Half a second beyond the expected end, so a second raise would be counted. For the fall
        // that is (0.105 + 0.5) * 60 = 36.3, rounded up to 37 frames.
        t.Step(static_cast<int>(std::ceil((c.completeAt + 0.5) * 60)));
        EXPECT_EQ(w->completed, 1);
        EXPECT_GE(w->completedAt - start, c.completeAt - 1e-6);
        // Completion is seen at frame steps, so it may come up to three frames (0.05 s) late; it
        // may not come early.
        EXPECT_LE(w->completedAt - start, c.completeAt + 3 * frame);
        if (c.destroyAt >= 0) {
            EXPECT_EQ(w->destroyed, 1);
            EXPECT_GE(w->destroyedAt - start, c.destroyAt - 1e-6);
            EXPECT_LE(w->destroyedAt - start, c.destroyAt + 3 * frame);
        }
    }
}

TEST_F(BattlePuzzleTest, TapsSelectOrAskForTheSwap) {
    Show(Quiet);
    ASSERT_TRUE(t.Tap(Path(2, 2)));
    EXPECT_EQ(board->SelectedGem(), At(2, 2));
    // Six frames are 0.1 s, half of the 0.2 s pulse, when the gem is visibly larger than at rest.
    t.Step(6);
    EXPECT_GT(At(2, 2)->GetNode().LocalScale().x, 1.05f) << "the selection pulses";
    // Half a second lets this pulse end, so a larger scale after the next tap can only come from a
    // new one.
    t.Step(30);

    // The selected gem again: still selected, pulsing again.
    ASSERT_TRUE(t.Tap(Path(2, 2)));
    EXPECT_EQ(board->SelectedGem(), At(2, 2));
    t.Step(6);
    EXPECT_GT(At(2, 2)->GetNode().LocalScale().x, 1.05f);
    t.Step(30);

    // A gem that is not a neighbour (diagonal) becomes the selection; no swap.
    ASSERT_TRUE(t.Tap(Path(3, 3)));
    EXPECT_EQ(board->SelectedGem(), At(3, 3));
    EXPECT_FALSE(puzzle->GetCell(3, 3)->IsMoving());

    // An orthogonal neighbour asks the core for the swap and leaves nothing selected.
    ASSERT_TRUE(t.Tap(Path(3, 2)));
    EXPECT_EQ(board->SelectedGem(), nullptr);
    EXPECT_TRUE(puzzle->GetCell(3, 3)->IsMoving());
    EXPECT_TRUE(puzzle->GetCell(3, 2)->IsMoving());
}

TEST_F(BattlePuzzleTest, TapsAreIgnoredWhileTheBoardIsDisabled) {
    Show(Quiet, false);
    // The result of the tap is not checked; what counts is that nothing gets selected. The same
    // tap after Enable does select, which shows that the path was right.
    t.Tap(Path(2, 2));
    EXPECT_EQ(board->SelectedGem(), nullptr);
    board->Enable();
    ASSERT_TRUE(t.Tap(Path(2, 2)));
    EXPECT_EQ(board->SelectedGem(), At(2, 2));
}

TEST_F(BattlePuzzleTest, ADragBeyondPointFourWorldUnitsSwapsHorizontalFirst) {
    struct Case {
        const char* name;
        Vec2 drag;            // screen pixels; 100 are one world unit on this canvas
        int32_t column, row;  // the neighbour swapped with (3, 2), or -1
    };
    // The limit is compared per axis and strictly. A drag of (40, 40) is about 57 pixels long, or
    // 0.57 units, yet asks for no swap, since neither axis exceeds 0.4. With both axes beyond it
    // the horizontal one wins.
    const Case cases[] = {
        {"exactly 40 right", {40, 0}, -1, -1},
        {"exactly 40 on both axes", {40, 40}, -1, -1},
        {"41 right", {41, 0}, 4, 2},
        {"41 left", {-41, 0}, 2, 2},
        {"41 on both axes is horizontal", {41, 41}, 4, 2},
        {"41 up is the row above", {0, 41}, 3, 1},
        {"41 down is the row below", {0, -41}, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show(Quiet);
        ASSERT_TRUE(t.Drag(Path(3, 2), c.drag, 8));
        const bool swapped = c.column >= 0;
        EXPECT_EQ(puzzle->GetCell(3, 2)->IsMoving(), swapped);
        if (swapped) {
            EXPECT_TRUE(puzzle->GetCell(c.column, c.row)->IsMoving());
            EXPECT_EQ(board->SelectedGem(), nullptr);
        } else {
            // The press had already selected the gem, and a drag that is too short leaves that
            // selection standing.
            EXPECT_EQ(board->SelectedGem(), At(3, 2));
        }
        EXPECT_FALSE(board->IsDragging());
        // Let the swap play back (none of these makes a line) before the next row.
        Frames(60);
        board->Disable();
    }
}

TEST_F(BattlePuzzleTest, ADragOffTheBoardKeepsTheSelection) {
    Show(Quiet);
    // Sixty pixels pass the threshold, but column 0 has no left neighbour. Exchange clears the
    // selection in every case, so a selection that is still there means no swap was asked for.
    ASSERT_TRUE(t.Drag(Path(0, 2), {-60, 0}, 4));
    EXPECT_EQ(board->SelectedGem(), At(0, 2));
    EXPECT_FALSE(puzzle->GetCell(0, 2)->IsMoving());
}

TEST_F(BattlePuzzleTest, ExchangeRefusesGemsWithoutACellOrOnTheMove) {
    Show(Quiet);
    BattleGem* gem = At(1, 1);
    EXPECT_FALSE(board->Exchange(gem, nullptr));
    EXPECT_FALSE(board->Exchange(gem, gem)) << "a gem is not its own neighbour";
    EXPECT_FALSE(board->Exchange(gem, At(2, 2))) << "diagonal";
    // Stands in for a cell in motion. After the matching unfreeze the very same pair is accepted,
    // so the freeze was the one reason for the refusal.
    puzzle->GetCell(2, 1)->FreezeMoving();
    EXPECT_FALSE(board->Exchange(gem, At(2, 1)));
    puzzle->GetCell(2, 1)->UnfreezeMoving();
    EXPECT_TRUE(board->Exchange(gem, At(2, 1)));
}

TEST_F(BattlePuzzleTest, ADestroyedGemFiresOneBulletPerHeroOfItsColourAndCompletesAfterTheLast) {
    // Gem (0, 0) is colour 1 (light).
    SceneWithHeroes({G::Element::Light, G::Element::Fire, G::Element::Light});
    Show(Quiet);
    auto w = Follow(board->DoDestroyCellAnimation(puzzle->GetCell(0, 0)));
    // Thirteen frames are about 0.22 s, just past the 0.2 s shrink: Destroyed has been raised,
    // while Completed still waits for the bullets.
    t.Step(13);
    EXPECT_EQ(w->destroyed, 1);
    EXPECT_EQ(w->completed, 0);
    EXPECT_EQ(sounds.Count("SD_GEM_BULLET"), 2u);
    const auto bullets = t.FindAll<BattleGemBullet>();
    // The search may also return inactive bullets, so just those active in the scene are counted.
    EXPECT_EQ(std::count_if(bullets.begin(), bullets.end(),
                            [](BattleGemBullet* b) { return b->GetNode().ActiveInHierarchy(); }),
              2);
    t.Step(240);
    EXPECT_EQ(w->completed, 1);
    // Bullets land on the heroes of the colour only; in a level battle their attack panels open.
    auto expanded = [](const Platform::Ref<BattleAlly>& ally) {
        auto* panel = ally->GetNode().GetComponentInChildren<Collapsable>(true);
        return panel && panel->IsExpanded();
    };
    EXPECT_TRUE(expanded(battle->Allies()[0]));
    EXPECT_FALSE(expanded(battle->Allies()[1]));
    EXPECT_TRUE(expanded(battle->Allies()[2]));

    // A gem of a colour no hero has: Completed with Destroyed, no bullet.
    auto none = Follow(board->DoDestroyCellAnimation(puzzle->GetCell(4, 0)));  // colour 5
    t.Step(13);
    EXPECT_EQ(none->destroyed, 1);
    EXPECT_EQ(none->completed, 1);
    // Exactly equal times mean that both events came in the same frame.
    EXPECT_EQ(none->destroyedAt, none->completedAt);
    // The count runs on from the first destroy, so 2 means that the second one added no shot.
    EXPECT_EQ(sounds.Count("SD_GEM_BULLET"), 2u);
}

TEST_F(BattlePuzzleTest, InAnArenaBattleBulletsLandWithoutAnAttackUpdate) {
    auto handler = std::make_shared<G::Testing::TestBattleHandler>();
    // Kept in the fixture's member so that TearDown disposes it even when an assertion ends the
    // test early.
    director = G::Director::CreatePVPDirector(handler, std::make_shared<G::DestroyRecord>());
    SceneWithHeroes({G::Element::Light});
    Show(Quiet);
    auto w = Follow(board->DoDestroyCellAnimation(puzzle->GetCell(0, 0)));
    t.Step(240);
    EXPECT_EQ(w->completed, 1);
    auto* panel = battle->Allies()[0]->GetNode().GetComponentInChildren<Collapsable>(true);
    // Without this check a missing panel would be hard to tell from a closed one.
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsExpanded());
}

TEST_F(BattlePuzzleTest, TheBackLightComesOnAtTheTwentiethBurningGemAndTheMatchSoundRises) {
    Show(Quiet);
    // 7 and 5 share no factor, so (i % 7, i % 5) names a different cell for each i below 35:
    // nineteen distinct gems here, with (0, 0) left as the twentieth.
    for (int i = 1; i <= 19; ++i) board->DoBurningAnimation(puzzle->GetCell(i % 7, i % 5));
    EXPECT_EQ(board->BurningBeforeStatic(), 19);
    EXPECT_FALSE(board->IsBackLightEnabled());
    board->DoBurningAnimation(puzzle->GetCell(0, 0));
    EXPECT_TRUE(board->IsBackLightEnabled());

    std::vector<float> volumes;
    for (const auto& [name, volume] : sounds.played)
        if (name == "SD_MATCH" || name == "Audio/SD_MATCH") volumes.push_back(volume);
    ASSERT_EQ(volumes.size(), 20u);
    // Entry k belongs to gem k + 1. The volume is 0.5 + 0.5 * n / 15, held at 1: about 0.533 for
    // the first gem, 0.967 for the fourteenth and 1 from the fifteenth on.
    EXPECT_NEAR(volumes[0], 0.5f + 0.5f / 15, 1e-5) << "the first gem counts one";
    EXPECT_NEAR(volumes[13], 0.5f + 0.5f * 14 / 15, 1e-5);
    EXPECT_FLOAT_EQ(volumes[14], 1.f) << "full volume from the fifteenth";
    EXPECT_FLOAT_EQ(volumes[19], 1.f);

    // The light stays while the cascade goes on and goes off at the next settling after its show.
    t.Step(60 * 2 + 5);
    // 125 frames are about 2.08 s, past the 2 s show. The show being over does not put the light
    // out; the settling below does.
    EXPECT_TRUE(board->IsLightPassed());
    EXPECT_TRUE(board->IsBackLightEnabled());
    board->ResetBurningCount();
    EXPECT_FALSE(board->IsBackLightEnabled());

    // Settled during the show: the light stays for its two seconds, then goes by itself.
    for (int i = 0; i < 20; ++i) board->DoBurningAnimation(puzzle->GetCell(i % 7, i % 5));
    ASSERT_TRUE(board->IsBackLightEnabled());
    t.Step(30);
    // Settling comes 0.5 s into the show, so the light has to remember it and go out at the end.
    // The 120 frames that follow bring the total to 2.5 s.
    board->ResetBurningCount();
    EXPECT_TRUE(board->IsBackLightEnabled());
    t.Step(60 * 2);
    EXPECT_FALSE(board->IsBackLightEnabled());
}

TEST_F(BattlePuzzleTest, TheLabelsShowTheirFormatsAtTheGroupsTopRightCell) {
    Show(Quiet);
    struct Case {
        int32_t combo;
        const char* text;
    };
    // The combos lie on both sides of each change of format, at 10, 20 and 30.
    const Case cases[] = {
        {9, "<color='#FFD926'><size=32>9</size></color><size=18>COMBO</size>"},
        {10, "<color='#FFD926'><size=36>10</size></color><size=22>COMBO</size>"},
        {19, "<color='#FFD926'><size=36>19</size></color><size=22>COMBO</size>"},
        {20, "<color='#FFD926'>20</color><size=24>COMBO</size>"},
        {29, "<color='#FFD926'>29</color><size=24>COMBO</size>"},
        {30, "<color='#FFD926'><size=60>30</size></color><size=30>COMBO</size>"},
    };
    auto group = std::make_shared<G::DestroyGroup>(view.get());
    // The group's topmost row is 2 and its rightmost column is 3, so the label belongs at (3, 2).
    // That cell is added third, so taking the first or the last one would fail.
    for (auto [c, r] : {std::pair{1, 3}, {2, 2}, {3, 2}, {2, 4}}) group->Add(puzzle->GetCell(c, r));
    const Platform::Vec3 topRight = At(3, 2)->GetNode().Position();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo);
        board->DoShowCombo(group, c.combo);
        t.Step(1);
        Platform::Text* label = t.FindText("COMBO");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), c.text);
        // 21 frames after the call, 0.35 s, the 0.2 s slide in is over and the label rests in its
        // 0.7 s hold, exactly on the gem.
        t.Step(20);
        EXPECT_NEAR(label->GetNode().Position().x, topRight.x, 1e-3);
        EXPECT_NEAR(label->GetNode().Position().y, topRight.y, 1e-3);
        // Brings the total to 81 frames, 1.35 s, so the label is gone before the next case
        // searches by text.
        t.Step(60);
        EXPECT_FALSE(label->GetNode().ActiveInHierarchy()) << "back in the pool after 1.1 s";
    }
    board->DoShowChain(puzzle->GetCell(0, 0), 3);
    t.Step(1);
    ASSERT_NE(t.FindText("CHAIN"), nullptr);
    EXPECT_EQ(t.FindText("CHAIN")->text(), "<color='#FFD926'>3</color><size=24>CHAIN</size>");
}

TEST_F(BattlePuzzleTest, NewGemsOfAnEmptyColumnStartStackedAboveTheBoardAndFallAt800) {
    Show(Quiet);
    // Empty column 2 of its gems as the destroys do, then enter three new cells from the bottom up.
    for (int32_t r = 0; r < 5; ++r) board->DoDestroyCellAnimation(puzzle->GetCell(2, r));
    // 20 frames outlast the 0.2 s shrink, so the column is really empty. A gem left in it would
    // change where the new ones are stacked.
    t.Step(20);
    ASSERT_EQ(board->GetTopGem(2), nullptr);
    const float pitch = 84;
    std::vector<std::shared_ptr<Watch>> watches;
    std::vector<BattleGem*> gems;
    for (int32_t r : {4, 3, 2}) {
        auto cell = G::Cell::Create(*puzzle, 2, r, 1);
        watches.push_back(Follow(board->DoMoveCellAnimation(cell)));
        gems.push_back(board->GetGem(cell.get()));
    }
    // No frame has passed since the calls, so this is also the moment the falls began.
    const double start = Now();
    for (size_t i = 0; i < gems.size(); ++i) {
        ASSERT_NE(gems[i], nullptr);
        // The new gems start one pitch apart above row 0, at y 39, 123 and 207.
        EXPECT_FLOAT_EQ(Anchored(*gems[i]).y, -45 + pitch * static_cast<float>(i + 1)) << i;
        EXPECT_FLOAT_EQ(Anchored(*gems[i]).x, 42 + 2 * pitch);
    }
    t.Step(90);
    const float targets[] = {-45 - 4 * pitch, -45 - 3 * pitch, -45 - 2 * pitch};
    for (size_t i = 0; i < gems.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(watches[i]->completed, 1);
        // Each gem falls the same 420 units, for example from 39 to -381 or from 207 to -213, so
        // all three land together after 0.525 s.
        const double distance = -45 + pitch * static_cast<double>(i + 1) - targets[i];
        EXPECT_NEAR(watches[i]->completedAt - start, distance / 800, 2.0 / 60);
        EXPECT_FLOAT_EQ(Anchored(*gems[i]).y, targets[i]);
    }
}

TEST_F(BattlePuzzleTest, TheEnableAnimationLightsFromTheCentreAndEnablesAfterPointEightSeconds) {
    Show(Quiet, false);
    board->Disable();
    bool called = false;
    board->PlayEnableAnimation([&] {
        called = true;
        EXPECT_TRUE(board->get_IsEnabled()) << "enabled before the callback";
    });
    auto light = [&](int32_t c, int32_t r) { return At(c, r)->GemImage->color.r; };
    // At 0.3 s: brighter towards the centre, ring by ring; the outer columns not begun.
    t.Step(18);
    // A gem's ring is the larger of its column and row distances from (3, 2). So (1, 4), at 2 and
    // 2, lights before (0, 2), at 3 and 0, although the sum of its distances is greater.
    EXPECT_GT(light(3, 2), light(2, 1));
    EXPECT_GT(light(4, 3), light(5, 0));
    EXPECT_GT(light(1, 4), light(0, 2));
    // Ring 3 is delayed by 3 * 0.1 s, so at 0.3 s it still has the dark colour.
    EXPECT_EQ(light(0, 2), BattleGem::DarkColor.r);
    EXPECT_EQ(light(6, 4), BattleGem::DarkColor.r);
    EXPECT_EQ(light(2, 1), light(4, 3)) << "one ring lights together";
    t.Step(29);  // 0.78 s
    EXPECT_FALSE(called);
    EXPECT_FALSE(board->get_IsEnabled());
    // 50 frames in all, 0.83 s, just past the 0.8 s at which the outer ring is fully lit.
    t.Step(3);
    EXPECT_TRUE(called);
    EXPECT_TRUE(board->get_IsEnabled());
    for (int32_t c = 0; c < 7; ++c)
        for (int32_t r = 0; r < 5; ++r) EXPECT_EQ(At(c, r)->GemImage->color.r, 1.f) << c << "," << r;
}

TEST_F(BattlePuzzleTest, TheHintArrowShowsASecondAfterEnablingBetweenTheTipsGems) {
    // The only move: the 1 at (2, 1) into (2, 0) completes 1 1 1 in row 0; a vertical pair.
    Show({"1121345", "3412453", "4534125", "2345231", "3452314"}, false);
    // Confirms that the painted board has a move; without a tip there would be nothing for the
    // arrow to point at.
    ASSERT_FALSE(puzzle->IsDeadPuzzle());
    ASSERT_NE(puzzle->Tip(), nullptr);
    board->Enable();
    // The checks stand on either side of the 1 s delay: 55 frames are 0.92 s, 65 are 1.08 s.
    t.Step(55);
    EXPECT_EQ(board->ShownTip(), nullptr);
    t.Step(10);
    PuzzleTipArrow* arrow = board->ShownTip();
    ASSERT_NE(arrow, nullptr);
    const auto p1 = puzzle->Tip()->Position1(), p2 = puzzle->Tip()->Position2();
    // The arrow lies flat for a pair in one row and is turned by 90 degrees for a pair in one
    // column, as here with (2, 1) and (2, 0).
    EXPECT_EQ(arrow->GetNode().LocalEulerAngles().z, p1.Column == p2.Column ? 90.f : 0.f);
    const Platform::Vec3 a = At(p1.Column, p1.Row)->GetNode().Position();
    const Platform::Vec3 b = At(p2.Column, p2.Row)->GetNode().Position();
    EXPECT_NEAR(arrow->GetNode().Position().x, (a.x + b.x) / 2, 1e-4);
    EXPECT_NEAR(arrow->GetNode().Position().y, (a.y + b.y) / 2, 1e-4);
    EXPECT_EQ(sounds.Count("SD_GEM_TIP"), 1u);
    // An exchange hides it.
    board->DoExchangeAnimation(puzzle->GetCell(0, 4), puzzle->GetCell(1, 4));
    // The board lets go of the arrow at once, while its node may take some more frames to become
    // inactive.
    EXPECT_EQ(board->ShownTip(), nullptr);
    t.Step(20);
    EXPECT_FALSE(arrow->GetNode().ActiveInHierarchy());
}

TEST_F(BattlePuzzleTest, PauseFadesTheGemsOnUnscaledTime) {
    Show(Quiet);
    // With a scale of 0 the engine's scaled time stands still, so a fade running on it would leave
    // alpha unchanged.
    t.GetEngine().SetTimeScale(0);
    board->Pause();
    t.Step(20);
    EXPECT_EQ(At(0, 0)->CanvasGroup().alpha, 0.f);
    board->Resume();
    t.Step(14);
    EXPECT_EQ(At(0, 0)->CanvasGroup().alpha, 1.f);
    t.GetEngine().SetTimeScale(1);
}

TEST_F(BattlePuzzleTest, ADestroyedBoardFollowsNothingOfTheCoreBoard) {
    Show(Quiet);
    auto cell = puzzle->GetCell(1, 1);
    // Checked first, so that the missing subscribers further down prove an unsubscribe and not
    // that nobody ever subscribed.
    EXPECT_TRUE(puzzle->AllStatic.HasSubscribers());
    EXPECT_TRUE(cell->ChainChanged.HasSubscribers());
    t.GetEngine().Destroy(*canvas);
    // The frame lets the destruction take effect, with the board's unsubscribing, before the
    // events are examined.
    t.Step(1);
    EXPECT_FALSE(puzzle->AllStatic.HasSubscribers());
    EXPECT_FALSE(cell->ChainChanged.HasSubscribers());
    EXPECT_FALSE(cell->BurningChanged.HasSubscribers());
    // The core going on with the gone view does nothing.
    Frames(5);
}

TEST_F(BattlePuzzleTest, ACascadeMidwayOnScreen) {
    // The swap of (4, 1) and (4, 2) makes three 3s in row 2 and a fall of three columns.
    Show({"1234512", "3452334", "1233512", "3451234", "1234512"}, false);
    board->PlayEnableAnimation(nullptr);
    Frames(60);
    ASSERT_TRUE(board->get_IsEnabled());
    // The 3 from (4, 1) joins the 3s at (2, 2) and (3, 2), so the core accepts the swap and a line
    // burns. The 60 frames before it outlast the 0.8 s enable animation.
    ASSERT_TRUE(board->Exchange(At(4, 1), At(4, 2)));
    bool shot = false;
    // At most 600 frames, or 10 s, so a cascade that brings in no gem ends in a failed check and
    // not in an endless loop.
    for (int i = 0; i < 600 && !shot; ++i) {
        Frames(1);
        // New gems entering from above while the swapped row's neighbours still fall.
        const bool entering = std::any_of(board->Gems().begin(), board->Gems().end(), [&](const auto& g) {
            // Row 0 rests at -45 and a first new gem starts at 39, so a y between -45 and 30 is a
            // gem already on its way in.
            return g && Anchored(*g.Get()).y > -45 && Anchored(*g.Get()).y < 30;
        });
        if (entering) {
            t.Screenshot("board_cascade.png");
            shot = true;
        }
    }
    EXPECT_TRUE(shot);
    Frames(300);
    EXPECT_TRUE(puzzle->CheckAllStatic(true));
    // Every destroyed gem has left the list and been replaced by exactly one; a gem kept too long
    // or missing would change the 35.
    EXPECT_EQ(board->Gems().size(), 35u);
    for (int32_t c = 0; c < 7; ++c)
        for (int32_t r = 0; r < 5; ++r) {
            BattleGem* gem = At(c, r);
            ASSERT_NE(gem, nullptr);
            // Exact equality: after the falls the gems stand on their cells' centres without
            // drift, such as (546, -381) for (6, 4).
            EXPECT_EQ(Anchored(*gem).x, 42 + 84.f * static_cast<float>(c));
            EXPECT_EQ(Anchored(*gem).y, -45 - 84.f * static_cast<float>(r));
        }
}

}  // namespace
