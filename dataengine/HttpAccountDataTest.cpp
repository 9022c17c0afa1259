// The account-centre and account operations over real HTTP against the loopback servers: what each
// request carries (as the server decoded it) and what each reply changes.
#include <gtest/gtest.h>

#include <filesystem>

#include "dataengine/DataUtils.h"
#include "dataengine/HeroRoadFixture.h"
#include "dataengine/HttpAccountData.h"
#include "dataengine/HttpDownImage.h"
#include "dataengine/HttpSystemData.h"
#include "dataengine/HttpUserSkill.h"
#include "dataengine/ManagerRoadFixture.h"
#include "model/account/AccountConfig.h"

namespace Zentro::Glimmark::DataEngine::Testing {
namespace {

using namespace Model;

class HttpAccountDataTest : public ManagerRoadTest {};

// A missing member and one that is not a string both give an empty text, so comparing with a
// non-empty value also proves that the member was sent.
std::string Text(JsonData& j, const char* key) {
    const JsonData* v = j.Find(key);
    return v && v->IsString() ? std::string(v->GetString()) : std::string();
}
// Takes either integer width. A missing or non-integer member gives 0, so the tests compare with
// non-zero numbers.
int64_t Number(JsonData& j, const char* key) {
    const JsonData* v = j.Find(key);
    if (!v) return 0;
    return v->IsLong() ? v->GetLong() : v->IsInt() ? v->GetInt() : 0;
}

TEST(DataUtilsTest, DigestIsLowercaseHexWithoutZeroPadding) {
    // The second byte of this digest is 01 and is written as "1", which leaves 31 characters
    // instead of 32. The empty text below loses three zeros (00, 04 and 09) and has 29.
    EXPECT_EQ(DataUtils::getMd5("abc"), "90150983cd24fb0d6963f7d28e17f72");
    // The digest of no bytes is d4 1d 8c d9 8f 00 b2 04 e9 80 09 98 ec f8 42 7e.
    EXPECT_EQ(DataUtils::getMd5(""), "d41d8cd98f0b24e980998ecf8427e");
}

TEST_F(HttpAccountDataTest, EveryLoginSendsItsUserAndMarksTheAccountValid) {
    // A named account first, so the login by name has something to find.
    Ptr<RespBase> registered;
    HttpGameCenter().registerUserName("kite", "secret", "", [&](const auto& r) { registered = r; });
    ASSERT_TRUE(PumpUntil([&] { return registered != nullptr; }));
    ASSERT_TRUE(registered->isSuccess());
    JsonData reg = LastPayload("Account/register_user_name");
    EXPECT_EQ(Text(reg, "userName"), "kite");
    // The password leaves the client as its digest, never as the typed text.
    EXPECT_EQ(Text(reg, "pwd"), DataUtils::getMd5("secret"));
    // Registering marks the account valid too, which is why the loop below has to reset the
    // validity before each login.
    EXPECT_EQ(pm()->IsAccountValid(), std::optional<bool>(true));

    struct Case {
        const char* name;
        std::function<void(HttpGameCenter&, HttpCompletedEventHandler<HttpGameCenter::LoginReply>)> send;
        const char* key;
        std::string value;
    };
    // The four ways to log in share one request, "Account/login", and differ in the member they
    // fill. The name login relies on the "kite" account registered above. The guest has no key,
    // because its payload is checked for being empty instead.
    const Case cases[] = {
        {"guest", [](auto& c, auto done) { c.doFastLogin(done); }, nullptr, ""},
        {"gcid", [](auto& c, auto done) { c.doLoginByGcid("G-77", done); }, "gcid", "G-77"},
        {"name", [](auto& c, auto done) { c.doLoginByUser("kite", "secret", done); }, "pwd",
         DataUtils::getMd5("secret")},
        {"uuid", [](auto& c, auto done) { c.doLoginByUuid("U-1", AccountType::actWechat, done); }, "uuid", "U-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to unknown, so that the true found after the reply is the work of this login and
        // not left over from the one before.
        pm()->IsAccountValid(std::nullopt);
        Ptr<HttpGameCenter::LoginReply> reply;
        // Declared inside the loop body, so the object outlives the wait for its own reply.
        HttpGameCenter center;
        c.send(center, [&](const auto& r) { reply = r; });
        ASSERT_TRUE(PumpUntil([&] { return reply != nullptr; }));
        ASSERT_TRUE(reply->isSuccess());
        ASSERT_TRUE(reply->obj() && reply->obj()->gameUser());
        EXPECT_EQ(pm()->IsAccountValid(), std::optional<bool>(true));
        JsonData sent = LastPayload("Account/login");
        if (c.key) {
            EXPECT_EQ(Text(sent, c.key), c.value);
        } else {
            EXPECT_EQ(sent.Count(), 0u) << "a guest login sends an empty user";
        }
    }
}

TEST_F(HttpAccountDataTest, AWrongPasswordRunsNothingAndLeavesTheValidityAlone) {
    Ptr<HttpGameCenter::LoginReply> reply;
    HttpGameCenter().doLoginByUser("nobody", "x", [&](const auto& r) { reply = r; });
    ASSERT_TRUE(WaitUntilSeen("Account/login", 1));
    // The condition never holds, so this pumps for the whole bound of 30. It gives a reply that
    // should not be delivered the time to show up; checking at once would pass even if the
    // completion ran a moment later.
    PumpUntil([] { return false; }, 30);
    EXPECT_EQ(reply, nullptr) << "login takes no failure delegate and its completion is for success";
    // Unknown is also the value before the call: a refused login must not turn it into false,
    // since false would stop the user detail requests.
    EXPECT_EQ(pm()->IsAccountValid(), std::nullopt);
}

TEST_F(HttpAccountDataTest, PhoneBindingAndPasswordResetUseTheSentCode) {
    // Turns a call with a completion into one that waits: it passes a delegate that stores the
    // reply, pumps until the reply is there and returns it. The delegate refers to the local r,
    // which is alive as long as the pumping lasts.
    auto run = [&](auto send) {
        Ptr<RespBase> r;
        send([&](const Ptr<RespBase>& x) { r = x; });
        EXPECT_TRUE(PumpUntil([&] { return r != nullptr; }));
        return r;
    };
    ASSERT_TRUE(run([](auto d) { HttpGameCenter().registerUserName("wren", "old", "", d); })->isSuccess());
    ASSERT_TRUE(run([](auto d) { HttpGameCenter().sendCheckCode("555-0100", d); })->isSuccess());
    // Text takes a non-const reference, to which the temporary from LastPayload cannot bind. The
    // unique_ptr gives it an object that lives until the end of the statement.
    EXPECT_EQ(Text(*std::make_unique<JsonData>(LastPayload("Account/send_check_code")), "phone"), "555-0100");
    // The code is not part of the reply, so the test asks the loopback centre for it by phone
    // number, in place of reading a text message.
    std::string code = Fetch(CenterRoot() + "control/check-code", std::string("555-0100")).body;
    ASSERT_FALSE(code.empty());

    ASSERT_TRUE(run([&](auto d) { HttpGameCenter().bindUserPhone("555-0100", "wren", code, d); })->isSuccess());
    JsonData bind = LastPayload("Account/bind_user_phone");
    EXPECT_EQ(Text(bind, "checkCode"), code);
    EXPECT_EQ(Text(bind, "userName"), "wren");

    // A fresh code is requested for the reset, so the test does not depend on whether a code can
    // be used twice.
    ASSERT_TRUE(run([](auto d) { HttpGameCenter().sendCheckCode("555-0100", d); })->isSuccess());
    code = Fetch(CenterRoot() + "control/check-code", std::string("555-0100")).body;
    ASSERT_TRUE(run([&](auto d) { HttpGameCenter().resetUserPwd("555-0100", "new", code, d); })->isSuccess());
    EXPECT_EQ(Text(*std::make_unique<JsonData>(LastPayload("Account/reset_user_pwd")), "pwd"),
              DataUtils::getMd5("new"));

    // Logging in with the new password shows that the centre really stored it; the reset's own
    // reply would not prove that.
    Ptr<HttpGameCenter::LoginReply> login;
    HttpGameCenter().doLoginByUser("wren", "new", [&](const auto& r) { login = r; });
    ASSERT_TRUE(PumpUntil([&] { return login != nullptr; }));
    EXPECT_TRUE(login->isSuccess());
}

TEST_F(HttpAccountDataTest, NamesPlayersAndThePushToken) {
    int32_t userId = GuestLogIn();
    ASSERT_GT(userId, 0);
    // The request for names takes the server id from the held user detail, so it is set to a known
    // value that the payload check below can find.
    manager->AccInfo()->UserInfo()->serverId(1);

    Ptr<HttpGameCenter::NamesReply> names;
    HttpGameCenter().genAccountNames([&](const auto& r) { names = r; });
    ASSERT_TRUE(PumpUntil([&] { return names != nullptr; }));
    ASSERT_TRUE(names->list());
    EXPECT_EQ(names->list()->size(), 3u);
    EXPECT_EQ(Number(*std::make_unique<JsonData>(LastPayload("Account/gen_account_name")), "serverId"), 1);

    Ptr<RespBase> pushed;
    HttpGameCenter().registerPushToken("tok-9", "apns", [&](const auto& r) { pushed = r; });
    ASSERT_TRUE(PumpUntil([&] { return pushed != nullptr; }));
    EXPECT_TRUE(pushed->isSuccess());
    JsonData push = LastPayload("Account/register_push_token");
    EXPECT_EQ(Number(push, "tid"), userId);
    // The token travels in the nickName member and the player's id in tid, so these names must not
    // be taken at their word when the payload is changed.
    EXPECT_EQ(Text(push, "nickName"), "tok-9");
    EXPECT_EQ(Text(push, "channel"), "apns");

    // A new account's player, made without a login to the server.
    Ptr<HttpGameCenter::LoginReply> login;
    // This id has not been used before, so the centre makes a new account. Its tid is what
    // createUserData needs below, together with server 1.
    HttpGameCenter().doLoginByGcid("G-new", [&](const auto& r) { login = r; });
    ASSERT_TRUE(PumpUntil([&] { return login != nullptr; }));
    Ptr<RespUserData> made;
    HttpGameCenter().createUserData(login->obj()->gameUser()->tid(), 1, "Moss", [&](const auto& r) { made = r; });
    ASSERT_TRUE(PumpUntil([&] { return made != nullptr; }));
    ASSERT_TRUE(made->isSuccess() && made->userData());
    EXPECT_EQ(made->userData()->nickName(), "Moss");

    Ptr<HttpAccountData::ComItemsReply> renamed;
    // Renames the guest that is logged in, not "Moss", and the last check reads the local detail
    // to see that the step in ResetNickName ran.
    HttpAccountData().ResetNickName(
        "Fern", [&](const auto& r) { renamed = r; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return renamed != nullptr; }));
    EXPECT_TRUE(renamed->isSuccess());
    EXPECT_EQ(manager->AccInfo()->UserInfo()->nickName(), "Fern");
}

TEST_F(HttpAccountDataTest, AccountSnapshotReplacesTheListsAndRestartsThePointTimers) {
    ASSERT_GT(GuestLogIn(), 0);
    // A stale card that the snapshot must drop.
    auto stale = std::make_shared<UserCard>();
    stale->tid(99);
    stale->cardId(42);
    // Put into the local list alone; the server knows nothing of card 42, so a merge without
    // clearing would leave three cards.
    manager->AccInfo()->UserCards()->Add(stale);

    Ptr<HttpAccountData::AccReply> acc;
    HttpAccountData().GetAccData([&](const auto& r) { acc = r; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return acc != nullptr; }));
    ASSERT_TRUE(acc->isSuccess());
    const auto& cards = *manager->AccInfo()->UserCards();
    ASSERT_EQ(cards.Count(), 2);  // the server's starting heroes 1 and 3
    EXPECT_EQ(cards[0]->cardId(), 1);
    EXPECT_EQ(manager->AccInfo()->UserInfo()->coin(), 1000);
    // One snapshot restarts the timers once, and they must count from the server's time in the
    // reply, not from the local clock.
    EXPECT_EQ(timers.resets, 1);
    EXPECT_EQ(timers.lastServerTime, acc->time());
}

TEST_F(HttpAccountDataTest, StateOneWithoutTheAccountTouchesNothing) {
    int32_t userId = GuestLogIn();
    ASSERT_GT(userId, 0);
    // The server's own value is 1000, so finding 5 afterwards proves that neither the clearing nor
    // the merge took place.
    manager->AccInfo()->UserInfo()->coin(5);
    Fault("Account/get_acc_data=norecord@1");
    Ptr<RespBase> failed;
    // The completion is null because the reply is expected at the failure delegate: a success
    // state without its record counts as a failure there. The step in GetAccData also returns
    // early on it, before ClearData.
    HttpAccountData().GetAccData(nullptr, [&](const auto& r) { failed = r; });
    ASSERT_TRUE(PumpUntil([&] { return failed != nullptr; }));
    ASSERT_TRUE(manager->AccInfo()->UserInfo());
    EXPECT_EQ(manager->AccInfo()->UserInfo()->coin(), 5);
    EXPECT_EQ(manager->UserId(), userId);
    EXPECT_EQ(timers.resets, 0);
}

TEST_F(HttpAccountDataTest, UserDetailIsSentOnlyForAValidLoggedInPlayerWithoutABatch) {
    int called = 0;
    // One counter serves as completion and as failure delegate, so a call to either would show in
    // the final check for zero.
    auto count = [&](const auto&) { ++called; };
    HttpAccountData().GetUserDetail(count, count);  // user id 0
    EXPECT_EQ(Seen("Account/get_user_detail"), 0u);

    ASSERT_GT(GuestLogIn(), 0);
    // Known to be invalid: the first of two blocked calls after the login.
    pm()->IsAccountValid(false);
    HttpAccountData().SilentUserDetail(count, count);
    HttpUserSkill::_isSubmiss = true;
    // The validity goes back to unknown, which alone would let the request through, so the batch
    // flag is the one thing that blocks this call.
    pm()->IsAccountValid(std::nullopt);
    HttpAccountData().SilentUserDetail(count, count);
    // The flag is static and outlives this test. Left on, it would block the request below and
    // those of later tests in the same process.
    HttpUserSkill::_isSubmiss = false;
    PumpUntil([] { return false; }, 20);
    EXPECT_EQ(Seen("Account/get_user_detail"), 0u);
    EXPECT_EQ(called, 0);

    // Validity not yet known: it is sent, silently, and merges all but the level progress.
    manager->AccInfo()->UserInfo()->maxNormalId(20105);
    Ptr<HttpAccountData::DetailReply> detail;
    // The failure delegate is left at its default of null, as the heartbeat does not need one.
    HttpAccountData().SilentUserDetail([&](const auto& r) { detail = r; });
    ASSERT_TRUE(PumpUntil([&] { return detail != nullptr; }));
    EXPECT_TRUE(views.ConnectingViews().empty());
    EXPECT_EQ(manager->AccInfo()->UserInfo()->coin(), 1000);
    // The local progress survives while the coins above were overwritten with the server's 1000,
    // so the merge ran and skipped just the ignored names.
    EXPECT_EQ(manager->AccInfo()->UserInfo()->maxNormalId(), 20105);
}

TEST_F(HttpAccountDataTest, RedDotSyncIsSilentAndRaisesPointChanged) {
    int32_t userId = GuestLogIn();
    ASSERT_GT(userId, 0);
    // The control text is the player's id followed by the points to report, here 4 and 7.
    Control("points", std::to_string(userId) + " 4 7");
    std::vector<int32_t> seen;
    // The subscription is declared after seen and so is destroyed before it; the handler can never
    // write to a vector that is gone.
    DataManage::PointChangedEventHandler::Scoped sub(
        manager->PointChanged(),
        [&](DataManage*, const DataManage::PointList& p) { seen.assign(p->begin(), p->end()); });
    manager->SyncUserPoints();
    ASSERT_TRUE(PumpUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(seen, (std::vector<int32_t>{4, 7}));
    EXPECT_TRUE(views.ConnectingViews().empty());
    // The manager keeps the points as well as announcing them, so a view opened later can still
    // read them.
    EXPECT_EQ(manager->UserPoints()->size(), 2u);
}

TEST_F(HttpAccountDataTest, SettingsChangeAtOnceAndReachTheServer) {
    ASSERT_GT(GuestLogIn(), 0);
    // Starts without a settings list at all, so SetUserConfig has to cope with null before it can
    // add the first row.
    manager->AccInfo()->AccountConfigs(nullptr);
    Ptr<RespBase> saved;
    manager->SetUserConfig("lang", std::string("fr"), [&](const auto& r) { saved = r; });
    EXPECT_EQ(manager->GetUserConfig("lang"), std::optional<std::string>("fr")) << "changed before the reply";
    ASSERT_TRUE(PumpUntil([&] { return saved != nullptr; }));
    JsonData sent = LastPayload("Account/save_account_config");
    EXPECT_EQ(Text(sent, "ckey"), "lang");
    EXPECT_EQ(Text(sent, "cvalue"), "fr");

    manager->SetUserConfig("lang", std::nullopt);  // removes the row
    EXPECT_EQ(manager->GetUserConfig("lang"), std::nullopt);
    // An empty text and nullopt differ: the first stores a row whose value is empty, the second
    // takes the row away. GetUserConfig tells them apart in the same way.
    manager->SetUserConfig("hint", std::string());  // an unknown key with an empty value is a row
    EXPECT_EQ(manager->GetUserConfig("hint"), std::optional<std::string>(""));
    // Three saves are expected: "lang" set, "lang" removed and "hint" set. A removal is therefore
    // sent to the server too and is not a local matter.
    ASSERT_TRUE(WaitUntilSeen("Account/save_account_config", 3));
    PumpUntil([] { return false; }, 20);

    // The server kept what was sent last: "lang" is gone again, "hint" is there.
    Ptr<HttpAccountData::AccReply> acc;
    // The snapshot replaces the local settings with the server's, so the next check reads what was
    // stored there and not what the calls above left behind.
    HttpAccountData().GetAccData([&](const auto& r) { acc = r; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return acc != nullptr; }));
    EXPECT_EQ(manager->GetUserConfig("lang"), std::nullopt);
}

TEST_F(HttpAccountDataTest, SystemOperationsAnswerTheirRecords) {
    Ptr<HttpSystemData::ServersReply> servers;
    // Each HttpSystemData is a temporary that is gone at the end of its statement, while the reply
    // comes later. The four requests are under way together and are awaited with one condition, so
    // their order does not matter.
    HttpSystemData().GetServerList([&](const auto& r) { servers = r; });
    Ptr<HttpSystemData::ConfigsReply> configs;
    HttpSystemData().GetSystemConfig([&](const auto& r) { configs = r; });
    Ptr<HttpSystemData::VersionReply> version;
    HttpSystemData().CheckVersionUpdate([&](const auto& r) { version = r; });
    Ptr<HttpSystemData::InfoReply> info;
    HttpSystemData().GetSystemInfo([&](const auto& r) { info = r; });
    ASSERT_TRUE(PumpUntil([&] { return servers && configs && version && info; }));
    ASSERT_TRUE(servers->list() && servers->list()->size() == 1);
    // The list carries the bare server address; "/api/" has to be added to get the root that the
    // client uses for requests.
    EXPECT_EQ((*servers->list())[0]->serverUrl() + "/api/", Game());
    ASSERT_TRUE(configs->list());
    EXPECT_FALSE(configs->list()->empty());
    ASSERT_TRUE(version->obj());
    EXPECT_EQ(version->obj()->versionName(), "1.0.1");
    ASSERT_TRUE(info->obj());
}

TEST_F(HttpAccountDataTest, LoadUrlTakesOnlyAnHttpAddress) {
    // The same centre under another name, so a kept address can be told from a taken one.
    const std::string other = "http://localhost:" + Center().substr(std::string("http://127.0.0.1:").size());
    struct Case {
        const char* control;
        std::string body;
    };
    // The order matters. The first case moves the base to the other name, and the two after it
    // must leave it there, which is why the loop expects the same address each time. Run first,
    // the kept cases would find the old one.
    const Case cases[] = {
        {"system-url", other},                   // taken
        {"system-url", "ftp://elsewhere/api/"},  // kept
        {"system-url-empty", ""},                // kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        Control(c.control, c.body);
        Ptr<RespBase> done;
        manager->LoadUrl([&](const auto& r) { done = r; }, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return done != nullptr; }));
        EXPECT_TRUE(done->isSuccess());
        EXPECT_EQ(HttpBase::CenterBaseUrl(), other);
        ASSERT_TRUE(manager->systemUrl());
        // The record is stored as the server sent it even when its address is not used, so
        // systemUrl() can hold the ftp text while CenterBaseUrl() stays on the last good address.
        EXPECT_EQ(manager->systemUrl()->url(), c.body);
    }
}

