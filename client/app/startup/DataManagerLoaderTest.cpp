/*
 * Checks start-up on two levels. The plain tests run the copying steps in temporary folders,
 * steered through the process-wide DeviceInfo. The StartupTest cases start a whole engine against
 * the loopback servers, wait until UrlLoaded is set, then act and look at boxes, files and request
 * counts. Counts are usually compared with a reading taken earlier in the same test, so what was
 * sent before does not matter. Faults have to be set before the engine starts, because the address
 * request goes out during its start-up.
 */
#include "client/app/startup/DataManagerLoader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "client/app/store/DataPersistence.h"
#include "client/app/testing/NewDeviceTest.h"
#include "client/ui/core/UIHooks.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/testing/UiRoot.h"
#include "client/ui/views/MessageBox.h"
#include "dataengine/DataBase.h"
#include "dataengine/DataManage.h"
#include "dataengine/HttpBase.h"
#include "dataengine/HttpGameCenter.h"
#include "dataengine/HttpGameData.h"
#include "dataengine/ParamHelper.h"
#include "dataengine/RoadTestFixture.h"
#include "model/account/LoginInfo.h"
#include "model/account/ProviderManage.h"
#include "model/account/UserDetail.h"
#include "model/core/LitConverter.h"
#include "model/data/GameCollection.h"
#include "model/data/GameDictionary.h"
#include "model/data/GameVersion.h"
#include "platform/engine/EngineLog.h"
#include "platform/media/DeviceInfo.h"
#include "platform/net/testing/LoopbackProcess.h"
#include "platform/ui/testing/ScreenTest.h"

