/*
 * Tests the data manager without a server: a small design set written as JSON feeds its
 * dictionaries, an in-memory store takes the place of the disk, and the rules are read back
 * through the manager's public methods. Each test gets a new manager whose player record is null
 * until Load() applies a snapshot, so both sides of the first account load can be checked. The
 * custom-value tests attach a store through Persistence or StartManager and compare the stored
 * texts and save counts. ParamHelper, ProviderManage and the log are shared by the whole process,
 * so log subscriptions are scoped and tests that call StartManager end by setting the device id
 * back to 0.
 */
#include "dataengine/DataManage.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "dataengine/HttpUserBase.h"
#include "dataengine/ParamHelper.h"
#include "dataengine/testing/MemoryPersistence.h"
#include "model/account/ProviderManage.h"
#include "model/game/GameDataTesting.h"
#include "platform/engine/EngineLog.h"

namespace Zentro::Glimmark::DataEngine {
namespace {

using Model::ActionType;
using Model::Ptr;
using Model::Testing::Rows;

// The expected numbers in the tests below come from these rows, so a changed row changes their
// results. Some gaps are deliberate inputs: error codes 402, 404 and 410, function 9, avatar 70003
// and a price row for atBuySkill are absent, and tests look each of them up.
Ptr<Model::GameCollection> Design() {
    auto coll = std::make_shared<Model::GameCollection>();
    coll->System()->ErrorPaths(Rows<Model::GDErrorPath>(
        R"([{"tid":101,"errDesc":"data"},{"tid":403,"msgType":0,"errDesc":"crystal","errPath":"/Main/Shop"},{"tid":405,"errDesc":"vip"}])"));
    coll->System()->FunctionPaths(Rows<Model::GDFunctionPath>(R"([{"tid":5,"reqLv":10},{"tid":24,"reqLv":1}])"));
    // The two rows differ in reachType: 70001 is listed for a player who was given nothing, 70002
    // once the account holds a UserHeader for it.
    coll->System()->HeaderInfos(Rows<Model::GDHeaderInfo>(
        R"([{"tid":70001,"reachType":0,"imgUrl":"http://x/a.png"},{"tid":70002,"reachType":1,"imgUrl":"http://x/b.png"}])"));
    // The highest vip here is 1, which makes it the top level: reaching the energy limit answers
    // 405 at vip 0 (5 purchases) and 410 at vip 1 (10 purchases).
    coll->Daily()->VipPrivileges(Rows<Model::GDVipPrivilege>(
        R"([{"tid":1,"vip":0,"buyEnergy":5,"buyCoin":5},{"tid":2,"vip":1,"buyEnergy":10,"buyCoin":5}])"));
    // In the formula n is the ordinal of the purchase, not the count asked for: the fourth energy
    // purchase costs 4*10 = 40. Row 1 is paid in crystals, row 4 in coins.
    coll->Daily()->BuyConfigs(Rows<Model::GDBuyConfig>(
        R"([{"tid":1,"priceType":2,"crytralCal":"n*10"},{"tid":4,"priceType":1,"crytralCal":"n*1000000000"}])"));
    // For a player of level 12 just the first row yields a free-energy hour: the second needs
    // level 30 and the third has another reachType.
    coll->Daily()->DailyTasks(Rows<Model::GDDailyTask>(
        R"([{"tid":1,"reachType":1,"reqLv":1,"intervalBegin":12},{"tid":2,"reachType":1,"reqLv":30,"intervalBegin":18},{"tid":3,"reachType":2,"reqLv":1,"intervalBegin":9}])"));
    coll->regenBaseList();
    return coll;
}

class DataManageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Silences the echo of log messages; subscribers still receive them, which the
        // unreadable-file tests depend on.
        Platform::EngineLog::SetEcho(false);
        dm = std::make_unique<DataManage>();
        // Builds the dictionaries directly, so the manager holds no GameCollection and no rebuild
        // is pending.
        dm->GameInfo()->RegenGameData(*Design());
    }
    // Destroying the manager unregisters it from ProviderManage before the next test creates its
    // own. After a test that already reset it, this does nothing.
    void TearDown() override { dm.reset(); }

    // The first account load.
    Model::UserDetail& Load() {
        // A default AccData brings its own player record, while the manager's is null until this
        // update. The returned reference is to the manager's record, so tests change the player
        // through it.
        Model::AccData snapshot;
        snapshot.UserInfo()->tid(1024);
        snapshot.UserInfo()->userLevel(12);
        dm->UpdateAccInfo(&snapshot);
        return *dm->AccInfo()->UserInfo();
    }
    // Appends a new counter row on every call instead of raising an existing one, so call it once
    // per action in a test.
    void Bought(ActionType at, int32_t times) {
        auto b = std::make_shared<Model::BuyInfo>();
        b->actionId(static_cast<int32_t>(at));
        b->sourceValue(times);
        dm->AccInfo()->BuyInfos()->Add(b);
    }

    // Held by pointer because tests destroy the manager, or replace it, to check unregistering and
    // a second run.
    std::unique_ptr<DataManage> dm;
};

TEST_F(DataManageTest, RegistersAsDataServiceAndErrorPathFinder) {
    auto* pm = Model::ProviderManage::SharedInstance();
    EXPECT_EQ(pm->DataManage(), dm.get());
    EXPECT_EQ(pm->ErrorPathFinder(), dm.get());
    dm->UserId(77);
    // An assertion rather than an expectation, so that an unset source ends the test before the
    // next line calls it.
    ASSERT_TRUE(ParamHelper::UserIdSource);
    EXPECT_EQ(ParamHelper::UserIdSource(), 77);
    EXPECT_EQ(dm->GetErrorPath(403)->errDesc(), "crystal");
    EXPECT_EQ(dm->GetErrorPath(404), nullptr);
    dm.reset();
    EXPECT_EQ(pm->DataManage(), nullptr);
    EXPECT_EQ(pm->ErrorPathFinder(), nullptr);
}

TEST_F(DataManageTest, EveryRuleAnswersEmptyBeforeTheFirstAccountLoad) {
    ASSERT_EQ(dm->AccInfo()->UserInfo(), nullptr);
    // The rule still returns an info object when there is no player; the refusal is in its error,
    // here the row 101.
    auto buy = dm->CelBuyAction(ActionType::atBuyEnergy, 0, 1);
    ASSERT_TRUE(buy->error());
    EXPECT_EQ(buy->error()->tid(), 101);
    EXPECT_EQ(dm->getCurrentHeader(), nullptr);
    EXPECT_TRUE(dm->getUserHeaders().empty());
    EXPECT_FALSE(dm->checkFunctionOpen(Model::FunctionType::ftGnomeShop));
    EXPECT_TRUE(dm->GetFreeEnergys().empty());
    EXPECT_FALSE(dm->CheckSubLevelValid(20102));
    EXPECT_FALSE(dm->CheckStoryFinished(1));
    EXPECT_EQ(dm->GetUserConfig("k"), std::nullopt);
    // A delta before the load touches no record and does not throw.
    Model::ModData delta;
    delta.UserInfo(std::make_shared<Model::UserDetail>());
    dm->UpdateAccData(&delta);
    EXPECT_EQ(dm->AccInfo()->UserInfo(), nullptr);
    // Rules that read only the design data still answer; the first normal sub-level is open to all.
    EXPECT_TRUE(dm->CheckSubLevelValid(20101));
    EXPECT_EQ(dm->getFunctionOpenLv(static_cast<Model::FunctionType>(5)), 10);
}

// One purchase attempt: the player's state, the number asked for and the full answer. The prices
// are checked for refusals too: being short of money still reports the price, while a reached
// limit or a missing row reports 0.
struct BuyCase {
    const char* name;
    ActionType at;
    int32_t vip;
    int32_t done;  // -1000: no counter
    int32_t count;
    int64_t balance;    // crystals, or coins for atBuyCoin
    int32_t wantError;  // 0: allowed
    int32_t wantSourceValue, wantPrice, wantNextPrice;
};

// Inherits the fixture's SetUp, so every row of the table runs against a new manager and account.
class BuyCases : public DataManageTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(BuyCases, PricesAndRefuses) {
    const BuyCase& c = GetParam();
    Model::UserDetail& user = Load();
    user.vip(c.vip);
    // The balance goes to the currency in which the action is priced. Crystals are held in 32
    // bits, so a balance above that range can be used in the coin cases only.
    if (c.at == ActionType::atBuyCoin)
        user.coin(c.balance);
    else
        user.crystal(static_cast<int32_t>(c.balance));
    // Leaving the counter out is a case of its own, apart from a counter of 0 or the negative one
    // of -2.
    if (c.done != -1000) Bought(c.at, c.done);
    const auto info = dm->CelBuyAction(c.at, 0, c.count);
    EXPECT_EQ(info->actionId(), static_cast<int32_t>(c.at));
    if (c.wantError) {
        ASSERT_TRUE(info->error());
        EXPECT_EQ(info->error()->tid(), c.wantError);
    } else {
        EXPECT_EQ(info->error(), nullptr);
    }
    EXPECT_EQ(info->sourceValue(), c.wantSourceValue);
    EXPECT_EQ(info->price(), c.wantPrice);
    EXPECT_EQ(info->nextPrice(), c.wantNextPrice);
}

constexpr int32_t IntMax = std::numeric_limits<int32_t>::max();

// In the first row, 3 bought and 2 more cost 4*10 + 5*10 = 90, and the next would cost 6*10 = 60.
// The total of 5 just meets the vip 0 limit, so it is allowed, and the next price is given
// although that purchase would pass the limit. In the last row, 2999999999 coins are one short of
// the 3000000000 needed.
INSTANTIATE_TEST_SUITE_P(
    Table, BuyCases,
    ::testing::Values(BuyCase{"ThreeBoughtTwoMore", ActionType::atBuyEnergy, 0, 3, 2, 1000, 0, 3, 90, 60},
                      BuyCase{"NoCounterOne", ActionType::atBuyEnergy, 0, -1000, 1, 1000, 0, 0, 10, 20},
                      BuyCase{"NegativeCounterIsZero", ActionType::atBuyEnergy, 0, -2, 1, 1000, 0, 0, 10, 20},
                      BuyCase{"CountZeroPricesNothing", ActionType::atBuyEnergy, 0, 2, 0, 0, 0, 2, 0, 30},
                      BuyCase{"LimitBelowTopVip", ActionType::atBuyEnergy, 0, 5, 1, 1000, 405, 5, 0, 0},
                      // No row for 410: the model's plain message box of that code.
                      BuyCase{"LimitAtTopVip", ActionType::atBuyEnergy, 1, 10, 1, 1000, 410, 10, 0, 0},
                      BuyCase{"ShortOfCrystals", ActionType::atBuyEnergy, 0, 0, 1, 9, 403, 0, 10, 20},
                      BuyCase{"UnknownVipLevel", ActionType::atBuyEnergy, 7, 0, 1, 1000, 101, 0, 0, 0},
                      BuyCase{"NoPriceRow", ActionType::atBuySkill, 0, 0, 1, 1000, 101, 0, 0, 0},
                      // 1e9 + 2e9 coins: compared in 64 bits with a balance beyond 32 bits, held saturated; the
                      // third purchase alone is past the int range, which the model prices at 0.
                      BuyCase{"CoinsBeyond32Bits", ActionType::atBuyCoin, 0, 0, 2, 4000000000LL, 0, 0, IntMax, 0},
                      BuyCase{"ShortOfCoinsBeyond32Bits", ActionType::atBuyCoin, 0, 0, 2, 2999999999LL, 402, 0, IntMax,
                              0}),
    [](const ::testing::TestParamInfo<BuyCase>& info) { return std::string(info.param.name); });

TEST_F(DataManageTest, UpdateAccDataMergesWithTheCurrentUserId) {
    Load();
    // Load() gives the record its tid, but the id stamped on inserted rows is the manager's own,
    // so it is set here.
    dm->UserId(1024);
    auto held = std::make_shared<Model::UserItem>();
    held->itemId(10001);
    held->itemCount(2);
    dm->AccInfo()->UserItems()->Add(held);

    Model::ModData delta;
    // An update row carries a difference, not a new total: 2 held plus 3 gives 5, written into the
    // held object itself.
    auto more = std::make_shared<Model::UserItem>();
    more->itemId(10001);
    more->itemCount(3);
    more->modType(static_cast<int32_t>(Model::ModDataType::mdtUpdate));
    // Sent without a user id; the merge must fill in 1024.
    auto fresh = std::make_shared<Model::UserItem>();
    fresh->itemId(10002);
    fresh->itemCount(1);
    fresh->modType(static_cast<int32_t>(Model::ModDataType::mdtInsert));
    delta.UserItems(
        std::make_shared<Model::List<Ptr<Model::UserItem>>>(Model::List<Ptr<Model::UserItem>>{more, fresh}));
    auto user = std::make_shared<Model::UserDetail>();
    user->coin(50);
    user->modType(static_cast<int32_t>(Model::ModDataType::mdtUpdate));
    delta.UserInfo(user);
    // Keeps the pointer from before the merge, so that the checks below compare identity and not
    // just content.
    const Ptr<Model::UserDetail> record = dm->AccInfo()->UserInfo();

    dm->UpdateAccData(&delta);
    dm->UpdateAccData(nullptr);
    const auto& items = *dm->AccInfo()->UserItems();
    ASSERT_EQ(items.Count(), 2);
    EXPECT_EQ(held->itemCount(), 5);
    // Finds the inserted item by exclusion, so the test does not depend on the order of the merged
    // list.
    const Ptr<Model::UserItem> added = items[0] == held ? items[1] : items[0];
    EXPECT_EQ(added->itemId(), 10002);
    EXPECT_EQ(added->userId(), 1024);
    EXPECT_EQ(dm->AccInfo()->UserInfo(), record);  // the bound record keeps its identity
    EXPECT_EQ(record->coin(), 50);

    // Clears the item list but leaves the player record in place.
    dm->ClearCache();
    EXPECT_EQ(dm->AccInfo()->UserItems()->Count(), 0);
    EXPECT_EQ(dm->AccInfo()->UserInfo(), record);
}

TEST_F(DataManageTest, AvatarsFunctionLocksFreeEnergyAndLevels) {
    Model::UserDetail& user = Load();
    user.gameHeader(2001);
    user.maxNormalId(20105);
    user.maxNightId(0);
    EXPECT_TRUE(dm->getCurrentHeader()->isCardHeader());
    // The border lies between 70000 and 70001: 70000 has no row and still gives a card avatar,
    // whereas 70003, past the border and also without a row, gives null.
    EXPECT_TRUE(dm->getHeaderInfo(70000)->isCardHeader());
    ASSERT_TRUE(dm->getHeaderInfo(70001));
    EXPECT_FALSE(dm->getHeaderInfo(70001)->isCardHeader());
    EXPECT_EQ(dm->getHeaderInfo(70003), nullptr);
    EXPECT_EQ(dm->getHeaderInfo(0), nullptr);
    dm->AccInfo()->UserHeaders()->Add(std::make_shared<Model::UserHeader>(1024, 70002));
    const auto headers = dm->getUserHeaders();
    ASSERT_EQ(headers.size(), 3u);
    // 2039 comes first although neither Design() nor this test supplies it, and the current avatar
    // 2001 is not listed.
    EXPECT_EQ(headers[0]->headerId(), 2039);
    EXPECT_EQ(headers[1]->headerId(), 70001);
    EXPECT_EQ(headers[2]->headerId(), 70002);
    EXPECT_FALSE(headers[2]->isCardHeader());

    // Function 5 needs level 10 and the player has 12. Function 9, below, has no row and counts as
    // closed.
    EXPECT_TRUE(dm->checkFunctionOpen(static_cast<Model::FunctionType>(5)));
    EXPECT_FALSE(dm->checkFunctionOpen(Model::FunctionType::ftGnomeShop));  // by the flag, not the level
    user.isGnomeShop(1);
    EXPECT_TRUE(dm->checkFunctionOpen(Model::FunctionType::ftGnomeShop));
    EXPECT_FALSE(dm->checkFunctionOpen(static_cast<Model::FunctionType>(9)));

    EXPECT_EQ(dm->GetFreeEnergys(), (Model::List<int32_t>{12}));
    EXPECT_TRUE(dm->CheckSubLevelValid(20101));
    // The highest reached id is itself valid and the one after it is not.
    EXPECT_TRUE(dm->CheckSubLevelValid(20105));
    EXPECT_FALSE(dm->CheckSubLevelValid(20106));
    EXPECT_FALSE(dm->CheckSubLevelValid(25101));
}

TEST_F(DataManageTest, RedDotsAndTasksRaiseWithTheManagerAsSender) {
    std::vector<DataManage::PointList> seen;
    // The subscription is a local, so it ends before TearDown destroys the manager that owns the
    // event.
    auto sub = DataManage::PointChangedEventHandler::Scoped(dm->PointChanged(),
                                                            [&](DataManage* sender, const DataManage::PointList& l) {
                                                                EXPECT_EQ(sender, dm.get());
                                                                seen.push_back(l);
                                                            });
    // Raises the event even though there is no list yet; handlers must therefore accept a null
    // list.
    dm->RemovePoint(6);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], nullptr);  // before the first sync

