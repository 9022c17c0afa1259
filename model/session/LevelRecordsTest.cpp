/*
 * Checks the level, sub-level, battle and team records by setting or reading values and comparing
 * the results. The rule tests run tables of cases and stream the inputs into the failure message,
 * so that a broken row can be told from the others. The JSON tests write records with their member
 * names, leaving out null, zero and false, and read replies that mix named objects with compact
 * rows of bare values. One test changes the TZ variable of the whole process and puts it back at
 * its end, so it must not run beside other threads that read local time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/account/UserCard.h"
#include "model/core/DateTimeHelper.h"
#include "model/core/LitConverter.h"
#include "model/data/Enumerations.h"
#include "model/session/BattleInfo.h"
#include "model/session/BattleLevel.h"
#include "model/session/BattleResult.h"
#include "model/session/BattleSubLevel.h"
#include "model/session/PvpSession.h"
#include "model/session/SpecialLevel.h"

namespace Zentro::Glimmark::Model {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

Ptr<List<int32_t>> Days(std::vector<int32_t> days) { return std::make_shared<List<int32_t>>(std::move(days)); }

// Each card belongs to user 1, which is why the JSON texts below show "userId":1 for both heroes.
Ptr<List<Ptr<UserCard>>> Team(const std::vector<int32_t>& cardIds) {
    auto team = std::make_shared<List<Ptr<UserCard>>>();
    for (int32_t id : cardIds) team->push_back(std::make_shared<UserCard>(1, id));
    return team;
}

// The sub-levels stay blank because regenStep looks only at the size of the list.
Links<SubLevel> SubLevels(size_t n) {
    auto subs = NewLinks<SubLevel>();
    for (size_t i = 0; i < n; ++i) subs->push_back(std::make_shared<SubLevel>());
    return subs;
}

TEST(SpecialLevelTest, HasChanceWhileBattlesAreLeftToday) {
    struct Case {
        int32_t battleCount, lastMaxCount;
        bool hasChance;
    };
    // Row 3 of 3 pins the strict comparison: once the count equals the maximum, no battle is left.
    // Row 4 of 3 shows that a count past the maximum does not open the level again.
    for (const Case& c :
         {Case{0, 0, false}, Case{0, 3, true}, Case{2, 3, true}, Case{3, 3, false}, Case{4, 3, false}}) {
        SpecialLevel level;
        // Zeros are not set at all, so the row 0 of 3 also covers a record whose count was never
        // filled in.
        if (c.battleCount) level.battleCount(c.battleCount);
        if (c.lastMaxCount) level.lastMaxCount(c.lastMaxCount);
        // The call goes through ILevelInfo, so the virtual dispatch to the override is covered as
        // well.
        const ILevelInfo& view = level;
        EXPECT_EQ(view.HasChance(), c.hasChance) << c.battleCount << "/" << c.lastMaxCount;
    }
    // A new record has an empty bag: 0 < 0.
    EXPECT_FALSE(SpecialLevel().HasChance());
}

TEST(SpecialLevelTest, CheckIsOpenTestsTheWeekdayOfTheResetDay) {
    // 2024-01-01 is a Monday.
    const LocalDateTime monday1am = local_days{2024y / January / 1} + 1h;
    // The evening before that Monday. Days are numbered 1 for Monday to 7 for Sunday, so with
    // cdHour 0 this moment belongs to day 7.
    const LocalDateTime sunday2330 = local_days{2023y / December / 31} + 23h + 30min;
    struct Case {
        Ptr<List<int32_t>> days;
        int32_t cdHour;
        LocalDateTime now;
        bool open;
    };
    // The hour is subtracted from the time before the weekday is taken. Monday 01:00 less 26 hours
    // is Saturday 23:00, day 6; Sunday 23:30 less -1 hour is Monday 00:30, day 1. A null or empty
    // list of days means closed, and the order of the days does not matter, as {3, 1} shows.
    const Case cases[] = {
        {nullptr, 2, monday1am, false},
        {Days({}), 2, monday1am, false},
        {Days({7}), 2, monday1am, true},  // two hours before 01:00 on Monday is still Sunday
        {Days({1}), 2, monday1am, false},
        {Days({3, 1}), 0, monday1am, true},
        {Days({1, 2, 3, 4, 5, 6}), 2, monday1am, false},
        {Days({1}), 2, monday1am + 1h, true},  // 03:00: the Monday has begun
        {Days({7}), 0, sunday2330, true},
        // Hours outside 0 to 23 count back (or ahead) as many hours; they do not throw.
        {Days({6}), 26, monday1am, true},
        {Days({1}), -1, sunday2330, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpecialLevel::CheckIsOpen(c.days, c.cdHour, c.now), c.open)
            << "cdHour " << c.cdHour << ", " << (c.days ? c.days->size() : 0) << " days";
    }
}

// The clock form reads the device's local time; fixed to UTC here so that the expected day can be
// computed from the system clock.
TEST(SpecialLevelTest, CheckIsOpenReadsTheLocalClock) {
    // The text is copied before TZ changes, because the pointer from getenv may no longer be valid
    // after setenv. An empty optional records that the variable was not set, which differs from
    // being set to an empty text.
    const char* saved = std::getenv("TZ");
    const std::optional<std::string> savedTz = saved ? std::optional<std::string>(saved) : std::nullopt;
    setenv("TZ", "UTC", 1);
    // Makes the C library take over the new zone; setting the variable alone need not change a
    // zone it has already read.
    tzset();
    // Computes the expected day apart from CheckIsOpen: the UTC clock goes back by cdHour, is cut
    // to whole days and gives the ISO weekday, 1 to 7.
    const auto weekDayUtc = [](int32_t cdHour) {
        const auto now = system_clock::now() - hours{cdHour};
        return static_cast<int32_t>(weekday{floor<days>(now)}.iso_encoding());
    };
    for (int32_t cdHour : {0, 5, 23}) {
        // The day is sampled before the two calls and again after them. If both samples agree, the
        // calls ran on that day and their answers can be judged; if not, this hour is skipped.
        const int32_t before = weekDayUtc(cdHour);
        const bool open = SpecialLevel::CheckIsOpen(Days({before}), cdHour);
        // The following weekday: 3 gives 4, and Sunday wraps round, 7 % 7 + 1 = 1.
        const bool other = SpecialLevel::CheckIsOpen(Days({before % 7 + 1}), cdHour);
        if (weekDayUtc(cdHour) != before) continue;  // the day turned during the check
        EXPECT_TRUE(open) << cdHour;
        EXPECT_FALSE(other) << cdHour;
    }
    // Later tests in the same process must find the zone as it was. The checks above are EXPECT,
    // which do not leave the test, so this part is reached even when one of them fails.
    if (savedTz)
        setenv("TZ", savedTz->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(BattleLevelTest, SetPickStarTakesOnlyTheNamedChest) {
    struct Case {
        LevelStarType star;
        int32_t expected[3];
    };
    // All chests start at 1 and a taken one becomes 2, the number of tsPickup. lstNone and the
    // cast 4 both end in the default branch of the switch and leave the three states alone.
    const Case cases[] = {
        {LevelStarType::lstNone, {1, 1, 1}},        {LevelStarType::lstStar1, {2, 1, 1}},
        {LevelStarType::lstStar2, {1, 2, 1}},       {LevelStarType::lstStar3, {1, 1, 2}},
        {static_cast<LevelStarType>(4), {1, 1, 1}},
    };
    for (const Case& c : cases) {
        BattleLevel level;
        level.stateStar1(1);
        level.stateStar2(1);
        level.stateStar3(1);
        level.SetPickStar(c.star);
        const int32_t states[] = {level.stateStar1(), level.stateStar2(), level.stateStar3()};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(states[i], c.expected[i]) << static_cast<int32_t>(c.star) << ", chest " << i + 1;
    }
}

TEST(BattleLevelTest, RegenStepPlacesTheChestsOnTheStarBar) {
    struct Case {
        Links<SubLevel> subs;
        int32_t step1, step2, step3;
    };
    // For 5 sub-levels the steps are 5 + 1 = 6, 15 / 2 + 2 = 9 and 3 * 5 = 15. For 1 sub-level the
    // second and third step are both 3, so the third star reaches two chests at once. The odd
    // counts also pin the rounding down in the second step.
    const Case cases[] = {
        {SubLevels(5), 6, 9, 15},
        {SubLevels(1), 2, 3, 3},
        {SubLevels(2), 3, 5, 6},
        {SubLevels(3), 4, 6, 9},
        // No sub-levels: no star chests.
        {SubLevels(0), 0, 0, 0},
        {nullptr, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const size_t n = c.subs ? c.subs->size() : 0;
        BattleLevel level;
        // Four sub-levels give 5, 8 and 12 first. The rows without sub-levels therefore prove that
        // the steps are set back to 0 and not merely left unset.
        level.regenStep(SubLevels(4), 1);  // earlier steps are replaced
        level.regenStep(c.subs, 7);
        EXPECT_EQ(level.starStep1(), c.step1) << n;
        EXPECT_EQ(level.starStep2(), c.step2) << n;
        EXPECT_EQ(level.starStep3(), c.step3) << n;
        EXPECT_EQ(level.starCurrent(), 7) << n;
    }
}

TEST(BattleLevelTest, CheckStarStateIsTheHighestChestReached) {
    BattleLevel level;
    level.regenStep(SubLevels(5), 0);  // 6, 9, 15
    // Each step is tried at its own value and one star below it: 5 and 6, 8 and 9, 14 and 15. 20
    // lies past the end of the bar and still gives chest 3.
    const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {5, 0}, {6, 1}, {8, 1}, {9, 2}, {14, 2}, {15, 3}, {20, 3}};
    for (auto [stars, state] : cases) {
        // Changing the star count alone is enough: the steps stay as regenStep placed them, and
        // the state is worked out anew on each call.
        level.starCurrent(stars);
        EXPECT_EQ(level.CheckStarState(), state) << stars;
    }
    // A level without sub-levels reaches no chest, whatever its stars.
    for (int32_t stars : {0, 3}) {
        BattleLevel empty;
        empty.regenStep(nullptr, stars);
        EXPECT_EQ(empty.CheckStarState(), 0) << stars;
    }
    // A level on which regenStep never ran has a third step of 0 and takes the same early return.
    EXPECT_EQ(BattleLevel().CheckStarState(), 0);
}

TEST(BattleLevelTest, AlwaysOpenAndWithChanceThroughTheInterface) {
    auto level = std::make_shared<BattleLevel>();
    level->tid(1002);
    level->levelType(static_cast<int32_t>(LevelType::lltNightmare));
    // Locked and open are separate answers: isOpen stays true below although isLock is 1, so a
    // caller that needs both has to ask for both.
    level->isLock(1);
    level->userLevels(std::make_shared<List<Ptr<BattleSubLevel>>>());
    const Ptr<ILevelInfo> view = level;
    EXPECT_EQ(view->tid(), 1002);
    EXPECT_EQ(view->levelType(), 2);
    EXPECT_EQ(view->isLock(), 1);
    EXPECT_TRUE(view->isOpen());
    EXPECT_TRUE(view->HasChance());
    // Compares the pointers: the interface must hand out the very list that was set, not an equal
    // copy.
    EXPECT_EQ(view->userLevels(), level->userLevels());
}

// The sub-level links back to its level without keeping it alive: level -> userLevels -> sub-level
// -> level would otherwise never be freed, and a written level would recurse without end.
TEST(BattleSubLevelTest, BattleLevelIsAWeakLinkToTheOwningLevel) {
    auto level = std::make_shared<SpecialLevel>();
    level->tid(9001);
    auto sub = std::make_shared<BattleSubLevel>();
    sub->tid(90011);
    sub->battleLevel(level);
    level->userLevels(std::make_shared<List<Ptr<BattleSubLevel>>>(List<Ptr<BattleSubLevel>>{sub}));

    ASSERT_NE(sub->battleLevel(), nullptr);
    EXPECT_EQ(sub->battleLevel()->tid(), 9001);
    // The link must not be a property, or writing the level would go from the sub-level back to
    // the level again.
    EXPECT_EQ(BattleSubLevel::StaticClass().Find("battleLevel"), nullptr);
    const std::string json = LitConverter::ToSimplifyJson(level, true, false);
    EXPECT_EQ(json, R"({"userLevels":[{"tid":90011}],"tid":9001})");

    // level is the only strong owner here: sub links back weakly, and the pointers returned by
    // battleLevel() above were temporaries. The reset must therefore free the level, while sub
    // lives on and can still be asked for its link.
    const std::weak_ptr<SpecialLevel> watch = level;
    level.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(sub->battleLevel(), nullptr);
}

TEST(TeamCardsTest, CardIdsJoinedByCommaAndNullForNoTeam) {
    struct Case {
        Ptr<List<Ptr<UserCard>>> team;
        std::optional<std::string> cards;
    };
    // The null card sits between two real ones, where a careless join would leave a doubled comma.
    auto withNull = Team({101, 205});
    withNull->insert(withNull->begin() + 1, nullptr);
    const Case cases[] = {
        {Team({101, 205, 307}), "101,205,307"},
        {Team({101}), "101"},
        {withNull, "101,205"},
        {Team({}), std::nullopt},
        {nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UserCard::JoinCardIds(c.team.get()), c.cards) << c.cards.value_or("null");
    }
}

// Both begin requests carry the team text under "cards"; with no team the entry stays unset and
// the request leaves it out.
TEST(TeamCardsTest, BeginRequestsLeaveCardsNullForAnEmptyTeam) {
    auto level = std::make_shared<BattleInfo>();
    level->userCards(Team({}));
    // For the empty team there is no text, so the setter is not called and the entry holds no
    // value.
    if (auto ids = UserCard::JoinCardIds(level->userCards().get())) level->cards(*ids);
    EXPECT_TRUE(BattleInfo::StaticClass().Find("cards")->Get(*level).IsNull());
    level->subLevelId(10101);
    // The unset cards entry is left out, but the empty userCards list is not null and is written
    // as [].
    EXPECT_EQ(LitConverter::ToSimplifyJson(level, true, false), R"({"userCards":[],"subLevelId":10101})");

    auto arena = std::make_shared<PvpSession>();
    arena->battleId(77);
    if (auto ids = UserCard::JoinCardIds(Team({}).get())) arena->cards(*ids);
    EXPECT_EQ(LitConverter::ToSimplifyJson(arena, true, false), R"({"battleId":77})");
    // The same session now gets a team, and the entry appears in the request.
    if (auto ids = UserCard::JoinCardIds(Team({12, 15}).get())) arena->cards(*ids);
    EXPECT_EQ(LitConverter::ToSimplifyJson(arena, true, false), R"({"battleId":77,"cards":"12,15"})");
}

// The request's client times are the session's own entries: one property each, shared.
TEST(BattleInfoTest, ClientTimesAreTheSessionEntries) {
    BattleInfo info;
    info.clientBeginTime(1000);
    info.clientEndTime(61000);
    info.clientOffsetTime(59000);
    // Reads the values through the base type. Times declared a second time in BattleInfo could be
    // set there while the session part still showed 0.
    const LevelSession& session = info;
    EXPECT_EQ(session.clientBeginTime(), 1000);
    EXPECT_EQ(session.clientEndTime(), 61000);
    EXPECT_EQ(session.clientOffsetTime(), 59000);
    // properties() includes the inherited entries, so a second declaration would bring the count
    // to 2.
    int32_t count = 0;
    for (const PropertyInfo& p : BattleInfo::StaticClass().properties()) count += p.name == "clientBeginTime" ? 1 : 0;
    EXPECT_EQ(count, 1);
}

TEST(BattleInfoTest, EndReportTravelsWithItsWireNames) {
    // Property names are the keys of the message. The spellings vaildTime, firendId and firendCard
    // belong to it, and renaming such a property would change what is sent.
    auto info = std::make_shared<BattleInfo>();
    info->subLevelId(10203);
    info->token("tk-9");
    info->vaildTime(1700000000000);
    info->firendId(5501);
    info->firendCard(203);
    info->cards("101,205");
    info->clientBeginTime(1700000000100);
    info->clientOffsetTime(45000);
    info->isWin(1);
    info->hpRate(0.5f);
    info->serverTime(1700000060000);
    info->userCards(Team({101, 205}));
    const std::string json = LitConverter::ToSimplifyJson(info, true, false);
    // The keys follow the order of declaration, the record's own properties before the inherited
    // ones, and not the order of the setters above. clientEndTime was never set and is missing.
    // The rate 0.5 is written with four decimals.
    EXPECT_EQ(json, R"({"isWin":1,"hpRate":0.5000,"serverTime":1700000060000,)"
                    R"("userCards":[{"userId":1,"cardId":101},{"userId":1,"cardId":205}],)"
                    R"("subLevelId":10203,"token":"tk-9","vaildTime":1700000000000,"cards":"101,205",)"
                    R"("firendId":5501,"firendCard":203,"clientBeginTime":1700000000100,"clientOffsetTime":45000})");

    // Reading the text and writing it again must give the same text, which covers all its members
    // at once. The values checked after that include a time too large for 32 bits.
    auto back = LitConverter::ToSimplifyObject<Ptr<BattleInfo>>(json, true);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(LitConverter::ToSimplifyJson(back, true, false), json);
    ASSERT_NE(back->userCards(), nullptr);
    EXPECT_EQ((*back->userCards())[1]->cardId(), 205);
    EXPECT_EQ(back->firendId(), 5501);
    EXPECT_EQ(back->vaildTime(), 1700000000000);
}

TEST(BattleLevelTest, ReplyListReadsServerSubLevelsAndPlainMembers) {
    // The second sub-level is a compact row: {1,0,1,100102} is star 1, lastCount 0, isLock 1 and,
    // last, the inherited tid.
    const auto levels = LitConverter::ToSimplifyObject<Ptr<List<Ptr<BattleLevel>>>>(
        R"([{"levelType":1,"stateStar1":2,"stateStar2":1,"starCurrent":7,"isLock":0,)"
        R"("Treasure":{"levelId":1001,"stateStar1":1},)"
        R"("_serverLevels":[{"star":3,"lastCount":5,"isLock":0,"tid":100101},{1,0,1,100102}],"tid":1001},)"
        R"({"levelType":1,"isLock":1,"_serverLevels":null,"tid":1002}])",
        true);
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(levels->size(), 2u);
    const BattleLevel& first = *(*levels)[0];
    EXPECT_EQ(first.tid(), 1001);
    EXPECT_EQ(first.stateStar1(), 2);
    EXPECT_EQ(first.starCurrent(), 7);
    ASSERT_NE(first.Treasure(), nullptr);
    EXPECT_EQ(first.Treasure()->levelId(), 1001);
    ASSERT_NE(first._serverLevels(), nullptr);
    ASSERT_EQ(first._serverLevels()->size(), 2u);
    const BattleSubLevelBase& second = *(*first._serverLevels())[1];
    EXPECT_EQ(second.tid(), 100102);
    EXPECT_EQ(second.star(), 1);
    EXPECT_EQ(second.isLock(), 1);
    // Reading the reply fills only _serverLevels; the client's own list stays null until it is
    // built from them.
    EXPECT_EQ(first.userLevels(), nullptr);
    EXPECT_EQ((*levels)[1]->_serverLevels(), nullptr);
    EXPECT_EQ((*levels)[1]->isLock(), 1);

    // The read-only isOpen is written, and ignored when read.
    auto level = std::make_shared<BattleLevel>();
    level->tid(3);
    EXPECT_EQ(LitConverter::ToSimplifyJson(level, true, false), R"({"isOpen":true,"tid":3})");
}

TEST(BattleResultTest, ReadsRewardsHeroesAndFlags) {
    // The second reward is a compact row: itemId 4002, itemCount 1, tid 0.
    const auto result = LitConverter::ToSimplifyObject<Ptr<BattleResult>>(
        R"({"star":3,"gotCoin":120,"gotExp":40,)"
        R"("rewards":[{"itemId":4001,"itemCount":2,"tid":0},{4002,1,0}],)"
        R"("battleCards":[{"cardId":101,"gotExp":30},{"cardId":205,"gotExp":30}],)"
        R"("finishTasks":[7,9],"UserData":{"userLevel":12,"userExp":300},)"
        R"("canRebattle":true,"canSweep":true,"tid":0})",
        true);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->star(), 3);
    EXPECT_EQ(result->gotCoin(), 120);
    ASSERT_NE(result->rewards(), nullptr);
    ASSERT_EQ(result->rewards()->size(), 2u);
    EXPECT_EQ((*result->rewards())[1]->itemId(), 4002);
    EXPECT_EQ((*result->rewards())[1]->itemCount(), 1);
    ASSERT_NE(result->battleCards(), nullptr);
    EXPECT_EQ((*result->battleCards())[1]->cardId(), 205);
    EXPECT_EQ((*result->battleCards())[1]->gotExp(), 30);
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(*result->finishTasks(), (List<int32_t>{7, 9}));
    ASSERT_NE(result->UserData(), nullptr);
    EXPECT_EQ(result->UserData()->userExp(), 300);
    EXPECT_TRUE(result->canRebattle());
    EXPECT_TRUE(result->canSweep());
    // canAddFriend and info do not occur in the text and keep their defaults, false and null.
    EXPECT_FALSE(result->canAddFriend());
    EXPECT_EQ(result->info(), nullptr);
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
