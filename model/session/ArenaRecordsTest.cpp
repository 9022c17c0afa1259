/*
 * Checks the arena and battle records in two ways: what their own methods derive, and what
 * survives the trip through the converter's JSON. Hero lists are stored in a battle record as
 * compact text and parsed again on reading, while the session and reply records are read from
 * sample replies. Several tests fix the exact output text, so renaming or reordering a property
 * makes them fail.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/account/UserCard.h"
#include "model/account/UserPvpInfo.h"
#include "model/core/LitConverter.h"
#include "model/session/BattleCard.h"
#include "model/session/BattleRecord.h"
#include "model/session/PvpBattleInfo.h"
#include "model/session/PvpBattleResult.h"
#include "model/session/PvpRankResult.h"
#include "model/session/PvpReplayInfo.h"
#include "model/session/PvpReplayObject.h"
#include "model/session/PvpResult.h"
#include "model/session/PvpSession.h"

namespace Zentro::Glimmark::Model {
namespace {

// The heroes belong to user 8, the id the round trip test expects back.
Ptr<UserCard> Card(int32_t cardId, int32_t cardLv, int32_t star) {
    auto card = std::make_shared<UserCard>(8, cardId);
    card->cardLv(cardLv);
    card->star(star);
    return card;
}

TEST(PvpReplayInfoTest, ChallengerInfoIsTheOtherPlayersProfile) {
    PvpReplayInfo entry;
    entry.battleId(4411);
    entry.battleNick("Rook");
    entry.battleHeader(3);
    entry.battleLevel(27);
    entry.userBeginRank(40);
    entry.battleCards(std::make_shared<List<Ptr<UserCard>>>(List<Ptr<UserCard>>{Card(12, 30, 4), Card(15, 28, 3)}));

    const Ptr<UserPvpInfo> info = entry.GetChallengerInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->userId(), 4411);
    EXPECT_EQ(info->nickName(), "Rook");
    EXPECT_EQ(info->gameHeader(), 3);
    EXPECT_EQ(info->userLevel(), 27);
    // The entry's userBeginRank of 40 is not carried over into the profile's rank.
    EXPECT_EQ(info->rank(), 0);
    ASSERT_NE(info->userCards(), nullptr);
    // The collection is copied into a List so that both sides have one type. The elements are
    // pointers, so the same card objects are expected, not equal copies.
    EXPECT_EQ(List<Ptr<UserCard>>(info->userCards()->begin(), info->userCards()->end()),
              *entry.battleCards());  // the same heroes, in order

    // A new collection: changing it leaves the entry's list alone.
    info->userCards()->Add(Card(20, 1, 1));
    EXPECT_EQ(entry.battleCards()->size(), 2u);

    // An entry without battleCards still yields a profile with an empty collection, so a caller
    // can add to it or loop over it without a null check.
    PvpReplayInfo bare;
    bare.battleId(5);
    const Ptr<UserPvpInfo> empty = bare.GetChallengerInfo();
    ASSERT_NE(empty->userCards(), nullptr);
    EXPECT_EQ(empty->userCards()->Count(), 0);
}

TEST(BattleRecordTest, CardsAreNullWithoutText) {
    BattleRecord record;
    EXPECT_EQ(record.GetUserCards<UserCard>(), nullptr);
    EXPECT_EQ(record.GetBattleCards<UserCard>(), nullptr);
    // Empty text counts as no text and gives null, while "[]" below is a team without heroes and
    // gives an empty list. Callers have to tell the two apart.
    record.userCardJson("");
    EXPECT_EQ(record.GetUserCards<UserCard>(), nullptr);
    record.battleCardJson("[]");
    ASSERT_NE(record.GetBattleCards<UserCard>(), nullptr);
    EXPECT_TRUE(record.GetBattleCards<UserCard>()->empty());
}

TEST(BattleRecordTest, TeamsRoundTripInTheCompactForm) {
    auto team =
        std::make_shared<List<Ptr<UserCard>>>(List<Ptr<UserCard>>{Card(12, 30, 4), Card(15, 28, 3), Card(7, 1, 1)});
    BattleRecord record;
    record.SetUserCards(team);
    // Names once, then the later heroes as bare values.
    const std::string json = record.userCardJson();
    // The first and the last position agree when the name occurs once, so the second and third
    // heroes carry no names.
    EXPECT_EQ(json.find("\"cardId\""), json.rfind("\"cardId\"")) << json;
    // The tail is Card(7, 1, 1), with 8 as its user and 7 as its card. Members left at 0 or null
    // are written as well, because a bare value is known only by its place.
    EXPECT_TRUE(json.ends_with("},{8,0,1,7,1,0,0,null,null,0,0,0}]")) << json;

    const auto back = record.GetUserCards<UserCard>();
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->size(), 3u);
    // Compared member by member, since reading the text creates new cards whose pointers differ
    // from the team's.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((*back)[i]->userId(), 8) << i;
        EXPECT_EQ((*back)[i]->cardId(), (*team)[i]->cardId()) << i;
        EXPECT_EQ((*back)[i]->cardLv(), (*team)[i]->cardLv()) << i;
        EXPECT_EQ((*back)[i]->star(), (*team)[i]->star()) << i;
    }
    // Setting the user's team must not write the other side's text.
    EXPECT_EQ(record.battleCardJson(), "");

    // Generic over the hero record: a list of another card type keeps its own members.
    auto gained = std::make_shared<BattleCard>();
    gained->cardId(101);
    gained->gotExp(55);
    // The list's element type decides which members are written, and the reader has to name
    // BattleCard too, as gotExp is not a member it could get from UserCard.
    record.SetBattleCards(std::make_shared<List<Ptr<BattleCard>>>(List<Ptr<BattleCard>>{gained}));
    const auto heroes = record.GetBattleCards<BattleCard>();
    ASSERT_NE(heroes, nullptr);
    ASSERT_EQ(heroes->size(), 1u);
    EXPECT_EQ((*heroes)[0]->gotExp(), 55);
    EXPECT_EQ(record.GetUserCards<UserCard>()->size(), 3u);  // the other side unchanged
}

TEST(BattleRecordTest, DestroyRecordsAreSeparateEntries) {
    auto record = std::make_shared<BattleRecord>();
    record->userRecord("1:3,0,0,1");
    EXPECT_EQ(record->battleRecord(), "");
    record->battleRecord("2:4,1,1,0");
    EXPECT_EQ(record->userRecord(), "1:3,0,0,1");
    // Clearing one entry must leave the other as it was, so neither can be stored as a part of the
    // other.
    record->userRecord("");
    EXPECT_EQ(record->battleRecord(), "2:4,1,1,0");

    record->token("tok");
    record->tid(31);
    // The compact text has to keep the two entries apart as well: only battleRecord is filled at
    // this point, and it must not come back under userRecord.
    const auto back =
        LitConverter::ToSimplifyObject<Ptr<BattleRecord>>(LitConverter::ToSimplifyJson(record, true, false), true);
    EXPECT_EQ(back->battleRecord(), "2:4,1,1,0");
    EXPECT_EQ(back->userRecord(), "");
    EXPECT_EQ(back->token(), "tok");
    EXPECT_EQ(back->tid(), 31);
}

// One token entry: set through the replay object, read as the session's.
TEST(PvpReplayObjectTest, TokenIsTheSessionEntry) {
    auto replay = std::make_shared<PvpReplayObject>();
    replay->token("t-1");
    replay->battleNick("Rook");
    // Read through the base class on purpose: if the replay class kept a token of its own, the
    // session's would still be empty here.
    const PvpSession& session = *replay;
    EXPECT_EQ(session.token(), "t-1");
    int32_t count = 0;
    // Counts the name in the replay class's property list, where a second declaration of token
    // would show up as 2.
    for (const PropertyInfo& p : PvpReplayObject::StaticClass().properties()) count += p.name == "token" ? 1 : 0;
    EXPECT_EQ(count, 1);
    // Members that were never set are left out. The token was set first but is written last, so
    // the order comes from the class and not from the calls.
    EXPECT_EQ(LitConverter::ToSimplifyJson(replay, true, false), R"({"battleNick":"Rook","token":"t-1"})");
}

TEST(PvpSessionTest, BeginReplyAndEndReportKeepTheirWireNames) {
    const auto begin = LitConverter::ToSimplifyObject<Ptr<PvpBattleInfo>>(
        R"({"battleInfo":{"nickName":"Rook","cardsStr":"12_30_4_2","userId":4411,"battleRecord":"1:3,0,0,1"},)"
        R"("session":{"userId":8,"battleId":4411,"token":"s-5","beginTime":1700000000000,)"
        R"("vaildTime":1700000600000,"keepTime":5,"userBeginRank":40}})",
        true);
    ASSERT_NE(begin, nullptr);
    ASSERT_NE(begin->battleInfo(), nullptr);
    EXPECT_EQ(begin->battleInfo()->battleRecord(), "1:3,0,0,1");
    EXPECT_EQ(begin->battleInfo()->userId(), 4411);
    // The reply has no userCards key, and the member stays null instead of becoming an empty list.
    EXPECT_EQ(begin->userCards(), nullptr);
    const Ptr<PvpSession> session = begin->session();
    ASSERT_NE(session, nullptr);
    // Times in milliseconds need 64 bits: 1700000600000 is far above the 32-bit limit of
    // 2147483647.
    EXPECT_EQ(session->vaildTime(), 1700000600000);
    EXPECT_EQ(session->keepTime(), 5);

    // The end report is the session of the begin reply with the result filled in, so the token and
    // the begin values go back unchanged.
    session->isWin(1);
    session->userRecord("1:3,0,0,1\n2:5,1,2,0");
    session->clientOffsetTime(61234);
    session->clientEndTime(1700000070000);
    session->serverTime(1700000069000);
    // Inside the raw string \n is a backslash and an n, the JSON escape for the line break between
    // the two records. The key vaildTime must keep this spelling, which is the one the reply uses.
    EXPECT_EQ(LitConverter::ToSimplifyJson(session, true, false),
              R"({"userId":8,"battleId":4411,"userBeginRank":40,"token":"s-5","userRecord":"1:3,0,0,1\n2:5,1,2,0",)"
              R"("beginTime":1700000000000,"vaildTime":1700000600000,"keepTime":5,"isWin":1,)"
              R"("clientEndTime":1700000070000,"clientOffsetTime":61234,"serverTime":1700000069000})");
}

TEST(PvpResultTest, ArenaStateReadsItsPlainMembers) {
    // The second battle user has bare values, which take their names from the first: "B" is
    // nickName, 22 is userId and 38 is rank.
    const auto state = LitConverter::ToSimplifyObject<Ptr<PvpResult>>(
        R"({"totalCount":5,"lastCount":2,"lastTime":1700000000000,"isFinishPvpTrain":true,"hasReplays":true,)"
        R"("pvpStoryId":12,"canBattle":false,"owerPvp":{"userId":8,"rank":40,"cards":"12,15"},)"
        R"("PvpTrain":{"userId":1,"nickName":"Trainer"},)"
        R"("battleUsers":[{"nickName":"A","userId":21,"rank":39},{"B",22,38}]})",
        true);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->totalCount(), 5);
    EXPECT_EQ(state->lastCount(), 2);
    EXPECT_EQ(state->lastTime(), 1700000000000);
    EXPECT_TRUE(state->isFinishPvpTrain());
    EXPECT_TRUE(state->hasReplays());
    EXPECT_EQ(state->pvpStoryId(), 12);
    EXPECT_FALSE(state->canBattle());
    ASSERT_NE(state->owerPvp(), nullptr);
    EXPECT_EQ(state->owerPvp()->rank(), 40);
    // This key starts with a capital letter, unlike its neighbours, and the member is matched
    // under that exact spelling.
    ASSERT_NE(state->PvpTrain(), nullptr);
    EXPECT_EQ(state->PvpTrain()->nickName(), "Trainer");
    ASSERT_NE(state->battleUsers(), nullptr);
    ASSERT_EQ(state->battleUsers()->size(), 2u);
    EXPECT_EQ((*state->battleUsers())[1]->nickName(), "B");
    EXPECT_EQ((*state->battleUsers())[1]->rank(), 38);

    const std::string json = LitConverter::ToSimplifyJson(state, true, false);
    // Only fragments are searched for, so this test does not depend on the order of the members.
    EXPECT_NE(json.find(R"("owerPvp":{)"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("lastCount":2)"), std::string::npos) << json;
}

TEST(PvpRankResultTest, RankingAndEndReplyRead) {
    // Here the first row lists userId, rank, nickName, so {4,2,"Next"} is user 4 at rank 2. The
    // order of bare values follows the text's own first row, not a fixed one.
    const auto ranks = LitConverter::ToSimplifyObject<Ptr<PvpRankResult>>(
        R"({"userIndex":17,"ranks":[{"userId":3,"rank":1,"nickName":"Top"},{4,2,"Next"}]})", true);
    ASSERT_NE(ranks, nullptr);
    EXPECT_EQ(ranks->userIndex(), 17);
    ASSERT_EQ(ranks->ranks()->size(), 2u);
    EXPECT_EQ((*ranks->ranks())[1]->nickName(), "Next");

    const auto end = LitConverter::ToSimplifyObject<Ptr<PvpBattleResult>>(
        R"({"userPvpInfo":{"userId":8,"rank":35},"session":{"userBeginRank":40,"userEndRank":35},"canShare":true})",
        true);
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->canShare());
    // The new rank arrives twice, in the session next to the 40 the battle began with, and in the
    // player's profile. Both have to read 35.
    EXPECT_EQ(end->session()->userEndRank(), 35);
    EXPECT_EQ(end->userPvpInfo()->rank(), 35);
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
