// The design-data sync and the error reports over real HTTP against the loopback servers.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "dataengine/HttpGameData.h"
#include "dataengine/ManagerRoadFixture.h"

namespace Zentro::Glimmark::DataEngine::Testing {
namespace {

using namespace Model;

// The in-memory store with a switch that makes the design cache's save throw.
class FlakyStore final : public IDataPersistence {
public:
    explicit FlakyStore(std::shared_ptr<MemoryPersistence> inner) : inner_(std::move(inner)) {}
    bool failSaves = false;
    bool failKeySaves = false;

    void DeleteFileByKey(const std::string& key) override { inner_->DeleteFileByKey(key); }
    void SaveKeyValue(const std::string& key, const Value& value, bool isZip) override {
        if (failKeySaves) throw std::runtime_error("read-only folder");
        inner_->SaveKeyValue(key, value, isZip);
    }
    void SaveDictionaryValue(const std::string& key, const StoredDictionary& dic, bool isZip) override {
        if (failSaves) throw std::system_error(ENOSPC, std::generic_category(), "cannot replace dic/cache");
        inner_->SaveDictionaryValue(key, dic, isZip);
    }
    std::optional<StoredDictionary> GetDictionaryValue(const std::string& key) override {
        return inner_->GetDictionaryValue(key);
    }
    Value GetValue(const std::string& key) override { return inner_->GetValue(key); }
    std::optional<std::string> GetStringValue(const std::string& key) override { return inner_->GetStringValue(key); }
    int32_t GetIntValue(const std::string& key) override { return inner_->GetIntValue(key); }
    float GetSingleValue(const std::string& key) override { return inner_->GetSingleValue(key); }
    std::optional<std::string> EncodeString(const std::string& v) override { return inner_->EncodeString(v); }
    std::optional<std::string> DecodeString(const std::string& v) override { return inner_->DecodeString(v); }
    std::optional<std::string> getFileNameByUrl(const std::string& url) override {
        return inner_->getFileNameByUrl(url);
    }
    bool checkFileByUrl(const std::string& url) override { return inner_->checkFileByUrl(url); }

private:
    std::shared_ptr<MemoryPersistence> inner_;
};

class HttpGameDataTest : public ManagerRoadTest {
protected:
    void SetUp() override {
        ManagerRoadTest::SetUp();
        // Stored beforehand: the fixture's picture addresses lead nowhere.
        std::ofstream(store->getFileNameByUrl("http://127.0.0.1:1/pictures/h/70001.png").value()) << "picture";
    }

