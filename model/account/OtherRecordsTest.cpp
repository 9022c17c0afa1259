/*
 * Tests account records by setting fields or reading JSON, calling the record's own method and
 * checking what changed. Card texts are compared through Hero, a plain copy of four card fields.
 * The purchase error tests share one piece of state, the finder slot in
 * ProviderManage::SharedInstance(), so their fixture swaps it and puts it back. The remaining
 * tests cover JSON names and number forms, constructor values and access through an interface.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/account/BuyActionInfo.h"
#include "model/account/DailyInfo.h"
#include "model/account/GotCardItem.h"
#include "model/account/GroupInfo.h"
#include "model/account/MailInfo.h"
#include "model/account/ProviderManage.h"
#include "model/account/UserAction.h"
#include "model/account/UserFriend.h"
#include "model/account/UserFriendExt.h"
#include "model/account/UserHeaderInfo.h"
#include "model/account/UserLevel.h"
#include "model/account/UserLevelTreasure.h"
#include "model/account/UserMail.h"
#include "model/account/UserName.h"
#include "model/account/UserPay.h"
#include "model/account/UserPayInfo.h"
#include "model/account/UserPvpInfo.h"
#include "model/account/UserReq.h"
#include "model/account/UserReward.h"
#include "model/account/UserShop.h"
#include "model/account/UserStore.h"
#include "model/account/UserTown.h"
#include "model/core/LitConverter.h"

namespace Zentro::Glimmark::Model {
namespace {

// Fields stand in the order of an entry's text, so "12_30_4_2" is card 12, level 30, star 4,
// quality 2. The defaulted equality lets EXPECT_EQ compare whole vectors.
struct Hero {
    int32_t cardId, cardLv, star, qualityId;
    bool operator==(const Hero&) const = default;
};

// Copies the cards in collection order and checks the owner of each on the way. A wrong owner
// fails the test but does not stop the copying, so the caller still gets the full list to compare.
std::vector<Hero> Heroes(const ObservableCollection<Ptr<UserCard>>& cards, int32_t userId) {
    std::vector<Hero> out;
    for (const auto& c : cards) {
        EXPECT_EQ(c->userId(), userId);
        out.push_back({c->cardId(), c->cardLv(), c->star(), c->qualityId()});
    }
    return out;
}

TEST(UserPvpInfoTest, ParseUserCardReadsEachWellFormedEntry) {
    struct Case {
        const char* text;
        std::vector<Hero> heroes;
    };
    const Case cases[] = {
        {"", {}},
        {",,", {}},
        {"12_30_4_2,,15_28_3_1", {{12, 30, 4, 2}, {15, 28, 3, 1}}},
        {"12_30_4_2_99_7", {{12, 30, 4, 2}}},  // further fields ignored
        {"12_30_4", {}},                       // three fields
        // A malformed or empty field skips the whole entry rather than shifting later fields up.
        {"12_x_4_2_3,15_28_3_1", {{15, 28, 3, 1}}},
        {"12__30_4_2", {}},
        {"12_30_4_2x", {}},
        {"99999999999_1_1_1,7_1_2_3", {{7, 1, 2, 3}}},
        {"12_30_4_2_x", {{12, 30, 4, 2}}},  // a bad field after the four is not read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto cards = UserPvpInfo::ParseUserCard(42, c.text);
        // Even a text without a usable entry must give an empty collection, not null; the next
        // line dereferences it.
        ASSERT_NE(cards, nullptr);
        EXPECT_EQ(Heroes(*cards, 42), c.heroes);
    }
}

TEST(UserPvpInfoTest, GenCardsFromStringRewritesCardsOnlyWhenATeamWasRead) {
    UserPvpInfo info;
    // Set before genCardsFromString, because the cards it builds are expected to carry this user
    // id.
    info.userId(7);
    info.cards("1,2");
    info.cardsStr("12_30_4_2,15_28_3_1");
    info.genCardsFromString();
    ASSERT_NE(info.userCards(), nullptr);
    EXPECT_EQ(Heroes(*info.userCards(), 7), (std::vector<Hero>{{12, 30, 4, 2}, {15, 28, 3, 1}}));
    // The old "1,2" is replaced by the card ids alone, joined with a comma in team order.
    EXPECT_EQ(info.cards(), "12,15");

    // An empty text and a malformed entry must end alike: an empty collection, with the earlier
    // cards text kept.
    for (const char* text : {"", "12_x_4"}) {
        SCOPED_TRACE(text);
        UserPvpInfo other;
        other.cards("1,2");
        other.cardsStr(text);
        other.genCardsFromString();
        ASSERT_NE(other.userCards(), nullptr);
        EXPECT_EQ(other.userCards()->Count(), 0);
        EXPECT_EQ(other.cards(), "1,2");
    }
}

TEST(UserPvpInfoTest, ArenaReplyTextReadsIntoTheRecord) {
    auto info = LitConverter::ToObject<Ptr<UserPvpInfo>>(
        R"({"userId":5,"rank":3,"nickName":"Ann","totalAbility":900,"cardsStr":"12_30_4_2","cards":"12"})");
    ASSERT_NE(info, nullptr);
    info->genCardsFromString();
    EXPECT_EQ(info->rank(), 3);
    EXPECT_EQ(info->nickName(), "Ann");
    EXPECT_EQ(Heroes(*info->userCards(), 5), (std::vector<Hero>{{12, 30, 4, 2}}));
}

class FixedFinder : public IErrorPathFinder {
public:
    Ptr<ErrorPath> GetErrorPath(int32_t errorCode) override {
        asked.push_back(errorCode);
        return errorCode == 402 ? row : nullptr;
    }
    // Built once per finder and handed out as the same pointer, which lets tests check identity
    // rather than compare fields.
    Ptr<ErrorPath> row = [] {
        auto p = std::make_shared<ErrorPath>();
        p->tid(402);
        p->msgType(static_cast<int32_t>(MessageBoxType::mbtOkCancel));
        p->errDesc("Not enough coins");
        return p;
    }();
    std::vector<int32_t> asked;
};

// Registers a finder for one test and leaves the slot as it found it.
class BuyActionInfoTest : public ::testing::Test {
protected:
    void Register(IErrorPathFinder* f) { ProviderManage::SharedInstance()->ErrorPathFinder(f); }
    // Runs before the fixture's members are destroyed, so the shared slot does not keep a raw
    // pointer to a dead finder.
    void TearDown() override { Register(saved_); }
    FixedFinder finder;

private:
    // Read while the fixture is being constructed, before a test body can call Register, so it
    // holds the finder that was there beforehand.
    IErrorPathFinder* saved_ = ProviderManage::SharedInstance()->ErrorPathFinder();
};

TEST_F(BuyActionInfoTest, TakesTheFindersRow) {
    Register(&finder);
    BuyActionInfo info;
    info.SetErrorCode(ErrorPathType::eptShortCoin, "ignored", nullptr);
    // Compares pointers: the record must hold the finder's own row, not a copy or a newly built
    // path.
    EXPECT_EQ(info.error(), finder.row);
    EXPECT_EQ(finder.asked, std::vector<int32_t>{402});
}

TEST_F(BuyActionInfoTest, WithoutFinderOrRowThePurchaseStillReadsAsRefused) {
    // The casts give both list elements one type, which the braced list needs for deduction. The
    // second finder is registered but has no row for the code used below.
    for (IErrorPathFinder* f : {static_cast<IErrorPathFinder*>(nullptr), static_cast<IErrorPathFinder*>(&finder)}) {
        SCOPED_TRACE(f ? "finder without the row" : "no finder");
        Register(f);
        BuyActionInfo info;
        info.SetErrorCode(ErrorPathType::eptShortVip);
        ASSERT_NE(info.error(), nullptr);
        // With no row to take, the record still gets a path, carrying the error code as its tid
        // and a message type of mbtSure.
        EXPECT_EQ(info.error()->tid(), 405);
        EXPECT_EQ(info.error()->msgType(), static_cast<int32_t>(MessageBoxType::mbtSure));
    }
}

TEST_F(BuyActionInfoTest, KeepsAnEarlierPathWhenNoRowIsFound) {
    Register(&finder);
    BuyActionInfo info;
    info.SetErrorCode(ErrorPathType::eptShortCoin);
    // The finder answers null for this second code. Since a path is already set, the 402 row stays
    // and no substitute replaces it.
    info.SetErrorCode(ErrorPathType::eptShortVip);
    EXPECT_EQ(info.error(), finder.row);
}

TEST(UserFriendTest, MarkGivedWritesIntegerFlags) {
    auto f = std::make_shared<UserFriend>();
    f->nickName("Bo");
    // Starts at 1 so that the change to 0 can be seen.
    f->canGive(1);
    f->MarkGived();
    EXPECT_EQ(f->canGive(), 0);
    EXPECT_EQ(f->isGived(), 1);
    // The stored kind is checked besides the value, because the JSON below must show 1 and 0
    // rather than true and false.
    EXPECT_EQ(f->Intenal_GP("canGive", ValueKind::Int32).kind(), ValueKind::Int32);
    EXPECT_EQ(f->Intenal_GP("isGived", ValueKind::Int32).kind(), ValueKind::Int32);
    const std::string json = LitConverter::ToJson(f, false);
    EXPECT_NE(json.find(R"("isGived":1)"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("canGive":0)"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("nickName":"Bo")"), std::string::npos) << json;
}

TEST(OtherRecordsTest, WireNamesAndPlainMembersRoundTrip) {
    auto mail =
        LitConverter::ToObject<Ptr<UserMail>>(R"({"tid":3,"readType":2,"mesTitle":"Hi","mesTime":1700000000000,)"
                                              R"("mailItems":[{"itemId":18001,"itemCount":5}]})");
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->tid(), 3);
    EXPECT_EQ(mail->readType(), static_cast<int32_t>(MailReadType::otGotDel));
    // This value does not fit in 32 bits, so the field must keep the full 64-bit number.
    EXPECT_EQ(mail->mesTime(), 1700000000000);
    ASSERT_NE(mail->mailItems(), nullptr);
    ASSERT_EQ(mail->mailItems()->size(), 1u);
    EXPECT_EQ((*mail->mailItems())[0]->itemCount(), 5);

    auto store =
        LitConverter::ToObject<Ptr<UserStore>>(R"({"pvp_cards":"1,2","pvp_all_cards":"1,2,3","store_info":"s"})");
    EXPECT_EQ(store->pvp_all_cards(), "1,2,3");

    auto header = std::make_shared<UserHeaderInfo>();
    header->headerId(17);
    header->isCardHeader(true);
    header->headerInfo(std::make_shared<HeaderInfo>());
    // The whole string is compared, so member order and spacing count too: headerId comes last
    // although it was set first, and the empty HeaderInfo is written as {} rather than left out.
    EXPECT_EQ(LitConverter::ToSimplifyJson(header, true, false),
              R"({"isCardHeader":true,"headerInfo":{},"headerId":17})");
}

TEST(OtherRecordsTest, ConstructorsSetTheirFields) {
    EXPECT_EQ(MailInfo(77).mailId(), 77);
    const UserHeader header(3, 10001);
    EXPECT_EQ(header.userId(), 3);
    EXPECT_EQ(header.headerId(), 10001);
    const GotCardItem got(12);
    EXPECT_EQ(got.cardId(), 12);
    EXPECT_FALSE(got.isNew());
    EXPECT_EQ(got.subsidyCardSoul(), 0);
    const UserReq req(3, "{}", 55);
    EXPECT_EQ(req.resp(), "{}");
    EXPECT_EQ(req.reqTime(), 55);
    UserShop shop;
    // Writing through the interface must reach the same count that the shop itself returns.
    IItemInfo& item = shop;
    item.itemCount(4);
    EXPECT_EQ(shop.itemCount(), 4);
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
