// Mail and friends over real HTTP against the loopback game server: the mail box kept in step by
// the read types, the friends' heroes and gifts, and the refusals.
#include <gtest/gtest.h>

#include "dataengine/HttpUserFriend.h"
#include "dataengine/HttpUserMail.h"
#include "dataengine/MetaOpsFixture.h"

namespace Zentro::Glimmark::DataEngine::Testing {
namespace {

using namespace Model;

// The tests share one way to reach the signed-in account's mail box. Box() dereferences the
// collection without a check, so UserMails must be set before a test calls it.
class HttpUserMailTest : public MetaOpsTest {
protected:
    ObservableCollection<Ptr<UserMail>>& Box() { return *manager->AccInfo()->UserMails(); }
    // The ids come in box order, so one comparison checks the order as well as which mails are
    // there.
    std::vector<int64_t> BoxIds() {
        std::vector<int64_t> ids;
        for (const auto& m : Box()) ids.push_back(m->tid());
        return ids;
    }
};

TEST_F(HttpUserMailTest, TheMailBoxFollowsTheReadTypes) {
    // A box left by the fixture is kept; an empty one is made only when there is none, since the
    // checks below go straight through Box().
    if (!manager->AccInfo()->UserMails())
        manager->AccInfo()->UserMails(std::make_shared<ObservableCollection<Ptr<UserMail>>>());
    // The controller is a temporary that is destroyed as soon as the call returns, so a request
    // must not count on its controller living until the reply.
    ASSERT_TRUE(Run([](auto d, auto f) { HttpUserMail().GetMailList(d, f); }).ok());
    ASSERT_EQ(BoxIds(), (std::vector<int64_t>{1, 2, 3})) << "new mails first, in the order sent";
    // This is the mail with id 3. The test holds its own pointer to it, so later checks can tell
    // whether the box still has this very record.
    Ptr<UserMail> supplies = Box()[2];
    // The list brings no text, so the text found further down can only come from GetMailInfo.
    EXPECT_TRUE(supplies->mesDesc().empty());

    ASSERT_TRUE(Run([&](auto d, auto f) { HttpUserMail().GetMailInfo(supplies, d, f); }).ok());
    EXPECT_EQ(Number(LastPayload("Mail/get_mail_info"), "mailId"), 3);
    EXPECT_EQ(supplies->mesDesc(), "Some cloth.");
    EXPECT_EQ(supplies->isRead(), 1);
    ASSERT_TRUE(supplies->mailItems());
    // The attachment text is "12001_1,0_5": the first pair names item 12001, the second has item
    // id 0 and is left out, so two pairs give one entry.
    ASSERT_EQ(supplies->mailItems()->size(), 1u) << "the pair with no item is dropped";
    EXPECT_EQ((*supplies->mailItems())[0]->itemId(), 12001);

    // A list again: the known mail keeps its text while its flags follow the server.
    supplies->isRead(0);
    ASSERT_TRUE(Run([](auto d, auto f) { HttpUserMail().GetMailList(d, f); }).ok());
    EXPECT_EQ(BoxIds(), (std::vector<int64_t>{1, 2, 3}));
    // The pointers are compared, not the ids: a known mail must be updated in place, because
    // whoever holds the record would otherwise keep a stale one.
    EXPECT_EQ(Box()[2], supplies);
    EXPECT_EQ(supplies->mesDesc(), "Some cloth.");
    EXPECT_EQ(supplies->mesItem(), "12001_1,0_5");
    ASSERT_TRUE(supplies->mailItems()) << "the attachments read when it was opened stay";
    EXPECT_EQ(supplies->mailItems()->size(), 1u);
    EXPECT_EQ(supplies->isRead(), 1);

    // The rows run in order on the same account and build on each other, so `left`, `coin` and
    // `cloth` are the totals after a row, not its gain. Mail 2 lifts the coins from 1000 to 1500,
    // and mail 3 lifts the cloth from 3 to 4.
    struct Case {
        const char* name;
        int64_t mail;
        bool read;  // else take the attachments
        std::vector<int64_t> left;
        int64_t coin;
        int32_t cloth;
    };
    const Case cases[] = {
        {"read once, then gone", 1, true, {2, 3}, 1000, 3},
        {"taken, then gone", 2, false, {3}, 1500, 3},
        {"taken, and kept", 3, false, {3}, 1500, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mail is found before the request and held here, so its flag can still be read after
        // the box has dropped it.
        Ptr<UserMail> mail;
        for (const auto& m : Box())
            if (m->tid() == c.mail) mail = m;
        ASSERT_TRUE(mail);
        Outcome o = c.read ? Run([&](auto d, auto f) { HttpUserMail().GetMailInfo(mail, d, f); })
                           : Run([&](auto d, auto f) { HttpUserMail().GotMailItem(mail, d, f); });
        ASSERT_TRUE(o.ok());
        EXPECT_EQ(BoxIds(), c.left);
        EXPECT_EQ(User().coin(), c.coin);
        EXPECT_EQ(Held(12001), c.cloth);
        EXPECT_EQ(c.read ? mail->isRead() : mail->isGotItem(), 1);
    }
    // Mail 3 is still in the box, but the last row took its attachments, so the server refuses a
    // second take.
    EXPECT_EQ(Run([&](auto d, auto f) { HttpUserMail().GotMailItem(supplies, d, f); }).state(), 410);
    // Mail 2 left in the second row. A bare record with just its id is enough to ask for it again
    // and get the not-found state.
    auto gone = std::make_shared<UserMail>();
    gone->tid(2);
    EXPECT_EQ(Run([&](auto d, auto f) { HttpUserMail().GetMailInfo(gone, d, f); }).state(), 301);
    EXPECT_EQ(LastBox(), "Not found or too few");
    EXPECT_EQ(Run([](auto d, auto f) { HttpUserMail().GotMailItem(nullptr, d, f); }).state(),
              static_cast<int32_t>(ErrorPathType::eptParamError));
}

TEST_F(HttpUserMailTest, FriendsLendHeroesAndGiveOneGiftADay) {
    Outcome listed = Run([](auto d, auto f) { HttpUserFriend().GetFriendList(d, f); });
    ASSERT_TRUE(listed.ok());
    // The outcome holds the reply by a base type and this cast is not checked at run time, so the
    // type named here must be the one the call above asked for.
    Ptr<HttpUserFriend::Friends> friends = std::static_pointer_cast<HttpUserFriend::FriendsReply>(listed.done)->list();
    ASSERT_EQ(friends->size(), 2u);
    Ptr<UserFriend> rowan = (*friends)[0];
    Ptr<UserFriend> sable = (*friends)[1];

    Outcome cards = Run([](auto d, auto f) { HttpUserFriend().GetFriendCardList(d, f); });
    ASSERT_TRUE(cards.ok());
    auto strikers = std::static_pointer_cast<HttpUserFriend::FriendCardsReply>(cards.done)->list();
    ASSERT_EQ(strikers->size(), 2u);
    Outcome card = Run([&](auto d, auto f) { HttpUserFriend().GetFriendCardInfo((*strikers)[0], d, f); });
    ASSERT_TRUE(card.ok());
    // The id sent must be that of the first hero in the list, and the reply must describe the same
    // hero.
    EXPECT_EQ(Number(LastPayload("Friend/get_friend_card_Info"), "cardId"), 2);
    EXPECT_EQ(std::static_pointer_cast<HttpUserFriend::CardReply>(card.done)->obj()->cardId(), 2);

    ASSERT_TRUE(Run([&](auto d, auto f) { HttpUserFriend().AskFriendItem(rowan, d, f); }).ok());
    EXPECT_EQ(rowan->canGive(), 0);
    EXPECT_EQ(rowan->isGived(), 1);
    EXPECT_EQ(sable->canGive(), 1) << "only the friend asked is marked";
    EXPECT_EQ(User().coin(), 1100);
    EXPECT_EQ(Run([&](auto d, auto f) { HttpUserFriend().AskFriendItem(rowan, d, f); }).state(), 410);

    ASSERT_TRUE(Run([](auto d, auto f) { HttpUserFriend().AskAllItem(d, f); }).ok());
    // The first gift left 1100 coins; rowan has already given, so asking all adds just sable's
    // 100.
    EXPECT_EQ(User().coin(), 1200) << "only the friend that could still give gave";
    EXPECT_EQ(sable->canGive(), 1) << "asking all marks nobody here";
    // Sable's record still says it can give, yet the server refuses: its own count decides, not
    // the local mark.
    EXPECT_EQ(Run([](auto d, auto f) { HttpUserFriend().AskAllItem(d, f); }).state(), 410);
    EXPECT_EQ(Run([](auto d, auto f) { HttpUserFriend().AskFriendItem(nullptr, d, f); }).state(),
              static_cast<int32_t>(ErrorPathType::eptParamError));
}

TEST_F(HttpUserMailTest, FriendsAreAddedOnceAndDeletedFromThePassedList) {
    Outcome listed = Run([](auto d, auto f) { HttpUserFriend().GetFriendList(d, f); });
    ASSERT_TRUE(listed.ok());
    Ptr<HttpUserFriend::Friends> friends = std::static_pointer_cast<HttpUserFriend::FriendsReply>(listed.done)->list();

    EXPECT_EQ(Run([](auto d, auto f) { HttpUserFriend().AddUserFriend(991, d, f); }).state(), 410);
    EXPECT_EQ(Run([](auto d, auto f) { HttpUserFriend().AddUserFriend(424242, d, f); }).state(), 301);

    // A friend record that the list does not hold: the server deletes, the list stays.
    auto copy = std::make_shared<UserFriend>();
    // The copy has the id of the list's first entry but is another object. The size stays 2 below,
    // so the entry to remove is matched by pointer and not by id.
    copy->tid(991);
    ASSERT_TRUE(Run([&](auto d, auto f) { HttpUserFriend().DeleteUserFriend(friends, copy, d, f); }).ok());
    EXPECT_EQ(friends->size(), 2u);
    Ptr<UserFriend> sable = (*friends)[1];
    ASSERT_TRUE(Run([&](auto d, auto f) { HttpUserFriend().DeleteUserFriend(friends, sable, d, f); }).ok());
    ASSERT_EQ(friends->size(), 1u);
    EXPECT_EQ((*friends)[0]->tid(), 991);
    // The pointer taken before the deletion keeps the record usable, so the same friend can be
    // sent a second time.
    EXPECT_EQ(Run([&](auto d, auto f) { HttpUserFriend().DeleteUserFriend(friends, sable, d, f); }).state(), 301);

    ASSERT_TRUE(Run([](auto d, auto f) { HttpUserFriend().AddUserFriend(992, d, f); }).ok());
    Outcome again = Run([](auto d, auto f) { HttpUserFriend().GetFriendList(d, f); });
    auto now = std::static_pointer_cast<HttpUserFriend::FriendsReply>(again.done)->list();
    // One entry proves that the server also dropped 991 when it was deleted through the copy,
    // although the old local list still shows it.
    ASSERT_EQ(now->size(), 1u);
    EXPECT_EQ((*now)[0]->tid(), 992);
    EXPECT_EQ((*now)[0]->nickName(), "Sable");
}

}  // namespace
}  // namespace Zentro::Glimmark::DataEngine::Testing