    struct Sync {
        std::vector<int32_t> progress;
        std::optional<HttpGameData::SaveFailure> saveFailureAt60;
        Ptr<RespBase> completed;
        Ptr<RespBase> failed;
        bool Done() const { return completed || failed; }
    };
    // One sync by a new API object, pumped to its end.
    Sync RunSync() {
        Sync s;
        HttpGameData::Create()->LoadUpdateData(
            [&s](const Ptr<RespBase>& r) { s.completed = r; },
            [&s](const void*, const ProcessChangedEventArgs& a) {
                s.progress.push_back(a.Process());
                if (a.Process() == 60) s.saveFailureAt60 = HttpGameData::LastSaveFailure();
            },
            [&s](const Ptr<RespBase>& r) { s.failed = r; });
        EXPECT_TRUE(PumpUntil([&s] { return s.Done(); }));
        return s;
    }
    int32_t HeldVersion() const {
        const auto& c = manager->GameCollection();
        return c && c->version() ? c->version()->versionId() : -1;
    }
    // The version record in the stored cache, as its JSON text; empty when nothing is stored.
    std::string StoredVersion() {
        auto dic = store->GetDictionaryValue(HttpGameData::localKey);
        if (!dic || !dic->count("version")) return {};
        return dic->at("version");
    }
    // A new process on the same store: the cache is read again, by a new manager.
    void Restart() {
        manager.reset();
        manager = std::make_unique<DataManage>();
        manager->Persistence(store);
        HttpGameData::isLoadLocal = true;
    }
    static bool Has(JsonData& j, const char* key) { return j.Find(key) != nullptr; }
};

TEST_F(HttpGameDataTest, FirstSyncDownloadsAndLaterOnesAskOnlyForTheVersion) {
    const size_t updates = Seen("GameData/get_update_data");
    Sync first = RunSync();
    ASSERT_TRUE(first.completed && first.completed->isSuccess());
    EXPECT_EQ(first.progress, (std::vector<int32_t>{30, 40, 50, 55, 60}));
    JsonData asked = LastPayload("GameData/get_data_version");
    EXPECT_FALSE(Has(asked, "versionId")) << "a client without a cache asks from version 0";
    EXPECT_FALSE(Has(asked, "emptyList"));
    EXPECT_EQ(HeldVersion(), 1);
    EXPECT_NE(StoredVersion().find("\"versionId\":1"), std::string::npos) << StoredVersion();
    EXPECT_GT(manager->GameInfo()->Card()->CardInfos.Count(), 0u);

    // Same version: no download, and the dictionaries are rebuilt from what is held.
    Sync second = RunSync();
    ASSERT_TRUE(second.completed && second.completed->isSuccess());
    EXPECT_EQ(second.progress, (std::vector<int32_t>{30, 40}));
    EXPECT_EQ(Seen("GameData/get_update_data"), updates + 1);
    EXPECT_GT(manager->GameInfo()->Card()->CardInfos.Count(), 0u);

    // A newer version on the server: the held version and its empty tables are sent.
    Control("design", "2");
    const size_t empty = manager->GameCollection()->GetEmptyList().size();
    Sync third = RunSync();
    ASSERT_TRUE(third.completed && third.completed->isSuccess());
    EXPECT_EQ(Seen("GameData/get_update_data"), updates + 2);
    JsonData update = LastPayload("GameData/get_update_data");
    EXPECT_EQ(update["versionId"].GetInt(), 1);
    ASSERT_TRUE(Has(update, "emptyList"));
    EXPECT_EQ(update["emptyList"].Count(), empty);
    EXPECT_EQ(HeldVersion(), 2);
}

// The rebuild after a sync waits until the completion has run (so a request it starts goes out
// first), but a reader of the dictionaries inside the completion already gets the new build.
TEST_F(HttpGameDataTest, TheRebuildRunsAfterTheCompletionUnlessTheCompletionReadsTheDictionaries) {
    // Every picture stored: the completion runs at once, without downloads in between.
    for (const char* picture : {"h/70002.png", "loading.png"})
        std::ofstream(store->getFileNameByUrl(std::string("http://127.0.0.1:1/pictures/") + picture).value())
            << "picture";
    ASSERT_TRUE(RunSync().completed);
    for (bool reads : {false, true}) {
        SCOPED_TRACE(reads ? "the completion reads" : "the completion does not read");
        Ptr<CardDictionary> held = manager->GameInfo()->Card();
        ASSERT_TRUE(held);
        long heldInCompletion = 0;
        Ptr<CardDictionary> seen;
        bool done = false;
        HttpGameData::Create()->LoadUpdateData(
            [&](const Ptr<RespBase>& r) {
                ASSERT_TRUE(r && r->isSuccess());
                heldInCompletion = held.use_count();  // 2 while the manager still holds the old build
                if (reads) seen = manager->GameInfo()->Card();
                done = true;
            },
            nullptr, [&](const Ptr<RespBase>&) { done = true; });
        ASSERT_TRUE(PumpUntil([&] { return done; }));
        EXPECT_EQ(held.use_count(), 1) << "the old build is replaced once the sync has finished";
        if (reads) {
            EXPECT_NE(seen, held);
            EXPECT_EQ(seen, manager->GameInfo()->Card());
        } else {
            EXPECT_EQ(heldInCompletion, 2);
        }
        EXPECT_GT(manager->GameInfo()->Card()->CardInfos.Count(), 0u);
    }
}

TEST_F(HttpGameDataTest, ARestartReadsTheCacheAndNeedsNoDownload) {
    ASSERT_TRUE(RunSync().completed);
    const size_t updates = Seen("GameData/get_update_data");
    Restart();
    Sync again = RunSync();
    ASSERT_TRUE(again.completed && again.completed->isSuccess());
    EXPECT_EQ(LastPayload("GameData/get_data_version")["versionId"].GetInt(), 1);
    EXPECT_EQ(Seen("GameData/get_update_data"), updates);
    EXPECT_EQ(HeldVersion(), 1);
    EXPECT_GT(manager->GameInfo()->Card()->CardInfos.Count(), 0u);

    // Offline: the cache alone builds the dictionaries, without a request.
    Restart();
    size_t before = Log().Count();
    manager->LoadLocalData();
    EXPECT_EQ(Log().Count(), before);
    EXPECT_EQ(HeldVersion(), 1);
    EXPECT_GT(manager->GameInfo()->Card()->CardInfos.Count(), 0u);
}

TEST_F(HttpGameDataTest, AFailedReloadKeepsTheOldDataInMemoryAndInTheStore) {
    ASSERT_TRUE(RunSync().completed);
    const Ptr<GameCollection> held = manager->GameCollection();
    const std::string stored = StoredVersion();
    ASSERT_FALSE(stored.empty());

    for (const char* fault : {"GameData/get_update_data=http500@1", "GameData/get_update_data=cut@1",
                              "GameData/get_update_data=norecord@1"}) {
        SCOPED_TRACE(fault);
        Fault(fault);
        Control("design", "2 reload");
        Sync failed = RunSync();
        PumpUntil([] { return false; }, 5);
        EXPECT_EQ(manager->GameCollection(), held);
        EXPECT_EQ(HeldVersion(), 1);
        EXPECT_EQ(StoredVersion(), stored);
        EXPECT_GT(manager->GameInfo()->Card()->CardInfos.Count(), 0u);
        ClearFaults();
        views.ClearRecords();
    }

    // The reload that succeeds asks from version 0 with no list and replaces both.
    Control("design", "3 reload");
    Sync ok = RunSync();
    ASSERT_TRUE(ok.completed && ok.completed->isSuccess());
    JsonData asked = LastPayload("GameData/get_update_data");
    EXPECT_FALSE(Has(asked, "versionId"));
    EXPECT_FALSE(Has(asked, "emptyList"));
    EXPECT_NE(manager->GameCollection(), held);
    EXPECT_EQ(HeldVersion(), 3);
    EXPECT_NE(StoredVersion().find("\"versionId\":3"), std::string::npos);
    EXPECT_GT(manager->GameInfo()->Card()->CardInfos.Count(), 0u);
}

TEST_F(HttpGameDataTest, ASaveThatThrowsIsReportedAndTheSyncGoesOn) {
    auto flaky = std::make_shared<FlakyStore>(store);
    flaky->failSaves = true;
    manager->Persistence(flaky);
    Sync s = RunSync();
    ASSERT_TRUE(s.completed && s.completed->isSuccess());
    EXPECT_EQ(s.progress, (std::vector<int32_t>{30, 40, 50, 55, 60}));
    EXPECT_EQ(HeldVersion(), 1);
    EXPECT_GT(manager->GameInfo()->Card()->CardInfos.Count(), 0u);
    EXPECT_TRUE(StoredVersion().empty());
    EXPECT_TRUE(WaitUntilSeen("GameData/check_report_error", 1));
    // The caller hears of it by the time the progress says 60, with the system's reason.
    ASSERT_TRUE(s.saveFailureAt60);
    EXPECT_NE(s.saveFailureAt60->message.find("cannot replace dic/cache"), std::string::npos);
    EXPECT_EQ(s.saveFailureAt60->systemError, std::error_code(ENOSPC, std::generic_category()).message());

    // The next update that saves clears it.
    flaky->failSaves = false;
    Control("design", "2");
    Sync saved = RunSync();
    ASSERT_TRUE(saved.completed && saved.completed->isSuccess());
    EXPECT_EQ(saved.saveFailureAt60, std::nullopt);
    EXPECT_EQ(HttpGameData::LastSaveFailure(), std::nullopt);
    EXPECT_NE(StoredVersion().find("\"versionId\":2"), std::string::npos);
}

TEST_F(HttpGameDataTest, AnUpdateWithoutItsVersionOrTablesFailsAndChangesNothing) {
    // No cache yet: nothing is merged or stored, and the failure says what the reply lacked.
    Fault("GameData/get_update_data=norecord@1");
    Sync first = RunSync();
    ASSERT_TRUE(first.failed);
    EXPECT_FALSE(first.completed);
    EXPECT_EQ(first.failed->state(), 406);
    EXPECT_NE(first.failed->failureDetail().find("GameData/get_update_data at "), std::string::npos);
    EXPECT_NE(first.failed->failureDetail().find("lacks its version or its tables"), std::string::npos);
    EXPECT_EQ(first.progress, (std::vector<int32_t>{30, 40}));
    EXPECT_TRUE(StoredVersion().empty());
    EXPECT_LE(HeldVersion(), 0);

    // Version 1 held and stored, the server announcing 2: version 1 stays, in memory and stored.
    views.ClearRecords();
    ASSERT_TRUE(RunSync().completed);
    const std::string stored = StoredVersion();
    const size_t cards = manager->GameInfo()->Card()->CardInfos.Count();
    ASSERT_EQ(HeldVersion(), 1);
    Control("design", "2");
    Fault("GameData/get_update_data=norecord@1");
    Sync later = RunSync();
    ASSERT_TRUE(later.failed);
    EXPECT_EQ(later.failed->state(), 406);
    EXPECT_EQ(HeldVersion(), 1);
    EXPECT_EQ(StoredVersion(), stored);
    EXPECT_EQ(manager->GameInfo()->Card()->CardInfos.Count(), cards);
}

TEST_F(HttpGameDataTest, ACustomValueThatCannotBeSavedIsReportedAndKeptForTheRun) {
    auto flaky = std::make_shared<FlakyStore>(store);
    manager->Persistence(flaky);
    manager->checkLoadCustom();
    flaky->failKeySaves = true;
    const size_t checks = Seen("GameData/check_report_error");
    EXPECT_NO_THROW(manager->SetCustomValue("MUTE_BGM", JsonData(true), true));
    EXPECT_TRUE(manager->GetCusomValue<bool>("MUTE_BGM", true));
    EXPECT_TRUE(WaitUntilSeen("GameData/check_report_error", checks + 1));
}

TEST_F(HttpGameDataTest, AnUnreadableCacheIsReportedDeletedAndFetchedAnew) {
    store->SaveDictionaryValue(HttpGameData::localKey, {{"Card", "{\"CardInfos\":[{"}}, true);
    Sync s = RunSync();
    ASSERT_TRUE(s.completed && s.completed->isSuccess());
    EXPECT_FALSE(Has(*std::make_unique<JsonData>(LastPayload("GameData/get_data_version")), "versionId"));
    EXPECT_EQ(HeldVersion(), 1);
    EXPECT_TRUE(WaitUntilSeen("GameData/check_report_error", 1));
    EXPECT_NE(StoredVersion().find("\"versionId\":1"), std::string::npos);
}

TEST_F(HttpGameDataTest, AnErrorIsCheckedThenReportedOncePerRun) {
    const size_t checks = Seen("GameData/check_report_error");
    const size_t reports = Seen("GameData/report_error");
    manager->ReportException(std::runtime_error("boom at the gate"));
    ASSERT_TRUE(PumpUntil([&] { return Seen("GameData/report_error") >= reports + 1; }, 300));
    JsonData check = LastPayload("GameData/check_report_error");
    ASSERT_TRUE(Has(check, "token"));
    EXPECT_FALSE(Has(check, "message")) << "the check carries only the fingerprint";
    JsonData full = LastPayload("GameData/report_error");
    EXPECT_EQ(std::string(full["message"].GetString()), "boom at the gate");
    EXPECT_EQ(full["reportType"].GetInt(), 2);
    EXPECT_TRUE(views.ConnectingViews().empty());

    // The same fingerprint again in this run: nothing is sent.
    manager->ReportException(std::runtime_error("boom at the gate"));
    PumpUntil([] { return false; }, 20);
    EXPECT_EQ(Seen("GameData/check_report_error"), checks + 1);

    // In a later run the centre knows it (desc "1"): checked, not sent again.
    HttpGameData::ResetReportGate();
    manager->ReportException(std::runtime_error("boom at the gate"));
    ASSERT_TRUE(WaitUntilSeen("GameData/check_report_error", checks + 2));
    PumpUntil([] { return false; }, 20);
    EXPECT_EQ(Seen("GameData/report_error"), reports + 1);
}

TEST(ReportGateTest, OncePerFingerprintAndTenAMinute) {
    HttpGameData::ResetReportGate();
    for (int i = 0; i < HttpGameData::MaxReportsPerMinute; ++i)
        EXPECT_TRUE(HttpGameData::AllowReport("t" + std::to_string(i), 1000 + i));
    struct Case {
        std::string token;
        int64_t now;
        bool allowed;
    };
    const Case cases[] = {
        {"t10", 2000, false},    // the eleventh within the minute
        {"t10", 60999, false},   // the first report is still within the minute
        {"t10", 61000, true},    // it left the window
        {"t10", 200000, false},  // a fingerprint goes out once per run
        {"t0", 200000, false},  {"t11", 200000, true},
    };
    for (const Case& c : cases) EXPECT_EQ(HttpGameData::AllowReport(c.token, c.now), c.allowed) << c.token << c.now;

    // A clock set back a day does not keep the gate shut for a day.
    HttpGameData::ResetReportGate();
    constexpr int64_t at = 500'000'000;
    for (int i = 0; i < HttpGameData::MaxReportsPerMinute; ++i)
        EXPECT_TRUE(HttpGameData::AllowReport("u" + std::to_string(i), at));
    EXPECT_FALSE(HttpGameData::AllowReport("u10", at));
    EXPECT_TRUE(HttpGameData::AllowReport("u10", at - 86'400'000));
    HttpGameData::ResetReportGate();
}

}  // namespace
}  // namespace Zentro::Glimmark::DataEngine::Testing
