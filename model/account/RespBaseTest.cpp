/*
 * Checks the reply envelope and the reply kinds derived from it, either built directly or read
 * from JSON text. The tests follow a failure from its code through the registered finder to the
 * error path, and from there to the retry answer and the clearing of results. The finder sits in
 * the process-wide ProviderManage, so a test that replaces it has to put the earlier one back. The
 * last tests cover reading typed and untyped results and merging a reply into a GameCollection.
 */
#include "model/account/RespBase.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "model/account/ProviderManage.h"
#include "model/account/RespCollectionList.h"
#include "model/account/RespCommonDicExt.h"
#include "model/account/RespCommonList.h"
#include "model/account/RespCommonListExt.h"
#include "model/account/RespCommonObject.h"
#include "model/account/RespCommonObjectExt.h"
#include "model/account/RespGameCollection.h"
#include "model/account/SystemInfo.h"
#include "model/account/UserMail.h"
#include "model/core/DateTimeHelper.h"
#include "model/core/LitConverter.h"
#include "model/data/GameCollection.h"

namespace Zentro::Glimmark::Model {
namespace {

// Uses the simplified reader, which also accepts list rows given as bare values; several tests
// below depend on that.
template <class T>
Ptr<T> Read(std::string_view json) {
    return LitConverter::ToSimplifyObject<Ptr<T>>(json, true);
}

// Builds a path with only the fields these tests look at. msgType matters most, since IsCanRetry
// reads nothing else from it.
Ptr<ErrorPath> Path(int32_t code, int32_t msgType, std::string desc = "") {
    auto path = std::make_shared<ErrorPath>();
    path->tid(code);
    path->msgType(msgType);
    path->errDesc(desc);
    return path;
}

// Stands in for the data manager's lookup: rows for a few codes only.
class TableFinder : public IErrorPathFinder {
public:
    std::map<int32_t, Ptr<ErrorPath>> rows;
    Ptr<ErrorPath> GetErrorPath(int32_t errorCode) override {
        // Uses find because operator[] would insert a null row for each unknown code.
        auto it = rows.find(errorCode);
        return it == rows.end() ? nullptr : it->second;
    }
};

// Registers a finder for one test and puts back what was there.
class RespBaseFinderTest : public ::testing::Test {
protected:
    // The earlier finder is saved before the new one is registered. The table has rows for 405 and
    // 300 only, so codes such as 203 and 999 exercise the lookup that finds nothing.
    void SetUp() override {
        saved_ = ProviderManage::SharedInstance()->ErrorPathFinder();
        finder_.rows[405] = Path(405, 0, "VIP level too low");
        finder_.rows[300] = Path(300, 0, "Bad parameter");
        ProviderManage::SharedInstance()->ErrorPathFinder(&finder_);
    }
    // finder_ dies with the fixture, so leaving it registered would leave a dangling pointer.
    // GoogleTest runs TearDown even after a fatal assertion in the test body.
    void TearDown() override { ProviderManage::SharedInstance()->ErrorPathFinder(saved_); }