    Model::IDataManage* taskSender = nullptr;
    // TaskCompleted is static and outlives this test; without the scoped subscription it would
    // keep a handler that refers to a dead local.
    auto tasks = HttpUserBase::TaskCompletedEvent::Scoped(
        HttpUserBase::TaskCompleted(), [&](Model::IDataManage* s, const DataManage::TaskList&) { taskSender = s; });
    dm->DoTaskCompleted(std::make_shared<Model::List<Ptr<Model::TaskInfo>>>());
    EXPECT_EQ(taskSender, dm.get());
}

TEST_F(DataManageTest, StartManagerKeepsTheDeviceIdAcrossRuns) {
    auto store = std::make_shared<Testing::MemoryPersistence>();
    dm->StartManager(store, 1, std::nullopt, std::string("ch"), std::string("pk"));
    const int64_t did = ParamHelper::ClientDeviceId;
    EXPECT_GT(did, 0);
    EXPECT_EQ(ParamHelper::ClientOsType, 1);
    EXPECT_EQ(ParamHelper::ClientChannel, "ch");

    // The new manager is constructed, and registers itself, before the assignment destroys the old
    // one.
    dm = std::make_unique<DataManage>();  // the next run, on the same store
    dm->StartManager(store, 2, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(ParamHelper::ClientDeviceId, did);
    // Reads the id through the new manager's custom values, which can have come from nowhere but
    // the store.
    EXPECT_EQ(dm->GetCusomValue<int64_t>(DataManage::ClientDeviceIdKey, true), did);
    EXPECT_EQ(dm->GetCusomValue<std::string>(DataManage::ClientDeviceIdKey, true), "");  // another kind

    const int32_t saves = store->SaveCount();
    // A default JsonData is null, which means removal.
    dm->SetCustomValue("missing", Model::JsonData(), true);
    EXPECT_EQ(store->SaveCount(), saves);  // removing what is not there writes nothing
    dm->UserId(1024);
    dm->SetCustomValue("Arena_Team0", Model::JsonData(2001), false);
    // Reads the per-user value through its full global key, which fixes the stored form: user id,
    // two underscores, key.
    EXPECT_EQ(dm->GetCusomValue<int32_t>("1024__Arena_Team0", true), 2001);
    const int32_t afterSet = store->SaveCount();
    dm->SetCustomValue("Arena_Team0", Model::JsonData(2001), false);
    EXPECT_EQ(store->SaveCount(), afterSet);  // the value it holds writes nothing
    dm->SetCustomValue("Arena_Team0", Model::JsonData(std::string("2001")), false);
    EXPECT_EQ(store->SaveCount(), afterSet + 1);  // another kind of the same number is a change
    EXPECT_EQ(dm->GetCusomValue<std::string>("Arena_Team0", false), "2001");
    // The same key under another user id is a different entry, so it reads as the default.
    dm->UserId(2048);
    EXPECT_EQ(dm->GetCusomValue<int32_t>("Arena_Team0", false), 0);
    ParamHelper::ClientDeviceId = 0;
}

TEST_F(DataManageTest, UnreadableCustomValuesAreKeptAsideAndLogged) {
    auto store = std::make_shared<Testing::MemoryPersistence>();
    // The store can read this text; it is the JSON parse that fails. The next two tests cover a
    // file the store itself cannot read.
    store->SaveKeyValue(DataManage::CustomDataKey, Model::Value(std::string("{not json")), true);
    bool logged = false;
    auto sub = Platform::EngineLog::MessageEvent::Scoped(Platform::EngineLog::MessageReceived(),
                                                         [&](const auto&...) { logged = true; });
    dm->Persistence(store);
    // Custom values load on first use, so this read triggers the parse, the log message and the
    // copy under the other key.
    EXPECT_FALSE(dm->GetCusomValue<bool>("MUTE_BGM", true));
    EXPECT_TRUE(logged);
    EXPECT_EQ(store->GetStringValue(DataManage::UnreadableCustomDataKey), "{not json");
}

// A file the store cannot read goes aside before the start saves a new device id over it.
TEST_F(DataManageTest, AnUnreadableCustomFileIsKeptAsideBeforeTheFreshSave) {
    auto store = std::make_shared<Testing::MemoryPersistence>();
    store->SaveKeyValue(DataManage::CustomDataKey, Model::Value(std::string(R"({"ClientDidKey":17})")), true);
    // From here the store reports this error when the key is read, as a file without read
    // permission would.
    store->MarkUnreadable(DataManage::CustomDataKey, std::make_error_code(std::errc::permission_denied));
    std::vector<std::string> warnings;
    auto sub = Platform::EngineLog::MessageEvent::Scoped(
        Platform::EngineLog::MessageReceived(),
        [&](Platform::LogType type, const std::string& text, const std::string&) {
            if (type == Platform::LogType::Warning) warnings.push_back(text);
        });
    dm->StartManager(store, 2, std::nullopt, std::nullopt, std::nullopt);

    const std::string aside = std::string(DataManage::CustomDataKey) + ".damaged-1";
    EXPECT_EQ(store->GetDictionaryValue(aside),
              (Model::StoredDictionary{{DataManage::CustomDataKey, R"({"ClientDidKey":17})"}}));
    ASSERT_EQ(warnings.size(), 1u);
    // The single warning must name both the kept copy and the cause, so that a reader of the log
    // can find the old values.
    EXPECT_NE(warnings[0].find(aside), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(std::make_error_code(std::errc::permission_denied).message()), std::string::npos)
        << warnings[0];
    // The fresh values are saved beside the kept copy.
    EXPECT_NE(ParamHelper::ClientDeviceId, 17);
    const std::optional<std::string> fresh = store->GetStringValue(DataManage::CustomDataKey);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh->find(std::to_string(ParamHelper::ClientDeviceId)), std::string::npos) << *fresh;
    ParamHelper::ClientDeviceId = 0;
}

