/*
 * Checks the expedition records from the bottom up: the card-state text, the rebuild of one stage,
 * the JSON form, the merges of replies into a run, and the player's heroes read through the
 * registered data manager. Stage tests mostly put texts on a stage, run a regen or merge, and
 * flatten the resulting collections to State values for comparison. Tests that change a global,
 * the locale or the data manager, do so through a scope object that puts the old one back.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <functional>
#include <locale>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "model/account/AccData.h"
#include "model/account/ExpeditionBattleSession.h"
#include "model/account/ExpeditionInfo.h"
#include "model/account/ProviderManage.h"
#include "model/core/LitConverter.h"
#include "model/data/GameConst.h"

namespace Zentro::Glimmark::Model {
namespace {

// One hero's state as plain values, so that infos and battle cards can be compared with the same
// literals. The floats are compared exactly, which works because the expected literals and the
// parsed text round to the same float.
struct State {
    int32_t cardId;
    float hp, def, energy;
    bool operator==(const State&) const = default;
};

// gtest finds this by argument-dependent lookup and prints 103_0.5_0.25_30 for a failed
// comparison. The stream's own number format applies, so this is not card-state text.
std::ostream& operator<<(std::ostream& os, const State& s) {
    return os << s.cardId << "_" << s.hp << "_" << s.def << "_" << s.energy;
}

template <class Info>
State StateOf(const Info& c) {
    return {c.cardId(), c.cardHp(), c.cardDef(), c.skillEngrgy()};
}

// Keeps the list's order, which makes order part of each comparison. Entries must not be null, as
// they are dereferenced unchecked.
template <class Range>
std::vector<State> States(const Range& list) {
    std::vector<State> out;
    for (const auto& c : list) out.push_back(StateOf(*c));
    return out;
}

// The temporary list lives until the full expression ends, by which time the states have been
// copied out.
std::vector<State> Read(std::string_view text) { return States(*ExpeditionBattleInfo::ConvertToCardList(text)); }

Ptr<BattleCardInfo> Info(int32_t cardId, float hp, float def, float energy) {
    auto info = std::make_shared<BattleCardInfo>(cardId, hp, energy);
    info->cardDef(def);
    return info;
}

// ---- card-state text ----

TEST(CardStateTextTest, ReadsEachWellFormedPieceAndSkipsTheRest) {
    struct Case {
        const char* text;
        std::vector<State> states;
    };
    // The id 1.5 fails because an id must be an integer, 99999999999 because it exceeds
    // 2147483647, and 1e39 because the largest float is about 3.4e38. The pair of pieces for 103
    // shows that duplicates are kept in text order.
    const Case cases[] = {
        {"", {}},
        {"103_0.50_0.25_30.00,107_1.00_1.00_0.00", {{103, 0.5f, 0.25f, 30.0f}, {107, 1.0f, 1.0f, 0.0f}}},
        {"103_0.50_0.25", {}},                                   // three fields
        {"103_0.50_0.25_30.00+9", {{103, 0.5f, 0.25f, 30.0f}}},  // the part after "+" is dropped
        {"103_0.50+0.25_30.00_1", {}},                           // ... even when it holds fields
        {",,103_1.00_1.00_0.00,", {{103, 1.0f, 1.0f, 0.0f}}},
        {"103_1_1_0_x_y", {{103, 1.0f, 1.0f, 0.0f}}},  // fields after the fourth are not read
        {"103_1_1_0,103_0.5_0.5_5", {{103, 1.0f, 1.0f, 0.0f}, {103, 0.5f, 0.5f, 5.0f}}},
        // Malformed pieces go; the well-formed ones around them stay, in order.
        {"x_1_1_0,104_a_1_0,105_1__0,106_1_1_,1.5_1_1_0,107_0.5_0.5_2", {{107, 0.5f, 0.5f, 2.0f}}},
        {"99999999999_1_1_0,108_1_1_0", {{108, 1.0f, 1.0f, 0.0f}}},  // id beyond 32 bits
        {"103_1,5_1_0", {}},                                         // a decimal comma splits the piece
        // Non-finite numbers would reach the battle as NaN or infinite HP.
        {"101_nan_1_0,102_1_inf_0,103_1_1_-inf,104_NaN_1_0,105_1_1_1e39,106_0.5_1_0", {{106, 0.5f, 1.0f, 0.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Read(c.text), c.states);
    }
    EXPECT_NE(ExpeditionBattleInfo::ConvertToCardList(""), nullptr);
}

TEST(CardStateTextTest, WritesTwoDecimalsWithAPoint) {
    struct Case {
        std::vector<Ptr<BattleCardInfo>> cards;
        const char* text;
    };
    // 0.6666 becomes 0.67, so values are rounded, not cut. 1234567 lies below 2^24, where a float
    // holds each integer exactly, so its digits are predictable. Nulls at either end must leave no
    // stray comma.
    const Case cases[] = {
        {{}, ""},
        {{Info(103, 0.5f, 0.25f, 30.0f)}, "103_0.50_0.25_30.00"},
        {{Info(103, 1.0f, 0.35f, 40.0f), Info(107, 0.0f, 0.0f, 0.0f)}, "103_1.00_0.35_40.00,107_0.00_0.00_0.00"},
        {{Info(5, 0.333f, 0.6666f, 1234567.0f)}, "5_0.33_0.67_1234567.00"},  // no group separator
        {{Info(-2, -1.0f, 0.0f, 0.0f)}, "-2_-1.00_0.00_0.00"},
        {{nullptr, Info(7, 1.0f, 1.0f, 0.0f), nullptr}, "7_1.00_1.00_0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ExpeditionBattleInfo::ConvertToString(c.cards), c.text);
    }
}

// Sets a decimal-comma locale for the process and restores the previous one.
class CommaLocale {
public:
    // A null name only asks for the current setting. The answer is copied into a string at once,
    // because a later setlocale call may overwrite it.
    CommaLocale() : savedC_(std::setlocale(LC_ALL, nullptr)) {
        try {
            // Throws when the system lacks this locale; set_ then stays false and the test skips
            // itself.
            std::locale::global(std::locale("de_DE.UTF-8"));
        } catch (const std::runtime_error&) {
            return;
        }
        set_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~CommaLocale() {
        // Restoring a named C++ locale also sets the C locale, so the C call comes last and its
        // saved value stands.
        std::locale::global(savedCpp_);
        std::setlocale(LC_ALL, savedC_.c_str());
    }
    bool set() const { return set_; }

private:
    std::string savedC_;
    // A default-constructed std::locale is a copy of the global one. Members are built before the
    // constructor's body runs, so this holds the locale from before the change.
    std::locale savedCpp_;
    bool set_ = false;
};

// Under this locale a formatter that followed it would write "0,50", and that comma would split
// the piece on the way back.
TEST(CardStateTextTest, RoundTripIgnoresTheProcessLocale) {
    const std::string text = "103_0.50_0.25_30.00,107_1.00_0.35_40.00";
    std::vector<State> read;
    std::string written;
    {
        // The inner block ends before the EXPECT lines, so their messages are printed under the
        // old locale. The skip and the assertion return from inside it, and the destructor
        // restores the locale then too.
        CommaLocale locale;
        if (!locale.set()) GTEST_SKIP() << "the de_DE.UTF-8 locale cannot be set";
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.2f", 0.5);
        ASSERT_STREQ(probe, "0,50");  // the locale really writes a decimal comma
        auto cards = ExpeditionBattleInfo::ConvertToCardList(text);
        read = States(*cards);
        written = ExpeditionBattleInfo::ConvertToString(*cards);
    }
    EXPECT_EQ(read, (std::vector<State>{{103, 0.5f, 0.25f, 30.0f}, {107, 1.0f, 0.35f, 40.0f}}));
    EXPECT_EQ(written, text);
}

// ---- stages ----

const char* const kTeam = "103_30_4_2,107_28_3_1";  // team text: cardId_cardLv_star_qualityId

// Sets the two keys by which a merge finds its stage. A null team leaves battleCardStr unset,
// while an empty one sets it to an empty text.
Ptr<ExpeditionSession> Stage(int32_t battleId, int32_t battleIndex, const char* team = kTeam) {
    auto s = std::make_shared<ExpeditionSession>();
    s->battleId(battleId);
    s->battleIndex(battleIndex);
    if (team) s->battleCardStr(team);
    return s;
}

std::vector<int32_t> CardIds(const ObservableCollection<Ptr<UserCard>>& cards) {
    std::vector<int32_t> ids;
    for (const auto& c : cards) ids.push_back(c->cardId());
    return ids;
}

// The compact hero list of a stage's battleCardJson.
std::string HeroJson(const std::vector<std::pair<int32_t, int32_t>>& idAndLevel) {
    auto cards = std::make_shared<ObservableCollection<Ptr<UserCard>>>();
    for (auto [id, lv] : idAndLevel) {
        auto c = std::make_shared<UserCard>(9, id);
        c->cardLv(lv);
        cards->Add(c);
    }
    // Written by the converter rather than by hand, so the text follows the record's own fields.
    return LitConverter::ToSimplifyJson(cards, true, true);
}

// The state text lacks 107 and names 999, whom the team does not have. States are looked up per
// hero, so 107 gets full HP and defence with no energy, and 999 is dropped.
TEST(ExpeditionSessionTest, AHeroWithoutAStateIsFull) {
    auto stage = Stage(55, 1);
    stage->battleCardInfo("103_0.50_0.25_30.00,999_0.10_0.10_1.00");
    stage->RegenCards();

    ASSERT_TRUE(stage->battleCards());
    EXPECT_EQ(CardIds(*stage->battleCards()), (std::vector<int32_t>{103, 107}));
    const auto& infos = *stage->battleCardInfos();
    EXPECT_EQ(States(infos), (std::vector<State>{{103, 0.5f, 0.25f, 30.0f}, {107, 1.0f, 1.0f, 0.0f}}));
    // The infos point at the very cards held in battleCards, while the battle cards below are
    // separate objects filled by copying.
    EXPECT_EQ(infos[0]->card(), (*stage->battleCards())[0]);
    EXPECT_EQ(infos[1]->card(), (*stage->battleCards())[1]);

    const auto& team = *stage->expeditionBattleCards();
    EXPECT_EQ(States(team), States(infos));
    ASSERT_EQ(team.Count(), 2);
    EXPECT_EQ(team[0]->userId(), 55);  // the opponent's hero, as the team text gives it
    EXPECT_EQ(team[0]->cardLv(), 30);
    EXPECT_EQ(team[0]->star(), 4);
    EXPECT_EQ(team[0]->qualityId(), 2);
    EXPECT_EQ(team[1]->cardLv(), 28);
}

TEST(ExpeditionSessionTest, NoHeroesGiveEmptyCollections) {
    // No text, an empty text, and a piece with three fields where team text has four. The cast is
    // needed because a bare nullptr would leave the list without one common element type.
    for (const char* team : {static_cast<const char*>(nullptr), "", "1_2_3"}) {
        SCOPED_TRACE(team ? team : "null");
        auto stage = Stage(55, 1, team);
        stage->battleCardInfo("103_0.50_0.25_30.00");
        stage->RegenCards();
        // Both collections are created before the heroes are looked at, so a view finds an empty
        // one and not null.
        ASSERT_TRUE(stage->battleCardInfos());
        ASSERT_TRUE(stage->expeditionBattleCards());
        EXPECT_EQ(stage->battleCardInfos()->Count(), 0);
        EXPECT_EQ(stage->expeditionBattleCards()->Count(), 0);
    }
}

TEST(ExpeditionSessionTest, HeroRecordsWinOverTheTeamTextAndAreReadOnce) {
    // The stage holds team text for 103 and 107 as well as records for 201 and 202. RegenCards
    // first fills battleCards from the team text, then the records replace that collection.
    auto stage = Stage(55, 1);
    stage->battleCardJson(HeroJson({{201, 40}, {202, 41}}));
    stage->battleCardInfo("202_0.20_0.30_4.00");
    stage->RegenCards();
    const auto cards = stage->battleCards();
    ASSERT_TRUE(cards);
    EXPECT_EQ(CardIds(*cards), (std::vector<int32_t>{201, 202}));
    EXPECT_EQ(States(*stage->expeditionBattleCards()),
              (std::vector<State>{{201, 1.0f, 1.0f, 0.0f}, {202, 0.2f, 0.3f, 4.0f}}));
    EXPECT_EQ((*stage->expeditionBattleCards())[1]->cardLv(), 41);

    // A bound view keeps its collection; the states are rebuilt, not appended.
    const auto infos = stage->battleCardInfos();
    // The handler below holds this counter by reference, so it must be declared first and outlive
    // the subscription.
    int resets = 0;
    ObservableCollection<Ptr<BattleCardInfo>>::CollectionChangedEvent::Scoped sub(
        infos->CollectionChanged, [&](const auto&, const auto& e) {
            if (e.action() == NotifyCollectionChangedAction::Reset) ++resets;
        });
    // _isParseJson is set by now, so 301 is ignored. The state text has no such guard: 201 drops
    // to 0.5 and 202, no longer listed, is full again.
    stage->battleCardJson(HeroJson({{301, 1}}));
    stage->battleCardInfo("201_0.50_0.50_1.00");
    stage->RegenCards();
    EXPECT_EQ(stage->battleCards(), cards);  // the new text is not read
    EXPECT_EQ(CardIds(*cards), (std::vector<int32_t>{201, 202}));
    EXPECT_EQ(stage->battleCardInfos(), infos);
    // One rebuild clears the held collection once; putting a new collection in its place would
    // have raised nothing here.
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(States(*infos), (std::vector<State>{{201, 0.5f, 0.5f, 1.0f}, {202, 1.0f, 1.0f, 0.0f}}));
}

TEST(ExpeditionSessionTest, AnUnreadableHeroTextIsIgnored) {
    // The texts are cut short, no JSON at all, of the wrong kind, or hold an id that is no integer
    // or beyond 32 bits. "null" differs: it reads without an error but gives no collection, and
    // must not count as read.
    for (const char* json : {"{", "[{\"cardId\":201", "not json", "[{\"cardId\":1.5}]", "\"text\"", "[1]", "null",
                             "[{\"cardId\":99999999999}]"}) {
        SCOPED_TRACE(json);
        auto stage = Stage(55, 1);
        stage->battleCardJson(json);
        stage->battleCardInfo("107_0.40_0.40_2.00");
        ASSERT_NO_THROW(stage->RegenCards());
        ASSERT_TRUE(stage->battleCards());
        EXPECT_EQ(CardIds(*stage->battleCards()), (std::vector<int32_t>{103, 107}));  // the team text's
        EXPECT_EQ(States(*stage->expeditionBattleCards()),
                  (std::vector<State>{{103, 1.0f, 1.0f, 0.0f}, {107, 0.4f, 0.4f, 2.0f}}));

        // Nothing was read, so a readable text later still is.
        stage->battleCardJson(HeroJson({{201, 40}}));
        // The team's heroes are still held here, yet the records replace them: held heroes stop
        // only the team text from being read again.
        stage->RegenCards();
        EXPECT_EQ(CardIds(*stage->battleCards()), (std::vector<int32_t>{201}));
    }
}

TEST(ExpeditionSessionTest, ARecordReadFromAReplyKeepsItsWireNames) {
    // The hero list is JSON inside a JSON string, so its quotes are escaped before it is spliced
    // in. Escaping quotes alone is enough while the list contains no backslash.
    const std::string cardJson = HeroJson({{201, 40}, {202, 41}});
    std::string escaped;
    for (char c : cardJson) {
        if (c == '"') escaped += '\\';
        escaped += c;
    }
    // The first stage names its fields; the second gives bare values, matched by position to the
    // first one's names. So 56 is the battleId, 2 the battleIndex, "Pawn" the battleName, and the
    // seventh value, the hero list, the battleCardJson.
    const std::string text =
        R"({"canReset":true,"totalCount":10,"userExpedition":{"userId":9,"expeditionState":1,)"
        R"("expeditionType":2,"cards":"1_0.50_0.50_3.00","sessions":[)"
        R"({"battleId":55,"battleIndex":1,"battleName":"Rook","isFinish":1,"battleCardStr":"103_30_4_2",)"
        R"("battleCardInfo":"103_0.10_0.20_3.00","battleCardJson":null},)"
        R"({56,2,"Pawn",0,null,null,")" +
        escaped + R"("}]}})";
    auto info = LitConverter::ToSimplifyObject<Ptr<ExpeditionInfo>>(text, true);
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->canReset());
    EXPECT_EQ(info->totalCount(), 10);
    const auto run = info->userExpedition();
    ASSERT_TRUE(run);
    EXPECT_EQ(run->expeditionType(), static_cast<int32_t>(ExpeditionType::etHard));
    ASSERT_EQ(run->sessions()->Count(), 2);

    // The text carries no battle cards, so the collections checked below exist only after this
    // call.
    info->RegenSessionCard();
    const auto& first = *(*run->sessions())[0];
    const auto& second = *(*run->sessions())[1];
    EXPECT_EQ(first.battleName(), "Rook");
    EXPECT_EQ(States(*first.expeditionBattleCards()), (std::vector<State>{{103, 0.1f, 0.2f, 3.0f}}));
    EXPECT_EQ(second.battleId(), 56);
    EXPECT_EQ(second.battleName(), "Pawn");
    EXPECT_EQ(CardIds(*second.battleCards()), (std::vector<int32_t>{201, 202}));
    EXPECT_EQ(States(*second.expeditionBattleCards()),
              (std::vector<State>{{201, 1.0f, 1.0f, 0.0f}, {202, 1.0f, 1.0f, 0.0f}}));
}

TEST(ExpeditionBattleInfoTest, TheEndReportCarriesItsWireNames) {
    auto info = std::make_shared<ExpeditionBattleInfo>();
    info->token("t1");
    info->isWin(1);
    info->userHp(0.5f);
    info->expeditionBattleCards(std::make_shared<List<Ptr<BattleCardInfo>>>());
    info->userBattleCards(std::make_shared<List<Ptr<BattleCardInfo>>>(
        List<Ptr<BattleCardInfo>>{std::make_shared<BattleCardInfo>(103, 0.0f, 30.0f)}));
    info->clientOffsetTime(61000);
    info->serverTime(1700000000000);
    // Fields never set, such as battleHp and clientEndTime, are left out, and so is the member's
    // HP of 0, while the list set to empty is written as []. Floats have four decimals here, not
    // the two of card-state text.
    EXPECT_EQ(
        LitConverter::ToSimplifyJson(info, true, false),
        R"({"token":"t1","isWin":1,"expeditionBattleCards":[],"userBattleCards":[{"cardId":103,"skillEngrgy":30.0000}],)"
        R"("userHp":0.5000,"clientOffsetTime":61000,"serverTime":1700000000000})");
}

// ---- the run ----

// A run of two stages: the first won and rewarded, the second being fought.
struct TwoStages {
    Ptr<ExpeditionInfo> info = std::make_shared<ExpeditionInfo>();
    Ptr<UserExpedition> run = std::make_shared<UserExpedition>();
    // Both stages have the same team, 103 and 107, so only the opponent and the index tell them
    // apart.
    Ptr<ExpeditionSession> first = Stage(55, 1);
    Ptr<ExpeditionSession> second = Stage(56, 2);

    TwoStages() {
        run->expeditionState(static_cast<int32_t>(ExpeditionState::esBatting));
        run->cards("1_1.00_1.00_0.00");
        run->sessions(std::make_shared<ObservableCollection<Ptr<ExpeditionSession>>>());
        run->sessions()->Add(first);
        run->sessions()->Add(second);
        first->isFinish(1);
        first->isGotReward(1);
        second->battleRecord("0:1,2,3");
        second->battleCardInfo("103_0.90_0.90_1.00");
        info->userExpedition(run);
        // Comes last, because without an attached run nothing would be built and texts set later
        // would not be read. Tests therefore start with both stages' collections filled.
        info->RegenSessionCard();
    }
};

// Runs f and returns how many property changes the record raised meanwhile. Calls can be nested to
// watch two records during one action.
int CountChanges(ObjectBase& record, const std::function<void()>& f) {
    int n = 0;
    ObjectBase::PropertyChangedEvent::Scoped sub(record.PropertyChanged(),
                                                 [&](const ObjectBase&, const ModelPropertyChangedEventArgs&) { ++n; });
    f();
    return n;
}

TEST(ExpeditionInfoTest, MergingAStageCopiesItsBattleTexts) {
    TwoStages r;
    const auto cardsBefore = r.second->battleCards();
    // Differs from the stored stage in its name and all its texts, so each copied field shows: the
    // name and team 901 must not arrive, the state, record and hero texts must.
    auto received = Stage(56, 2, "901_1_1_1");
    received->battleName("Other");
    received->battleCardInfo("107_0.30_0.40_5.00");
    received->battleRecord("1:2,3,4");
    received->battleCardJson(HeroJson({{301, 1}}));

    EXPECT_EQ(r.info->MaginExpeditionSession(received), r.second);
    EXPECT_EQ(r.second->battleRecord(), "1:2,3,4");
    EXPECT_EQ(r.second->battleCardStr(), kTeam);  // not copied
    EXPECT_EQ(r.second->battleName(), "");
    // The stage had no hero records yet: the received ones replace the team text's heroes.
    EXPECT_EQ(CardIds(*r.second->battleCards()), (std::vector<int32_t>{301}));
    EXPECT_NE(r.second->battleCards(), cardsBefore);

    // Once read, later hero records are not; null texts are copied as null.
    auto again = Stage(56, 2);
    // This text is copied as well, but the stored stage has already read its heroes, so 301 stays
    // and only its state changes.
    again->battleCardJson(HeroJson({{401, 1}}));
    again->battleCardInfo("301_0.10_0.10_0.00");
    EXPECT_EQ(r.info->MaginExpeditionSession(again), r.second);
    EXPECT_EQ(CardIds(*r.second->battleCards()), (std::vector<int32_t>{301}));
    EXPECT_EQ(States(*r.second->expeditionBattleCards()), (std::vector<State>{{301, 0.1f, 0.1f, 0.0f}}));
    // Asked as a property, because the plain getter gives an empty string for an unset text and
    // could not show the null.
    EXPECT_TRUE(r.second->GetProperty("battleRecord", TypeOf<std::string>()).IsNull());
}

TEST(ExpeditionInfoTest, MergingAnUnknownStageChangesNothing) {
    // {56, 1} and {55, 2} pair the opponent of one stage with the index of the other, so a match
    // on either key alone would be caught.
    const std::pair<int32_t, int32_t> unknown[] = {{99, 2}, {56, 1}, {55, 2}, {0, 0}};
    for (auto [battleId, battleIndex] : unknown) {
        SCOPED_TRACE(battleId);
        TwoStages r;
        auto received = Stage(battleId, battleIndex);
        received->battleCardInfo("107_0.30_0.40_5.00");
        received->battleRecord("1:2,3,4");
        const int changes = CountChanges(*r.second, [&] {
            CountChanges(*r.first, [&] { EXPECT_EQ(r.info->MaginExpeditionSession(received), nullptr); });
        });
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(r.second->battleRecord(), "0:1,2,3");
        EXPECT_EQ(r.first->battleRecord(), "");
    }
    TwoStages r;
    // This run has stages, so the null answer comes from the null argument.
    EXPECT_EQ(r.info->MaginExpeditionSession(nullptr), nullptr);
}

TEST(ExpeditionInfoTest, ABattleResultUpdatesTheStageOfItsIndex) {
    struct Case {
        std::optional<int32_t> isWin;  // none: no sent info
        int32_t isFinish;
    };
    // A win, a loss, and a result without a sent report. The last cannot count as a win, but its
    // states are still taken.
    for (const Case& c : {Case{1, 1}, Case{0, 0}, Case{std::nullopt, 0}}) {
        SCOPED_TRACE(c.isWin.value_or(-1));
        TwoStages r;
        Ptr<ExpeditionBattleInfo> sent;
        if (c.isWin) {
            sent = std::make_shared<ExpeditionBattleInfo>();
            sent->isWin(*c.isWin);
        }
        auto result = std::make_shared<ExpeditionBattleResult>();
        result->battleIndex(2);
        result->userCardStr("1_0.40_0.60_10.00");
        result->battleCardStr("103_0.00_0.00_0.00,107_0.25_0.50_7.00");
        r.info->FinishExpeditionSession(sent, result);

        EXPECT_EQ(r.run->cards(), "1_0.40_0.60_10.00");
        EXPECT_EQ(r.second->isFinish(), c.isFinish);
        EXPECT_EQ(r.second->battleCardInfo(), "103_0.00_0.00_0.00,107_0.25_0.50_7.00");
        // The 0.90 that 103 had before is gone: the new text replaces the old one as a whole.
        EXPECT_EQ(States(*r.second->expeditionBattleCards()),
                  (std::vector<State>{{103, 0.0f, 0.0f, 0.0f}, {107, 0.25f, 0.5f, 7.0f}}));
        EXPECT_EQ(States(*r.first->expeditionBattleCards()),  // another index: untouched
                  (std::vector<State>{{103, 1.0f, 1.0f, 0.0f}, {107, 1.0f, 1.0f, 0.0f}}));
    }
}

TEST(ExpeditionInfoTest, ARewardMarksTheLastStageAndAppendsTheNext) {
    struct Case {
        int32_t expeditionState;
        bool next;
        int32_t runState;
    };
    // The third reply brings neither completion nor a next stage, and its state 0 must not
    // overwrite the run's 1.
    for (const Case& c : {Case{1, true, 1}, Case{2, false, 2}, Case{0, false, 1}}) {
        SCOPED_TRACE(c.expeditionState);
        TwoStages r;
        auto reward = std::make_shared<ExpeditionRewardResult>();
        reward->expeditionState(c.expeditionState);
        Ptr<ExpeditionSession> next;
        if (c.next) {
            next = Stage(57, 3);
            next->battleCardInfo("107_0.50_0.50_1.00");
            reward->nextSession(next);
        }
        r.info->GotExpeditionReward(reward);

        EXPECT_EQ(r.run->expeditionState(), c.runState);
        // The second stage was the last one when the reply came, so it is marked even where a
        // third is then appended.
        EXPECT_EQ(r.second->isGotReward(), 1);
        ASSERT_EQ(r.run->sessions()->Count(), c.next ? 3 : 2);
        if (!c.next) continue;
        // The reply's own object is stored, and the merge builds its cards without a separate
        // RegenCards call.
        EXPECT_EQ((*r.run->sessions())[2], next);
        EXPECT_EQ(next->isGotReward(), 0);
        EXPECT_EQ(States(*next->expeditionBattleCards()),
                  (std::vector<State>{{103, 1.0f, 1.0f, 0.0f}, {107, 0.5f, 0.5f, 1.0f}}));
    }
}

TEST(ExpeditionInfoTest, ARunWithoutStagesIgnoresEveryOperation) {
    // Three depths at which there is no stage to find: no run, a run whose list is null, and an
    // empty list.
    enum class Setup { NoRun, NoSessions, NoStage };
    for (Setup setup : {Setup::NoRun, Setup::NoSessions, Setup::NoStage}) {
        SCOPED_TRACE(static_cast<int>(setup));
        ExpeditionInfo info;
        auto run = std::make_shared<UserExpedition>();
        run->cards("1_1.00_1.00_0.00");
        run->expeditionState(1);
        // Without a run attached, the point is that no operation dereferences the null one; the
        // other two setups also show that the run stays unchanged.
        if (setup != Setup::NoRun) info.userExpedition(run);
        if (setup == Setup::NoStage) run->sessions(std::make_shared<ObservableCollection<Ptr<ExpeditionSession>>>());

        auto result = std::make_shared<ExpeditionBattleResult>();
        result->userCardStr("1_0.10_0.10_0.00");
        auto reward = std::make_shared<ExpeditionRewardResult>();
        reward->expeditionState(2);
        reward->nextSession(Stage(57, 3));
        info.RegenSessionCard();
        EXPECT_EQ(info.MaginExpeditionSession(Stage(55, 1)), nullptr);
        info.FinishExpeditionSession(std::make_shared<ExpeditionBattleInfo>(), result);
        info.GotExpeditionReward(reward);

        EXPECT_EQ(run->cards(), "1_1.00_1.00_0.00");
        EXPECT_EQ(run->expeditionState(), 1);
        if (setup == Setup::NoStage) {
            EXPECT_EQ(run->sessions()->Count(), 0);
        }
    }
}

TEST(ExpeditionInfoTest, TheAccountHoldsTheRunOutsideItsSnapshots) {
    auto account = std::make_shared<AccData>();
    AccData& acc = *account;
    const std::string written = LitConverter::ToSimplifyJson(account, false, true);
    const size_t user = written.find("\"UserInfo\""), exp = written.find("\"expeditionInfo\":null"),
                 items = written.find("\"UserItems\"");
    EXPECT_LT(user, exp);
    EXPECT_LT(exp, items);
    // find gives npos, the largest size_t, for a missing key. The two order checks fail if either
    // of the first two keys is missing, but would pass without "UserItems", so that one is checked
    // by itself.
    EXPECT_NE(items, std::string::npos);

    auto held = std::make_shared<ExpeditionInfo>();
    acc.expeditionInfo(held);
    // Shows first that a snapshot's run can be read, so the held object surviving below is due to
    // UpdateAccInfo and not to an empty snapshot.
    auto snap = LitConverter::ToSimplifyObject<Ptr<AccData>>(R"({"expeditionInfo":{"totalCount":3}})", true);
    ASSERT_TRUE(snap->expeditionInfo());
    EXPECT_EQ(snap->expeditionInfo()->totalCount(), 3);
    acc.UpdateAccInfo(snap.get());
    EXPECT_EQ(acc.expeditionInfo(), held);
    acc.ClearData();
    EXPECT_FALSE(acc.expeditionInfo());
}

// ---- the player's heroes ----

class TestData : public IDataManage {
public:
    // The getters hand out raw pointers owned by the members below. They hold only while this
    // object lives and its members are not replaced, and are null once a test resets a member.
    GameConst* GameConfig() override { return constants.get(); }
    GameData* GameInfo() override { return nullptr; }
    AccData* AccInfo() override { return account.get(); }

    Ptr<GameConst> constants = std::make_shared<GameConst>();
    Ptr<AccData> account = std::make_shared<AccData>();
};

// Registers a data manager for one test and puts the previous one back.
class DataManageScope {
public:
    // Only a pointer is registered, so the data must be declared before the scope and outlive it.
    // Null is accepted and stands for having no manager.
    explicit DataManageScope(IDataManage* data) : saved_(ProviderManage::SharedInstance()->DataManage()) {
        ProviderManage::SharedInstance()->DataManage(data);
    }
    ~DataManageScope() { ProviderManage::SharedInstance()->DataManage(saved_); }

private:
    IDataManage* saved_;
};

// Three heroes around a level bar of 10: 7 is above it at 12, 3 exactly on it, and 2 just below at
// 9. The ids are unsorted, so a result of 7 then 3 shows that the account's order is kept.
TestData Heroes() {
    TestData data;
    data.constants->ExpeditionCardLv(10);
    for (auto [id, lv] : {std::pair{7, 12}, {2, 9}, {3, 10}}) {
        auto hero = std::make_shared<UserCard>(1, id);
        hero->cardLv(lv);
        // Each hero gets a list of its own, so comparing list pointers later shows sharing and not
        // two unset lists.
        hero->cardItems(std::make_shared<ObservableCollection<Ptr<CardItem>>>());
        data.account->UserCards()->Add(hero);
    }
    return data;
}

TEST(UserExpeditionTest, GetUserCardsTakesTheHeroesAtTheLevelBarWithTheirStates) {
    struct Case {
        std::optional<std::string> cards;  // none: never set
        std::vector<State> states;
    };
    const Case cases[] = {
        {std::nullopt, {{7, 1.0f, 1.0f, 0.0f}, {3, 1.0f, 1.0f, 0.0f}}},
        {"3_0.50_0.25_20.00,2_0.10_0.10_0.00,99_0.00_0.00_0.00", {{7, 1.0f, 1.0f, 0.0f}, {3, 0.5f, 0.25f, 20.0f}}},
        {"bad", {{7, 1.0f, 1.0f, 0.0f}, {3, 1.0f, 1.0f, 0.0f}}},
    };
    TestData data = Heroes();
    DataManageScope scope(&data);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards.value_or("null"));
        UserExpedition run;
        if (c.cards) run.cards(*c.cards);
        const auto heroes = run.GetUserCards();
        ASSERT_TRUE(heroes);
        EXPECT_EQ(States(*heroes), c.states);
        ASSERT_EQ(heroes->size(), 2u);
        // Hero 3 is third in the account but second in the result, because hero 2 is left out;
        // hence index 2 against index 1.
        const auto& held = *data.account->UserCards();
        EXPECT_EQ((*heroes)[0]->cardLv(), 12);
        EXPECT_EQ((*heroes)[1]->cardItems(), held[2]->cardItems());  // copied by name, lists shared
    }
}

TEST(UserExpeditionTest, GetUserCardsIsEmptyWithoutTheAccount) {
    // Each pass removes one thing that GetUserCards needs, down to the heroes themselves. The data
    // is built anew each time, so the losses do not add up.
    enum class Missing { DataManager, Account, Constants, HeroList, Heroes };
    for (Missing missing :
         {Missing::DataManager, Missing::Account, Missing::Constants, Missing::HeroList, Missing::Heroes}) {
        SCOPED_TRACE(static_cast<int>(missing));
        TestData data = Heroes();
        if (missing == Missing::Account) data.account = nullptr;
        if (missing == Missing::Constants) data.constants = nullptr;
        if (missing == Missing::HeroList) data.account->UserCards(nullptr);
        if (missing == Missing::Heroes) data.account->UserCards()->Clear();
        DataManageScope scope(missing == Missing::DataManager ? nullptr : &data);
        UserExpedition run;
        run.cards("7_0.50_0.50_0.00");
        const auto heroes = run.GetUserCards();
        ASSERT_TRUE(heroes);
        EXPECT_TRUE(heroes->empty());
    }
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