TEST_F(HttpAccountDataTest, BattleRecordsGoUpAndComeBack) {
    auto record = std::make_shared<BattleRecord>();
    record->userName("kite");
    record->userRecord("120:1,3,0\n");
    Ptr<HttpGameData::RecordReply> up;
    HttpGameData::Create()->UploadBattleRecord(record, [&](const auto& r) { up = r; });
    ASSERT_TRUE(PumpUntil([&] { return up != nullptr; }));
    ASSERT_TRUE(up->isSuccess() && up->obj());
    // The id comes from the server's reply; the record that was uploaded had none set.
    int32_t tid = up->obj()->tid();
    ASSERT_GT(tid, 0);

    Ptr<HttpGameData::RecordReply> down;
    HttpGameData::Create()->DownloadBattleRecord(tid, [&](const auto& r) { down = r; });
    ASSERT_TRUE(PumpUntil([&] { return down != nullptr; }));
    ASSERT_TRUE(down->isSuccess() && down->obj());
    // The text must come back unchanged, including the line break at its end.
    EXPECT_EQ(down->obj()->userRecord(), "120:1,3,0\n");
    EXPECT_EQ(Number(*std::make_unique<JsonData>(LastPayload("GameData/download_battle_record")), "tid"), tid);
}

TEST_F(HttpAccountDataTest, PicturesStopAtTheFirstFailure) {
    const std::string root = CenterRoot() + "pictures/";
    // Nothing is expected to listen on port 1 of this machine, so the second picture fails. It
    // stands between two good ones to show both what was done before the failure and what was
    // skipped after it.
    const std::vector<std::string> urls = {root + "a.png", "http://127.0.0.1:1/b.png", root + "c.png"};
    int completions = 0;
    Ptr<RespBase> result;
    auto given = std::make_shared<RespBase>();
    HttpDownImage::Create()->DownImages(
        [&](const Ptr<RespBase>& r) {
            ++completions;
            result = r;
        },
        given, urls);
    ASSERT_TRUE(PumpUntil([&] { return completions > 0; }));
    // Pumps on for a while after the first completion, so that a second one, or a late download of
    // the third picture, would be noticed.
    PumpUntil([] { return false; }, 20);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(result->resp().empty());
    // The picture fetched before the failure stays in the store; the one after it was not fetched.
    EXPECT_TRUE(store->checkFileByUrl(urls[0]));
    EXPECT_FALSE(store->checkFileByUrl(urls[2]));

    // Already stored: at once, with the address in desc. An empty list: the given reply unchanged.
    Ptr<RespBase> again;
    HttpDownImage::Create()->DownImage(urls[0], [&](const Ptr<RespBase>& r) { again = r; });
    // There is no pumping between the call and this check: for a stored picture the completion
    // runs before DownImage returns. Callers must be ready for that.
    ASSERT_TRUE(again);
    EXPECT_EQ(again->desc(), urls[0]);
    EXPECT_EQ(again->resp(), store->getFileNameByUrl(urls[0]).value_or("?"));
    Ptr<RespBase> empty;
    HttpDownImage::Create()->DownImages([&](const Ptr<RespBase>& r) { empty = r; }, given, {});
    // Compares pointers, so it has to be the very object that was passed in. This completion also
    // runs within the call.
    EXPECT_EQ(empty, given);

    // A single fresh download hands back the file and an empty desc.
    Ptr<RespBase> one;
    // The third picture was skipped above, so this is a real download and not an answer from the
    // store.
    HttpDownImage::Create()->DownImage(urls[2], [&](const Ptr<RespBase>& r) { one = r; });
    ASSERT_TRUE(PumpUntil([&] { return one != nullptr; }));
    EXPECT_TRUE(one->isSuccess());
    EXPECT_TRUE(one->desc().empty());
    EXPECT_TRUE(std::filesystem::exists(one->resp()));
}