// When it cannot go aside, nothing of this run is saved over it.
TEST_F(DataManageTest, AnUnreadableCustomFileThatCannotMoveIsNotSavedOver) {
    auto store = std::make_shared<Testing::MemoryPersistence>();
    store->SaveKeyValue(DataManage::CustomDataKey, Model::Value(std::string(R"({"ClientDidKey":17})")), true);
    store->MarkUnreadable(DataManage::CustomDataKey, std::make_error_code(std::errc::io_error));
    // Makes the move fail as well, leaving the old file in its place.
    store->FailKeepingAside(std::make_error_code(std::errc::read_only_file_system));
    bool errorLogged = false;
    auto sub = Platform::EngineLog::MessageEvent::Scoped(
        Platform::EngineLog::MessageReceived(), [&](Platform::LogType type, const std::string&, const std::string&) {
            // Accumulates, so a later message of another type does not clear the flag.
            errorLogged |= type == Platform::LogType::Error;
        });
    // Counted after the save that prepared the store, so an equal number at the end means the
    // manager wrote nothing.
    const int32_t saves = store->SaveCount();
    dm->StartManager(store, 2, std::nullopt, std::nullopt, std::nullopt);
    dm->SetCustomValue("MUTE_BGM", Model::JsonData(true), true);
    EXPECT_TRUE(errorLogged);
    EXPECT_EQ(store->SaveCount(), saves);
    EXPECT_TRUE(dm->GetCusomValue<bool>("MUTE_BGM", true));  // in memory for the run
    // An empty error code lifts the mark, so the original text can be read back and compared.
    store->MarkUnreadable(DataManage::CustomDataKey, {});
    EXPECT_EQ(store->GetStringValue(DataManage::CustomDataKey), R"({"ClientDidKey":17})");
    ParamHelper::ClientDeviceId = 0;
}

}  // namespace
}  // namespace Zentro::Glimmark::DataEngine