    TableFinder finder_;
    IErrorPathFinder* saved_ = nullptr;
};

TEST(RespBaseTest, NewEnvelopeSucceedsWithTheClockAndAnEmptyDelta) {
    // The clock is read on both sides of the construction, so the envelope's time can be bounded
    // without a fixed value.
    const int64_t before = DateTimeHelper::ParseNow();
    RespBase r;
    const int64_t after = DateTimeHelper::ParseNow();
    EXPECT_EQ(r.state(), 1);
    EXPECT_TRUE(r.isSuccess());
    EXPECT_GE(r.time(), before);
    EXPECT_LE(r.time(), after);
    // The delta object exists while its parts are null: an empty delta is not the same as a
    // missing one.
    ASSERT_TRUE(r.modData());
    EXPECT_FALSE(r.modData()->UserInfo());
    EXPECT_FALSE(r.modData()->UserItems());
    EXPECT_FALSE(r.modData()->UserTimer());
    EXPECT_FALSE(r.errorPath());
    EXPECT_FALSE(r.failView());
    EXPECT_EQ(r.desc(), "");
    EXPECT_EQ(r.error(), "");
    EXPECT_EQ(r.GetRequestOffset(), 0);
    EXPECT_FALSE(r.checkExtSql());
    EXPECT_FALSE(r.IsCanRetry());
}

// The values include neighbours of 1 and a negative number, so a check such as "positive" or
// "non-zero" would fail here.
TEST(RespBaseTest, OnlyStateOneIsSuccess) {
    for (int32_t state : {0, -1, 2, 201, 400, 406, 10001, 10006}) {
        RespBase r;
        r.state(state);
        EXPECT_FALSE(r.isSuccess()) << state;
        r.errorPath(Path(state, 2));  // a path never turns a failure into a success
        EXPECT_FALSE(r.isSuccess()) << state;
    }
}

TEST(RespBaseTest, RetryNeedsAPathOfTheRetryKind) {
    RespBase r;
    r.state(201);
    // Without a path the answer is false, whatever the state.
    EXPECT_FALSE(r.IsCanRetry());
    for (auto [msgType, retry] : {std::pair{0, false}, {1, false}, {2, true}, {3, false}}) {
        // Each round replaces the path while the state stays 201, so only msgType can change the
        // answer. Of the four kinds only 2 allows a retry.
        r.errorPath(Path(201, msgType));
        EXPECT_EQ(r.IsCanRetry(), retry) << msgType;
    }
}

TEST(RespBaseTest, ReadsTheServersMembersAndKeepsTheDefaultsOfMissingOnes) {
    // Keys missing from the text leave the values set by the constructor in place.
    auto bare = Read<RespBase>(R"({"desc":"ok"})");
    EXPECT_TRUE(bare->isSuccess());          // no state: success
    ASSERT_TRUE(bare->modData());            // no modData: the empty delta
    EXPECT_GT(bare->time(), 1600000000000);  // no time: the client clock at reading

    // An explicit null is different from a missing key: it replaces the constructor's empty delta.
    auto noDelta = Read<RespBase>(R"({"state":1,"time":1700000000123,"modData":null})");
    EXPECT_EQ(noDelta->time(), 1700000000123);
    EXPECT_FALSE(noDelta->modData());

    auto failed = Read<RespBase>(
        R"({"state":406,"desc":"","error":"bad text","errorPath":{"tid":406,"msgType":2,"errDesc":"Data error","errPath":"/Main"}})");
    EXPECT_FALSE(failed->isSuccess());
    ASSERT_TRUE(failed->errorPath());
    EXPECT_EQ(failed->errorPath()->tid(), 406);
    EXPECT_EQ(failed->errorPath()->errDesc(), "Data error");
    EXPECT_EQ(failed->errorPath()->errPath(), "/Main");
    // The nested msgType is 2, so the retry answer also holds for a path that was read from text.
    EXPECT_TRUE(failed->IsCanRetry());
    EXPECT_EQ(failed->error(), "bad text");
}

// A failure the server sends without a path is silent, but still a failure the caller can tell.
TEST(RespBaseTest, AFailureWithoutPathIsStillAFailure) {
    // State 402 alone makes this a failure. With no path there is nothing to allow a retry, and
    // the caller has state and desc to go by.
    auto r = Read<RespBase>(R"({"state":402,"desc":"Not enough coins"})");
    EXPECT_FALSE(r->isSuccess());
    EXPECT_FALSE(r->errorPath());
    EXPECT_FALSE(r->IsCanRetry());
    EXPECT_EQ(r->state(), 402);
    EXPECT_EQ(r->desc(), "Not enough coins");
}

TEST_F(RespBaseFinderTest, SetErrorCodeTakesTheRowOrKeepsTheEarlierPath) {
    RespBase r;
    r.desc("old");
    r.error("detail");
    r.SetErrorCode(405, "Level too low", nullptr);
    // Compares pointers: the envelope shares the finder's row instead of holding a copy.
    EXPECT_EQ(r.errorPath(), finder_.rows[405]);
    EXPECT_EQ(r.state(), 405);
    EXPECT_EQ(r.desc(), "Level too low");
    EXPECT_EQ(r.error(), "detail");  // no exception: left as it was

    // After this call the state is 999 while the path still describes 405, so the two need not
    // agree.
    r.SetErrorCode(999, std::nullopt, nullptr);  // no row: the path stays, state and desc change
    EXPECT_EQ(r.errorPath(), finder_.rows[405]);
    EXPECT_EQ(r.state(), 999);
    EXPECT_EQ(r.desc(), "");

    // The exception's text replaces the earlier "detail", behind a fixed prefix.
    const std::runtime_error boom("disk full");
    r.SetErrorCode(405, "x", &boom);
    EXPECT_EQ(r.error(), "server exception:disk full");
}

// The parameter error arrives as 300, which has a row, and the server error as 203, which has
// none. Together they cover both outcomes of the lookup.
TEST_F(RespBaseFinderTest, ShortFormsSetTheirCodes) {
    RespBase param;
    param.desc("was");
    param.setParamError();
    EXPECT_EQ(param.state(), 300);
    EXPECT_EQ(param.errorPath(), finder_.rows[300]);
    EXPECT_EQ(param.desc(), "");

    RespBase server;
    const std::logic_error e("null key");
    server.setServerError(&e);
    EXPECT_EQ(server.state(), 203);
    EXPECT_FALSE(server.errorPath());  // no row for 203
    EXPECT_EQ(server.error(), "server exception:null key");

    RespBase pwd;
    // The path is set beforehand to show that the password error leaves it untouched.
    pwd.errorPath(Path(1, 2));
    pwd.setPwdError();
    EXPECT_EQ(pwd.state(), RespBase::UserPwdError);
    EXPECT_EQ(pwd.desc(), "密码错误");
    EXPECT_EQ(pwd.errorPath()->tid(), 1);

    RespBase common;
    // Sets state, desc and error directly, without asking the finder that the fixture has
    // registered.
    common.setCommonError("Name taken", "duplicate key");
    EXPECT_EQ(common.state(), RespBase::CommonError);
    EXPECT_EQ(common.desc(), "Name taken");
    EXPECT_EQ(common.error(), "duplicate key");
}

TEST(RespBaseTest, SetErrorCodeWithoutFinderKeepsThePath) {
    // This test does not use the fixture, so it saves and restores the finder by hand. It uses
    // only non-fatal expectations, so a failed check still reaches the restoring line.
    IErrorPathFinder* saved = ProviderManage::SharedInstance()->ErrorPathFinder();
    ProviderManage::SharedInstance()->ErrorPathFinder(nullptr);
    RespBase r;
    r.SetErrorCode(405, "msg", nullptr);
    EXPECT_FALSE(r.errorPath());
    EXPECT_EQ(r.state(), 405);
    EXPECT_FALSE(r.isSuccess());
    ProviderManage::SharedInstance()->ErrorPathFinder(saved);
}

TEST(RespBaseTest, NullDescIsLeftOutOfTheWire) {
    auto r = std::make_shared<RespBase>();
    r->time(5);
    // A text is set first, so its absence from the JSON shows that the null replaced it.
    r->desc("x");
    r->SetErrorCode(7, std::nullopt, nullptr);
    const std::string json = LitConverter::ToSimplifyJson(r, true, false);
    EXPECT_EQ(json.find("desc"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("state":7)"), std::string::npos) << json;
}

TEST(RespBaseTest, ResetResultByErrorClearsTheResultAndWithAPathTheDelta) {
    RespCommonList<Ptr<UserItem>> list;
    list.list(std::make_shared<List<Ptr<UserItem>>>());
    // The first call has no path and clears only the result; the second, after a path is set, also
    // drops the delta.
    list.ResetResultByError();
    EXPECT_FALSE(list.list());
    EXPECT_TRUE(list.modData());  // no path: the delta stays

    list.errorPath(Path(402, 0));
    list.ResetResultByError();
    EXPECT_FALSE(list.modData());

    RespCommonObject<int32_t> number;
    number.obj(42);
    number.ResetResultByError();
    // An integer result has no null, so clearing takes it from 42 to 0.
    EXPECT_EQ(number.obj(), 0);

    RespCommonObject<Ptr<UserItem>> record;
    record.obj(std::make_shared<UserItem>());
    record.ResetResultByError();
    EXPECT_FALSE(record.obj());

    RespCollectionList<Ptr<UserMail>> mails;
    mails.list(std::make_shared<ObservableCollection<Ptr<UserMail>>>());
    mails.ResetResultByError();
    EXPECT_FALSE(mails.list());

    RespCommonObjectExt ext;
    ext.obj(std::make_shared<SystemInfo>());
    RespCommonListExt extList;
    extList.list(std::make_shared<List<Ptr<JsonData>>>());
    RespCommonDicExt dic;
    dic.dic(std::make_shared<Dictionary>());
    // Called through base pointers, so each kind's result is cleared only if its override is
    // reached by virtual dispatch.
    for (RespBase* r : std::initializer_list<RespBase*>{&ext, &extList, &dic}) r->ResetResultByError();
    EXPECT_FALSE(ext.obj());
    EXPECT_FALSE(extList.list());
    EXPECT_FALSE(dic.dic());
}

TEST(RespBaseTest, RequestOffsetAndStatementBuffer) {
    RespBase r;
    r.SetRequestOffset(1250);
    EXPECT_EQ(r.GetRequestOffset(), 1250);
    // Statements are joined as they come, with no separator added, so each has to bring its own
    // semicolon.
    r.AddActionSql("update a;");
    r.AddActionSql("update b;");
    EXPECT_TRUE(r.checkExtSql());
    EXPECT_EQ(r.GetActionSql(), "update a;update b;");
}

TEST(RespBaseTest, KindsReadTheirResults) {
    auto version = Read<RespCommonObject<Ptr<RespGameVersion>>>(R"({"state":1,"obj":{"versionId":7,"isReload":1}})");
    ASSERT_TRUE(version->obj());
    EXPECT_EQ(version->obj()->versionId(), 7);
    EXPECT_EQ(version->obj()->isReload(), 1);

    // The text has no state, so this reply also counts as a success by default.
    auto count = Read<RespCommonObject<int32_t>>(R"({"obj":12})");
    EXPECT_EQ(count->obj(), 12);

    // The second row is bare values matched by position to the keys of the first: 7 is userId,
    // 12001 itemId and 5 itemCount.
    auto items =
        Read<RespCommonList<Ptr<UserItem>>>(R"({"list":[{"userId":7,"itemId":10001,"itemCount":2},{7,12001,5}]})");
    ASSERT_TRUE(items->list());
    ASSERT_EQ(items->list()->size(), 2u);
    EXPECT_EQ((*items->list())[1]->itemId(), 12001);
    EXPECT_EQ((*items->list())[1]->itemCount(), 5);

    auto mails = Read<RespCollectionList<Ptr<UserMail>>>(R"({"list":[{"tid":3,"mesTitle":"Hi"}]})");
    ASSERT_TRUE(mails->list());
    EXPECT_EQ((*mails->list())[0]->mesTitle(), "Hi");

    auto dic = Read<RespCommonDicExt>(R"({"dic":{"a":1,"b":"x"}})");
    ASSERT_TRUE(dic->dic());
    EXPECT_EQ(dic->dic()->Count(), 2u);

    // A number, a string and an object may share one untyped list, and each counts as one element.
    auto ext = Read<RespCommonListExt>(R"({"list":[1,"two",{"three":3}]})");
    ASSERT_TRUE(ext->list());
    EXPECT_EQ(ext->list()->size(), 3u);

    // Untyped records in the compact form, as the servers write lists.
    auto compact = Read<RespCommonListExt>(R"({"state":1,"list":[{"x":1,"y":2},{3,4}]})");
    ASSERT_TRUE(compact->list());
    ASSERT_EQ(compact->list()->size(), 2u);
    // The untyped row takes its names from the row before it: 3 becomes x and 4 becomes y.
    EXPECT_EQ((*compact->list())[1]->ToJson(), R"({"x":3,"y":4})");
}

// Merging takes over the version and the named collections. The second ErrorPaths row is again
// bare values, so the expected size of 2 also depends on the compact form being read.
TEST(RespBaseTest, GameCollectionMergesAnUpdateReply) {
    auto reply = Read<RespGameCollection>(
        R"({"state":1,"version":{"versionId":3},"dic":{"ErrorPaths":[{"tid":402,"msgType":0,"errDesc":"coins","errPath":""},{403,1,"crystals",""}]}})");
    GameCollection store;
    store.MergeData(*reply);
    EXPECT_EQ(store.version()->versionId(), 3);
    ASSERT_TRUE(store.System()->ErrorPaths());
    EXPECT_EQ(store.System()->ErrorPaths()->size(), 2u);

    reply->state(406);  // a failed reply changes nothing
    reply->version()->versionId(4);
    // A fresh store is used so that its version 0 can only mean the merge was refused; otherwise
    // it would be 4.
    GameCollection untouched;
    untouched.MergeData(*reply);
    EXPECT_EQ(untouched.version()->versionId(), 0);
}

}  // namespace
}  // namespace Zentro::Glimmark::Model