class HttpAccountGameTest : public HeroRoadTest {};

TEST_F(HttpAccountGameTest, HeroAndBagListsReplaceTheHeldOnes) {
    // Seven pieces of an item that is put into the local bag alone, so the server's list has to
    // remove it.
    auto stale = std::make_shared<UserItem>(manager->UserId(), 10005, 7);
    manager->AccInfo()->UserItems()->Add(stale);
    // A wrong level set locally. The server still has level 1, which the card list must bring back
    // at the end of the test.
    Card(1)->cardLv(9);
    Gm("item 12002 2");

    Ptr<HttpAccountData::ItemsReply> items;
    HttpAccountData().GetUserItems([&](const auto& r) { items = r; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return items != nullptr; }));
    // Zero shows that the list was replaced; a merge by item would have kept the seven.
    EXPECT_EQ(Own(10005), 0);
    EXPECT_EQ(Own(12002), 2);
    EXPECT_EQ(Own(12001), 3);

    Ptr<HttpAccountData::CardsReply> cards;
    HttpAccountData().GetUserCards([&](const auto& r) { cards = r; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return cards != nullptr; }));
    ASSERT_TRUE(cards->list() && cards->list()->Count() == 2);
    EXPECT_EQ(Card(1)->cardLv(), 1);
}