namespace {

namespace fs = std::filesystem;
namespace Model = Zentro::Glimmark::Model;
namespace DataEngine = Zentro::Glimmark::DataEngine;
using DataEngine::Testing::Fetch;
using Platform::DeviceInfo;

// A file that cannot be opened reads as an empty string, so a match with non-empty bytes also
// proves that the file exists. Binary mode keeps zero bytes and "\r\n" as they are on disk.
std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Makes the parent folder first, since an ofstream creates none. The stream is a temporary that
// closes at the end of its statement, so the bytes can be read back by the next line.
void Spill(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A new, empty folder of this test program.
fs::path FreshFolder(const std::string& name) {
    // The process id keeps parallel runs apart, the name keeps the tests of one run apart.
    // Whatever an earlier use of the same name left is removed first.
    const fs::path dir = fs::temp_directory_path() / ("glim-startup-" + std::to_string(::getpid())) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// The length is given because the second byte is zero: built from the bare literal, the string
// would end after its first byte.
const std::string Tag("\xAA\x00\xFF\x00", 4);

// ---------------------------------------------------------------- the version copies

enum class Source { Tagged, Missing, Short, Untagged };

// One row of the copy table. No storedVersion means that no "ver" file exists beforehand, no
// versionAfter that none may exist afterwards. With `replaced` false, a design file held before
// must keep its old bytes, and where none was held none may appear.
struct CopyCase {
    const char* name;
    const char* app;
    std::optional<std::string> storedVersion;
    bool heldBefore;  // a design file from an earlier copy
    Source source;
    bool replaced;
    std::optional<std::string> versionAfter;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

class VersionCopyTest : public ::testing::TestWithParam<CopyCase> {};

// Lays out the shipped and the data folder as the case says, runs one copy and compares both
// results. For "Upgrade" the stored 1.0.2 is older than the application's 1.0.3, so the shipped
// bytes replace the old ones and "ver" then reads 1.0.3.
TEST_P(VersionCopyTest, CopiesTheShippedDesignDataOnlyWhenDueAndValid) {
    const CopyCase& c = GetParam();
    const fs::path shipped = FreshFolder(std::string("shipped-") + c.name);
    const fs::path data = FreshFolder(std::string("data-") + c.name);
    // A source that is accepted: 4 tag bytes, 11 filler bytes and 10 of text, 25 in all. The held
    // file has the same length but other filler and text, so a kept file cannot pass for a copied
    // one.
    const std::string fresh = Tag + std::string(11, '\x01') + "new tables";
    switch (c.source) {
        case Source::Tagged: Spill(shipped / DataManagerLoader::GAME_DATA, fresh); break;
        case Source::Missing: break;
        // Nine bytes that do start with the tag, so the length alone is the ground for refusing
        // them.
        case Source::Short: Spill(shipped / DataManagerLoader::GAME_DATA, Tag + "short"); break;
        // Forty bytes, longer than the accepted source, so the missing tag alone is the ground for
        // refusing them.
        case Source::Untagged: Spill(shipped / DataManagerLoader::GAME_DATA, std::string(40, 'x')); break;
    }
    const fs::path design = data / "dic" / DataManagerLoader::GAME_DATA;
    const std::string held = Tag + std::string(11, '\x02') + "old tables";
    if (c.heldBefore) Spill(design, held);
    if (c.storedVersion) Spill(data / "ver", *c.storedVersion);

    DeviceInfo& device = DeviceInfo::Instance();
    device.readOnlyPath = shipped.string();
    device.dataPath = data.string();
    device.version = c.app;
    // A loader of the test's own, without Setup: just the copying runs, and no engine is needed.
    // The device's paths and version must be in place before the call below.
    DataManagerLoader loader;
    loader.CopyGameDataIfNeeded();

    if (c.replaced)
        EXPECT_EQ(Slurp(design), fresh);
    else if (c.heldBefore)
        EXPECT_EQ(Slurp(design), held);
    else
        EXPECT_FALSE(fs::exists(design));
    // Compared untrimmed: in the case that stores " 1.0.2\r\n" the spaces and line end must
    // survive, because trimming belongs to reading and a version that is not newer rewrites
    // nothing.
    if (c.versionAfter)
        EXPECT_EQ(Slurp(data / "ver"), *c.versionAfter);
    else
        EXPECT_FALSE(fs::exists(data / "ver"));
    // Nothing half-written is left beside the store's file.
    if (fs::exists(data / "dic")) {
        // An empty folder passes too, so a refused first copy may leave the folder behind but no
        // file in it.
        for (const auto& entry : fs::directory_iterator(data / "dic"))
            EXPECT_EQ(entry.path().filename(), DataManagerLoader::GAME_DATA);
    }
}

// The rows cover both grounds for a copy, a newer version and no held file, against each kind of
// source. In the last row both grounds hold, 1.0.1 being above the default 1.0 with nothing held,
// and the untagged source is still refused. The function at the end turns a row's name into the
// test's name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Startup, VersionCopyTest,
    ::testing::Values(
        // 1.0 equals the missing file's default: copied only because nothing is held, "ver" not written.
        CopyCase{"FirstStart", "1.0", std::nullopt, false, Source::Tagged, true, std::nullopt},
        CopyCase{"Upgrade", "1.0.3", "1.0.2", true, Source::Tagged, true, "1.0.3"},
        CopyCase{"UpgradeOverAVersionWithANewline", "1.0.3", "1.0.2\n", true, Source::Tagged, true, "1.0.3"},
        CopyCase{"SameVersionAgain", "1.0.3", "1.0.3", true, Source::Tagged, false, "1.0.3"},
        CopyCase{"SameVersionWithANewline", "1.0.2", " 1.0.2\r\n", true, Source::Tagged, false, " 1.0.2\r\n"},
        CopyCase{"Downgrade", "1.0.1", "1.0.2", true, Source::Tagged, false, "1.0.2"},
        CopyCase{"NewerWithoutASource", "1.0.3", "1.0.2", true, Source::Missing, false, "1.0.2"},
        CopyCase{"NewerFromAShortSource", "1.0.3", "1.0.2", true, Source::Short, false, "1.0.2"},
        CopyCase{"NewerFromAnUntaggedSource", "1.0.3", "1.0.2", true, Source::Untagged, false, "1.0.2"},
        CopyCase{"FirstStartWithoutASource", "1.0", std::nullopt, false, Source::Missing, false, std::nullopt},
        CopyCase{"FirstStartFromAShortSource", "1.0", std::nullopt, false, Source::Short, false, std::nullopt},
        CopyCase{"FirstStartFromAnUntaggedSource", "1.0.1", std::nullopt, false, Source::Untagged, false,
                 std::nullopt}),
    [](const ::testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

// The shipped folder holds no design data here, so the icon must arrive even though the design
// copy has no source.
TEST(StartupIcon, IsCopiedOnceAndNeverOverwritten) {
    const fs::path shipped = FreshFolder("icon-shipped");
    const fs::path data = FreshFolder("icon-data");
    Spill(shipped / DataManagerLoader::IconFile, "first icon");
    DeviceInfo& device = DeviceInfo::Instance();
    device.readOnlyPath = shipped.string();
    device.dataPath = data.string();
    device.version = "1.0.3";
    DataManagerLoader loader;
    loader.CopyGameDataIfNeeded();
    EXPECT_EQ(Slurp(data / DataManagerLoader::IconFile), "first icon");

    // Also a newer version keeps the icon the data folder holds.
    Spill(shipped / DataManagerLoader::IconFile, "second icon");
    device.version = "1.0.4";
    loader.CopyGameDataIfNeeded();
    EXPECT_EQ(Slurp(data / DataManagerLoader::IconFile), "first icon");
}

// ---------------------------------------------------------------- the build's shipped files

TEST(ShippedData, HoldsTheFixtureTablesAtDesignVersionOne) {
    const fs::path shipped = fs::path(GLIM_ARTGEN_DIR) / DataManagerLoader::GAME_DATA;
    ASSERT_TRUE(DataManagerLoader::IsStoreFile(Slurp(shipped))) << shipped;
    EXPECT_TRUE(fs::is_regular_file(fs::path(GLIM_ARTGEN_DIR) / DataManagerLoader::IconFile));

    // The file goes into the "dic" folder of an empty data folder, the place the store reads from.
    // The load by localKey finds the tables there only if GAME_DATA is the name the store gives
    // that key's file, so the constant is checked as well.
    const fs::path data = FreshFolder("shipped-load");
    ASSERT_TRUE(DataManagerLoader::CopyFile(shipped.string(), (data / "dic" / DataManagerLoader::GAME_DATA).string(),
                                            false, &DataManagerLoader::IsStoreFile));
    DataPersistence store(data.string(), "", "");
    auto loaded = std::make_shared<Model::GameCollection>();
    DataEngine::DataBase::LoadObjectInfo(&store, loaded.get(), DataEngine::HttpGameData::localKey, std::string());
    ASSERT_TRUE(loaded->version());
    EXPECT_EQ(loaded->version()->versionId(), 1);

    // The fixture's tables as an update of version 1 merges them.
    const std::string text = Slurp(fs::path(GLIM_TESTDATA) / "design" / "GameDictionary.json");
    auto dic = Model::LitConverter::ToSimplifyObject<Model::Ptr<Model::GameDictionary>>(text, true);
    auto version = std::make_shared<Model::GameVersion>();
    // The expected collection is built from the fixture's JSON through MergeData, independently of
    // the shipped file.
    version->versionId(1);
    version->versionName("1");
    auto expected = std::make_shared<Model::GameCollection>();
    expected->MergeData(1, version, dic);
    ASSERT_TRUE(loaded->Card() && loaded->Card()->CardInfos());
    // Without this, two collections with no cards could compare as equal below.
    EXPECT_FALSE(loaded->Card()->CardInfos()->empty());
    // The two are separate object graphs, so their JSON text is compared instead of their
    // pointers.
    EXPECT_EQ(Model::LitConverter::ToJson(loaded, true), Model::LitConverter::ToJson(expected, true));
}

// ---------------------------------------------------------------- against the loopback servers

class StartupTest : public AppTesting::NewDeviceTest {
protected:
    // The client with a bare UI root as its root scene.
    void StartEngine() {
        // The root's start runs the loader's Setup through the start-up hook, so tests that use
        // this helper do not call Setup themselves.
        NewDeviceTest::StartEngine(
            [](Platform::Engine& engine) {
                engine.AddScene("Launch", [](Platform::Engine& e) { UiTesting::BuildRoot(e); });
            },
            "Launch");
    }
    // Looked up at each use and not kept: once the engine has gone its loader is gone too, and
    // Instance makes another.
    DataManagerLoader& Loader() { return DataManagerLoader::Instance(); }

    // Leaves out boxes on inactive nodes and boxes that have begun to close, so a count of one
    // means one box that can still be used.
    std::vector<MessageBox*> OpenBoxes() const {
        std::vector<MessageBox*> open;
        for (MessageBox* box : t->FindAll<MessageBox>())
            if (box->GetNode().ActiveInHierarchy() && !box->IsClosing()) open.push_back(box);
        return open;
    }
    // Every box has finished closing.
    bool NoBoxLeft() const {
        // Stricter than an empty OpenBoxes: a box that is still closing counts as left until it
        // reports itself closed.
        for (MessageBox* box : t->FindAll<MessageBox>())
            if (box->GetNode().ActiveInHierarchy() && !box->isClosed()) return false;
        return true;
    }
    // A guest login and the loading chain on the first server offered; the chain's last reply.
    Model::Ptr<Model::RespBase> LogIn() {
        // The login reply supplies the user and the server list that the second step needs. Null
        // means that the login brought no server or that a step did not end in time.
        Model::Ptr<DataEngine::HttpGameCenter::LoginReply> login;
        DataEngine::HttpGameCenter().doFastLogin([&](const auto& r) { login = r; });
        if (!PumpUntil([&] { return login != nullptr; }) || !login->obj() || !login->obj()->servers() ||
            login->obj()->servers()->empty())
            return nullptr;
        Model::Ptr<Model::RespBase> end;
        // Both outcome handlers store into `end`, so a reply that comes back may be a failure and
        // the caller has to check isSuccess.
        data->LoginUserServer(
            login->obj()->gameUser(), login->obj()->servers()->front(), [&](const auto& r) { end = r; }, nullptr,
            [&](const auto& r) { end = r; });
        PumpUntil([&] { return end != nullptr; }, 3000);
        return end;
    }
    // The join means the message has been written when this returns, but the handler's work waits
    // for the main thread. A caller must pump or settle before it looks for a report or a box.
    static void LogFromWorker(Platform::LogType type, const std::string& text, const std::string& stack) {
        std::thread([&] { Platform::EngineLog::Write(type, text, stack); }).join();
    }
};

TEST_F(StartupTest, FirstStartCopiesTheShippedDataAndDownloadsNoDesignUpdate) {
    const size_t updatesBefore = Seen("GameData/get_update_data");
    const size_t checksBefore = Seen("GameData/get_data_version");
    StartEngine();
    ASSERT_TRUE(PumpUntil([&] { return Loader().UrlLoaded(); }));
    EXPECT_EQ(Slurp(dataDir / "dic" / DataManagerLoader::GAME_DATA),
              Slurp(fs::path(GLIM_ARTGEN_DIR) / DataManagerLoader::GAME_DATA));
    EXPECT_TRUE(fs::is_regular_file(dataDir / DataManagerLoader::IconFile));
    EXPECT_FALSE(fs::exists(dataDir / "ver"));
    EXPECT_EQ(DataEngine::ParamHelper::Version, "1.0");
    EXPECT_NE(data->Persistence(), nullptr);

    const Model::Ptr<Model::RespBase> end = LogIn();
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->isSuccess()) << end->failureDetail();
    // The loading chain asks for the server's design version once. The copied tables are at
    // version 1 already, so the update count stays where it was.
    EXPECT_EQ(Seen("GameData/get_data_version"), checksBefore + 1);
    EXPECT_EQ(Seen("GameData/get_update_data"), updatesBefore);
    ASSERT_TRUE(data->GameCollection() && data->GameCollection()->version());
    EXPECT_EQ(data->GameCollection()->version()->versionId(), 1);
}

TEST_F(StartupTest, TheManagerStartsWithTheRootsChannelAndTheDevice) {
    Platform::DeviceInfo& device = DeviceInfo::Instance();
    for (Platform::RuntimePlatform platform : {Platform::RuntimePlatform::Android, Platform::RuntimePlatform::IPhone}) {
        // Set before the engine starts, because the manager takes the device's values over during
        // start-up. The two rounds expect OS type 1 for Android and 2 for IPhone.
        device.platform = platform;
        NewDeviceTest::StartEngine(
            [](Platform::Engine& engine) {
                engine.AddScene("Launch",
                                [](Platform::Engine& e) { UiTesting::BuildRoot(e).Channel = ChannelCode::AGPFEN; });
            },
            "Launch");
        EXPECT_EQ(DataEngine::ParamHelper::ClientChannel, std::optional<std::string>("AGPFEN"));
        EXPECT_EQ(DataEngine::ParamHelper::ClientOsType, platform == Platform::RuntimePlatform::Android ? 1 : 2);
        EXPECT_EQ(DataEngine::ParamHelper::ClientPackage, std::optional<std::string>(device.bundleIdentifier));
        EXPECT_TRUE(PumpUntil([&] { return Loader().UrlLoaded(); }));
    }
    // DeviceInfo is shared by the whole process, so the platform is put back for later tests. The
    // checks above are EXPECTs, which let the test reach this line after a failure.
    device.platform = Platform::RuntimePlatform::Other;
}

TEST_F(StartupTest, TheAddressRequestEndsForEveryFailureWithoutRetry) {
    // Three failures that offer no retry, so UrlLoaded has to come without anyone pressing a
    // button.
    for (const char* kind : {"state:406", "error:0", "norecord"}) {
        SCOPED_TRACE(kind);
        Fetch(Control() + "clear", "");
        Fault(std::string("GameData/system_url=") + kind);
        // Each round sends the same address request, so the table of duplicates is emptied before
        // the engine starts.
        DataEngine::HttpBase::ClearDuplicateTable();
        StartEngine();
        EXPECT_TRUE(PumpUntil([&] { return Loader().UrlLoaded(); }));
        // Drops the loader with its engine. UrlLoaded is not cleared on a living loader, so a kept
        // one would let the next round's wait pass at once.
        t.reset();
    }
}

TEST_F(StartupTest, ARetryBoxWaitsForTheRetriedRequest) {
    Fault("GameData/system_url=error:2@1");
    StartEngine();
    ASSERT_TRUE(PumpUntil([&] { return OpenBoxes().size() == 1; }));
    // Gives a flag that is set too early the time to show before the check that it is still unset.
    Settle();
    EXPECT_FALSE(Loader().UrlLoaded());
    // The fault was for one request: the retry succeeds.
    const size_t asked = Seen("GameData/system_url");
    // Presses the button as a player would, so the listeners on it run and the request is sent
    // again. A confirmed box does not end the request; UrlLoaded waits for the second reply.
    OpenBoxes().front()->ConfirmButton->onClick.Invoke();
    EXPECT_TRUE(PumpUntil([&] { return Loader().UrlLoaded(); }));
    EXPECT_EQ(Seen("GameData/system_url"), asked + 1);
}

TEST_F(StartupTest, ARetryBoxThatGoesWithoutRetryingEndsTheAddressRequest) {
    Fault("GameData/system_url=error:2");
    // One round closes the box, the other destroys its node, which raises no Closed event. Both
    // must end the request. The fault has no count here, so it holds for the second round as well.
    for (bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "closed" : "destroyed");
        StartEngine();
        ASSERT_TRUE(PumpUntil([&] { return OpenBoxes().size() == 1; }));
        // Read once the box is open, when the failed request has already been counted; a higher
        // number later would mean a retry nobody asked for.
        const size_t asked = Seen("GameData/system_url");
        MessageBox* box = OpenBoxes().front();
        if (closed)
            box->Close();
        else
            t->GetEngine().Destroy(box->GetNode());
        EXPECT_TRUE(PumpUntil([&] { return Loader().UrlLoaded(); }));
        Settle();
        EXPECT_EQ(Seen("GameData/system_url"), asked);
        t.reset();
    }
}

TEST_F(StartupTest, TheLoaderGoesWithItsEngine) {
    StartEngine();
    ASSERT_TRUE(PumpUntil([&] { return Loader().UrlLoaded(); }));
    t.reset();
    // This call itself makes the new loader, whose flag starts unset although the old one had
    // finished.
    EXPECT_FALSE(Loader().UrlLoaded());
    // The next engine's root sets up the fresh loader.
    const size_t asked = Seen("GameData/system_url");
    StartEngine();
    EXPECT_TRUE(PumpUntil([&] { return Loader().UrlLoaded(); }));
    // Exactly one more request shows that the new loader was set up, and set up once.
    EXPECT_EQ(Seen("GameData/system_url"), asked + 1);
}

TEST_F(StartupTest, HeartbeatRefreshesOnlyAValidAccount) {
    StartEngine();
    ASSERT_TRUE(PumpUntil([&] { return Loader().UrlLoaded(); }));
    const Model::Ptr<Model::RespBase> end = LogIn();
    ASSERT_TRUE(end && end->isSuccess());
    struct Case {
        std::optional<bool> valid;
        size_t sent;
    };
    // An unknown validity counts like an invalid one: no value and false send nothing, true sends
    // one request.
    for (const Case& c : {Case{std::nullopt, 0}, Case{false, 0}, Case{true, 1}}) {
        SCOPED_TRACE(c.valid ? (*c.valid ? "valid" : "invalid") : "unknown");
        Model::ProviderManage::SharedInstance()->IsAccountValid(c.valid);
        const size_t before = Seen("Account/get_user_detail");
        // Called through the UI hook and not on the loader, so the wiring of the hook is tested
        // too.
        UIHooks::Instance().RefreshUserDetail();
        if (c.sent) {
            EXPECT_TRUE(PumpUntil([&] { return Seen("Account/get_user_detail") > before; }));
        }
        // In the first two rounds there is nothing to wait for, so settling gives an unwanted
        // request time to appear. In the last it would reveal a second one.
        Settle();
        EXPECT_EQ(Seen("Account/get_user_detail"), before + c.sent);
    }
}

TEST_F(StartupTest, ErrorsLoggedOnAWorkerThreadAreReportedWithinTheGate) {
    StartEngine();
    ASSERT_TRUE(PumpUntil([&] { return Loader().UrlLoaded(); }));
    const size_t before = Seen("GameData/check_report_error");

    // Plain messages and warnings must not reach the report road; the count is checked after
    // settling, since a wrong report would arrive late.
    for (Platform::LogType quiet : {Platform::LogType::Log, Platform::LogType::Warning})
        LogFromWorker(quiet, "only a warning", "at nowhere");
    Settle();
    EXPECT_EQ(Seen("GameData/check_report_error"), before);

    LogFromWorker(Platform::LogType::Error, "a worker failed", "at Worker::Run");
    EXPECT_TRUE(PumpUntil([&] { return Seen("GameData/check_report_error") == before + 1; }));
    EXPECT_TRUE(PumpUntil([&] { return Seen("GameData/report_error") >= 1; }));

    // A flood of distinct errors: the gate lets the rest of the minute's reports out, no more.
    std::thread([] {
        for (int i = 0; i < 200; ++i) Platform::EngineLog::Error("flood " + std::to_string(i));
    }).join();
    // Counted from before "a worker failed", which has used one place already: with a limit of N,
    // N - 1 of the 200 flood errors get through. N may be at most 201, or the wait below could not
    // be met. The wait shows that the limit is reached, the check after settling that it is not
    // passed.
    const size_t limit = before + DataEngine::HttpGameData::MaxReportsPerMinute;
    EXPECT_TRUE(PumpUntil([&] { return Seen("GameData/check_report_error") >= limit; }));
    Settle();
    EXPECT_EQ(Seen("GameData/check_report_error"), limit);
}

TEST_F(StartupTest, ATesterSeesOneBoxPerReportedError) {
    StartEngine();
    ASSERT_TRUE(PumpUntil([&] { return Loader().UrlLoaded(); }));
    auto tester = std::make_shared<Model::UserDetail>();
    // Group 1 makes the user a tester. The test keeps the pointer and later sets the group to 0
    // through it to get a plain player.
    tester->userGroup(1);
    data->AccInfo()->UserInfo(tester);

    LogFromWorker(Platform::LogType::Exception, "Tester error", "at Launch.Start");
    ASSERT_TRUE(PumpUntil([&] { return OpenBoxes().size() == 1; }));
    // The box shows the message, a "\r\n" and then the stack trace.
    EXPECT_EQ(OpenBoxes().front()->MessageText->text(), "Tester error\r\nat Launch.Start");
    t->Stepper().StepSeconds(0.3);  // the show animation
    t->Screenshot("startup_tester_box.png");

    // The same text again (the gate refuses it), and another error while the box shows: reported,
    // with no second box.
    const size_t reports = Seen("GameData/check_report_error");
    LogFromWorker(Platform::LogType::Exception, "Tester error", "at Launch.Start");
    LogFromWorker(Platform::LogType::Error, "Raised while it shows", "");
    // Two errors were logged but the count rises by one: the repeat is refused and the new text is
    // reported.
    EXPECT_TRUE(PumpUntil([&] { return Seen("GameData/check_report_error") == reports + 1; }));
    Settle();
    EXPECT_EQ(OpenBoxes().size(), 1u);

    // Past the gate again, the same text stays one box while that box is open.
    DataEngine::HttpGameData::ResetReportGate();
    LogFromWorker(Platform::LogType::Exception, "Tester error", "at Launch.Start");
    EXPECT_TRUE(PumpUntil([&] { return Seen("GameData/check_report_error") == reports + 2; }));
    Settle();
    EXPECT_EQ(OpenBoxes().size(), 1u);

    OpenBoxes().front()->Close();
    // Waits for the end of the closing, because an error raised while a tester box shows opens
    // none and the next checks would prove nothing.
    ASSERT_TRUE(PumpUntil([&] { return NoBoxLeft(); }));
    // A report the gate refuses opens no box.
    LogFromWorker(Platform::LogType::Exception, "Tester error", "at Launch.Start");
    Settle();
    EXPECT_TRUE(OpenBoxes().empty());
    // A new text does open a box, which shows that the empty result before it came from the gate
    // and not from a handler that had stopped working.
    LogFromWorker(Platform::LogType::Error, "After the box", "at Later");
    EXPECT_TRUE(PumpUntil([&] { return OpenBoxes().size() == 1; }));

    // A player who is no tester gets none.
    OpenBoxes().front()->Close();
    ASSERT_TRUE(PumpUntil([&] { return NoBoxLeft(); }));
    tester->userGroup(0);
    const size_t sent = Seen("GameData/check_report_error");
    LogFromWorker(Platform::LogType::Error, "Not for players", "");
    // The report still goes out for a plain player. Waiting for it first makes sure the error has
    // been handled before the boxes are counted.
    EXPECT_TRUE(PumpUntil([&] { return Seen("GameData/check_report_error") == sent + 1; }));
    Settle();
    EXPECT_TRUE(OpenBoxes().empty());
}

}  // namespace