TEST_F(HttpAccountGameTest, GiftCodesStaffCommandsAvatarsAndSharesAnswerWithState) {
    using Send = std::function<void(HttpCompletedEventHandler<RespBase>, HttpCompletedEventHandler<RespBase>)>;
    // Fits a delegate for the base reply to the operations with a typed one: the generic lambda
    // accepts the typed pointer, which converts to a pointer to RespBase when it is passed on.
    auto asList = [](HttpCompletedEventHandler<RespBase> d) { return [d](const auto& r) { d(r); }; };
    struct Case {
        const char* name;
        Send send;
        const char* op;
        const char* key;  // the payload member that carries the argument
        std::string value;
        int32_t state;
        std::function<void()> check;
    };
    // The cases share one player and build on each other, so their order is part of the test. The
    // gift code must be used once before it can be refused, avatar 70001 must be set before 70002
    // is turned down, and the first share comes before the later one.
    const Case cases[] = {
        {"gift code", [&](auto d, auto f) { HttpAccountData().GotRedeemCode("WELCOME", asList(d), f); },
         "Account/got_redeem_code", "nameStr", "WELCOME", 1,
         [&] {
             EXPECT_EQ(Own(12002), 2);
             // The code adds 100 to the 1000 coins of a new account. The next case uses it again,
             // gets state 410 and must still find two pieces of the item.
             EXPECT_EQ(Player().coin(), 1100);
         }},
        {"gift code again", [&](auto d, auto f) { HttpAccountData().GotRedeemCode("WELCOME", asList(d), f); },
         "Account/got_redeem_code", "nameStr", "WELCOME", 410, [&] { EXPECT_EQ(Own(12002), 2); }},
        {"unknown gift code", [&](auto d, auto f) { HttpAccountData().GotRedeemCode("NOPE", asList(d), f); },
         "Account/got_redeem_code", "nameStr", "NOPE", 301, [] {}},
        {"staff command", [](auto d, auto f) { HttpAccountData().ExecGmCmd("userlv 3", d, f); }, "Account/exec_gm_cmd",
         "nameStr", "userlv 3", 1, [&] { EXPECT_EQ(Player().userLevel(), 3); }},
        {"unknown staff command", [](auto d, auto f) { HttpAccountData().ExecGmCmd("fly", d, f); },
         "Account/exec_gm_cmd", "nameStr", "fly", 300, [] {}},
        {"open avatar", [&](auto d, auto f) { HttpAccountData().ResetUserHeader(70001, asList(d), f); },
         "Account/reset_user_header", "gameHeader", "70001", 1, [&] { EXPECT_EQ(Player().gameHeader(), 70001); }},
        {"avatar not earned", [&](auto d, auto f) { HttpAccountData().ResetUserHeader(70002, asList(d), f); },
         "Account/reset_user_header", "gameHeader", "70002", 300, [&] { EXPECT_EQ(Player().gameHeader(), 70001); }},
        {"first share", [](auto d, auto f) { HttpAccountData().ShareGame(d, f); }, "Account/share_game", nullptr, "", 1,
         [&] {
             EXPECT_EQ(Player().isShared(), 1);
             // The later share succeeds as well, but its check expects 120 again: the reward is
             // paid for the first share and not for a second of either kind.
             EXPECT_EQ(Player().crystal(), 120);
         }},
        {"later share", [](auto d, auto f) { HttpAccountData().ShareBattle(d, f); }, "Account/share_battle", nullptr,
         "", 1, [&] { EXPECT_EQ(Player().crystal(), 120); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Run stores the reply from whichever delegate is called, so refusals such as 300, 301 and
        // 410 come back here just like successes and one loop can compare the states.
        auto reply = Run<RespBase>(c.send);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->state(), c.state);
        JsonData sent = LastPayload(c.op);
        if (c.key) {
            const JsonData* v = sent.Find(c.key);
            ASSERT_TRUE(v);
            // The expected values are all texts, so a number in the payload is turned into one
            // first: gameHeader 70001 is compared as "70001".
            EXPECT_EQ(v->IsString() ? std::string(v->GetString()) : std::to_string(Number(sent, c.key)), c.value);
            // The argument must be the payload's one member. Fields that were never set, such as
            // the nickname in an avatar request, are not to be sent along.
            EXPECT_EQ(sent.Count(), 1u);
        }
        // Runs after the reply and looks at the local account, so it covers what the operation
        // changed there and, for a refusal, what it left alone.
        c.check();
    }
}

}  // namespace
}  // namespace Zentro::Glimmark::DataEngine::Testing
