/*
 * Starts the client's data layer and turns logged errors into reports. InstallHooks lets the UI
 * reach Setup, which hooks the log, copies the shipped files, registers the view bridge, starts
 * the data manager and, if RequestAddress is set, asks for the address. Errors can be logged on
 * any thread, so Post queues them and ReportOnMainThread does the rest. The loader ends with a
 * node kept for the engine's life; callbacks that may come later check a weak pointer or LogShared
 * first.
 */
#include "client/app/startup/DataManagerLoader.h"

#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "client/app/push/AppBridges.h"
#include "client/app/startup/ChannelName.h"
#include "client/app/startup/RetryOutcome.h"
#include "client/app/startup/RunWhenDestroyed.h"
#include "client/app/story/StoryManager.h"
#include "client/app/store/DataPersistence.h"
#include "client/app/store/FileHeader.h"
#include "client/app/store/StoreKeys.h"
#include "client/ui/bridge/SyncViewSystem.h"
#include "client/ui/core/UIHooks.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/views/MessageBox.h"
#include "dataengine/DataManage.h"
#include "dataengine/HttpAccountData.h"
#include "dataengine/LogHelper.h"
#include "dataengine/ParamHelper.h"
#include "model/account/AccData.h"
#include "model/account/RespBase.h"
#include "model/account/UserDetail.h"
#include "model/core/Format.h"
#include "model/core/NumberText.h"
#include "model/data/ClientException.h"
#include "model/data/VersionHelper.h"
#include "platform/engine/Engine.h"
#include "platform/media/DeviceInfo.h"

namespace fs = std::filesystem;
namespace Model = Zentro::Glimmark::Model;
namespace DataEngine = Zentro::Glimmark::DataEngine;
using Platform::DeviceInfo;

// Held by shared_ptr in the log hook, the queued lines and the boxes' closing callbacks, so it
// outlives the loader and they can still run after it. The count is atomic because the main thread
// changes it while other threads read it.
struct DataManagerLoader::LogShared {
    // The loader that handles the posted lines; null once it is gone. Main thread only.
    DataManagerLoader* loader = nullptr;
    // Tester boxes open now; read by the logging threads.
    std::atomic<int32_t> boxesShown{0};
};

namespace {

// A static inside the function is built on first use, whatever the order of start-up. The loader
// must be owned by a shared_ptr, since weak_from_this gives an empty pointer otherwise.
std::shared_ptr<DataManagerLoader>& Slot() {
    static std::shared_ptr<DataManagerLoader> instance;
    return instance;
}

const int32_t TesterGroup = 1;

}  // namespace

DataManagerLoader& DataManagerLoader::Instance() {
    std::shared_ptr<DataManagerLoader>& slot = Slot();
    if (!slot) slot = std::make_shared<DataManagerLoader>();
    return *slot;
}

// Lets go of the slot's owner; the next Instance() makes a new loader that can be set up again.
void DataManagerLoader::Reset() { Slot().reset(); }

void DataManagerLoader::InstallHooks() {
    UIHooks& hooks = UIHooks::Instance();
    hooks.SetupDataLoader = [](ChannelCode channel) {
        Instance().Setup(channel);
        if (Platform::Engine* engine = Platform::Engine::Current()) AppBridges::Create(*engine);
    };
    hooks.RefreshUserDetail = [] { Instance().RefreshUserDetail(); };
    AppBridges::InstallHooks();
    StoryManager::InstallHooks();
}

DataManagerLoader::DataManagerLoader() : log_(std::make_shared<LogShared>()) { log_->loader = this; }

DataManagerLoader::~DataManagerLoader() {
    // The hook goes before the pointer is cleared, so no new lines arrive; those already queued
    // find a null loader and do nothing.
    logHook_.Reset();
    log_->loader = nullptr;
}

// ---------------------------------------------------------------- Setup

void DataManagerLoader::Setup(ChannelCode channel) {
    Platform::Engine* engine = Platform::Engine::Current();
    // A second call does nothing, so the hook, bridge and data manager are not started twice.
    // Without an engine the flag stays unset, and a later call can still do the work.
    if (setUp_ || !engine) return;
    setUp_ = true;
    // A node kept across scene loads goes only when the engine ends; the loader goes with it while
    // the engine (which the view bridge holds) still exists.
    Platform::Node& lifetime = engine->CreateNode("DataManagerLoader");
    engine->KeepAcrossLoads(lifetime);
    RunWhenDestroyed::Add(lifetime, [] { Reset(); });

    // 1: errors and exceptions of every thread become error reports.
    logHook_ = Platform::EngineLog::MessageEvent::Scoped(
        Platform::EngineLog::MessageReceived(),
        [shared = log_](Platform::LogType type, const std::string& condition, const std::string& stackTrace) {
            Post(shared, condition, stackTrace, type);
        });
    // 2
    CopyGameDataIfNeeded();
    const DeviceInfo& device = DeviceInfo::Instance();
    // 3
    DataEngine::ParamHelper::Version = device.version;
    // 4
    bridge_ = std::make_unique<SyncViewSystem>(*engine);
    bridge_->Register();
    // 5, 6
    DataEngine::DataManage& data = DataEngine::DataManage::Current();
    // Must follow the copy above, because the store is opened under the same data path that the
    // shipped files go to. The second argument is 1 on Android and 2 on every other platform.
    data.StartManager(StoreKeys::FromEnvironment().Open(device.dataPath),
                      device.platform == Platform::RuntimePlatform::Android ? 1 : 2, std::nullopt,
                      std::string(ChannelName(channel)), device.bundleIdentifier);
    // 7
    if (RequestAddress)
        LoadUrl();
    else
        urlLoaded_ = true;
}

void DataManagerLoader::LoadUrl() {
    // The reply may come after Reset. A weak pointer lets the loader go on time, where a shared
    // one would keep it alive until the request ended.
    std::weak_ptr<DataManagerLoader> weak = weak_from_this();
    DataEngine::DataManage::Current().LoadUrl(
        [weak](const Model::Ptr<Model::RespBase>&) {
            if (auto self = weak.lock()) self->urlLoaded_ = true;
        },
        [weak](const Model::Ptr<Model::RespBase>& reply) {
            if (auto self = weak.lock()) self->OnUrlFailed(reply);
        });
}

void DataManagerLoader::OnUrlFailed(const Model::Ptr<Model::RespBase>& reply) {
    // A box that goes without a retry ends the request: the client goes on with the default address.
    std::weak_ptr<DataManagerLoader> weak = weak_from_this();
    // The failure alone does not set urlLoaded_, since a retry may follow; it is set once the
    // watch tells that none will.
    RetryOutcome::Watch(reply, [weak] {
        if (auto self = weak.lock()) self->urlLoaded_ = true;
    });
}

void DataManagerLoader::RefreshUserDetail() {
    // The answer can be true, false or absent, and only true sends the request.
    const std::optional<bool> valid = DataEngine::DataManage::Current().IsAccountValid();
    if (valid && *valid) DataEngine::HttpAccountData().SilentUserDetail();
}

// ---------------------------------------------------------------- the shipped files

bool DataManagerLoader::IsStoreFile(std::string_view bytes) {
    // Spells the mask out lowest byte first, so the check does not depend on the machine's byte
    // order: a mask of 0x11223344 would be expected as 44 33 22 11. Content shorter than a header
    // is turned down by its size, before any bytes are compared.
    const auto tag = static_cast<uint32_t>(FileHeader::HeaderMask);
    const char expected[4] = {static_cast<char>(tag & 0xFF), static_cast<char>((tag >> 8) & 0xFF),
                              static_cast<char>((tag >> 16) & 0xFF), static_cast<char>((tag >> 24) & 0xFF)};
    return bytes.size() >= static_cast<size_t>(FileHeader::HeaderSize) && std::memcmp(bytes.data(), expected, 4) == 0;
}

void DataManagerLoader::CopyGameDataIfNeeded() {
    const DeviceInfo& device = DeviceInfo::Instance();
    const std::string destination = (fs::path(device.dataPath) / Model::Format("dic/{0}", GAME_DATA)).string();
    const std::string source = (fs::path(device.readOnlyPath) / GAME_DATA).string();
    // An app version above the recorded one replaces the data file: 1.2.0 over a recorded 1.1.0
    // does. With an equal or lower version the file is copied only if it is missing.
    if (Model::VersionHelper::compareVersion(device.version, ReadVersion()) > 0) {
        // The version is recorded only after a copy that worked, so a failed one is tried again at
        // the next start.
        if (CopyFile(source, destination, true, &IsStoreFile)) WriteVersion();
    } else {
        CopyFile(source, destination, false, &IsStoreFile);
    }
    // Copied only when missing, even after an update, and without the store check, as a picture
    // has no store header.
    CopyFile((fs::path(device.readOnlyPath) / IconFile).string(), (fs::path(device.dataPath) / IconFile).string(),
             false);
}

// Returns true only when the target was written. The source is read whole and checked before the
// target is touched, so refused content leaves an earlier copy as it was.
bool DataManagerLoader::CopyFile(const std::string& source, const std::string& destination, bool overwrite,
                                 bool (*accept)(std::string_view bytes)) {
    std::error_code ec;
    // This form of exists does not throw; a failed look-up counts as missing, and the copy is
    // still tried.
    if (!overwrite && fs::exists(destination, ec)) return false;
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        Platform::EngineLog::Warning("The shipped file " + source + " cannot be read; nothing copied");
        return false;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        Platform::EngineLog::Warning("The shipped file " + source + " cannot be read; nothing copied");
        return false;
    }
    if (accept && !accept(bytes)) {
        Platform::EngineLog::Warning("The shipped file " + source + " is not a store file; nothing copied");
        return false;
    }
    const fs::path target(destination);
    // Creating the folder and writing can both throw. Either failure becomes a warning and false,
    // so start-up goes on.
    try {
        fs::create_directories(target.parent_path());
        DataPersistence::WriteFileAtomically(target, bytes);
    } catch (const std::exception& e) {
        Platform::EngineLog::Warning(std::string("The shipped file cannot be copied: ") + e.what());
        return false;
    }
    DataEngine::Log::LogHelper::Debug("Copy cache done.");
    return true;
}

std::string DataManagerLoader::ReadVersion() const {
    std::ifstream in(fs::path(DeviceInfo::Instance().dataPath) / VersionFile, std::ios::binary);
    // No version has been recorded yet, as on a first start; the default gives the comparison
    // something to work with.
    if (!in) return DefaultVersion;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Trimmed so that a line end after the number does not get into the comparison.
    return std::string(Model::TrimBlanks(text));
}

bool DataManagerLoader::WriteVersion() const {
    const DeviceInfo& device = DeviceInfo::Instance();
    try {
        fs::create_directories(device.dataPath);
        DataPersistence::WriteFileAtomically(fs::path(device.dataPath) / VersionFile, device.version);
    } catch (const std::exception& e) {
        Platform::EngineLog::Warning(std::string("The version file cannot be written: ") + e.what());
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- error reports

void DataManagerLoader::Application_logMessageReceived(const std::string& condition, const std::string& stackTrace,
                                                       Platform::LogType type) {
    // Joins the path of the hook in Setup, so a line passed in directly is filtered and queued in
    // the same way.
    Post(log_, condition, stackTrace, type);
}

// Runs on the thread that logged the line, so it reads only the atomic count here; the loader
// pointer is left to the queued lambda on the main thread.
void DataManagerLoader::Post(const std::shared_ptr<LogShared>& shared, const std::string& condition,
                             const std::string& stackTrace, Platform::LogType type) {
    // Other types end here, so the warnings that CopyFile logs never become reports.
    if (type != Platform::LogType::Error && type != Platform::LogType::Exception) return;
    // Taken when the line is logged: the tester box may close before the main thread gets to it.
    const bool raisedWhileBoxShows = shared->boxesShown.load() > 0;
    UIDispatcher::Queue([shared, condition, stackTrace, raisedWhileBoxShows] {
        if (shared->loader) shared->loader->ReportOnMainThread(condition, stackTrace, raisedWhileBoxShows);
    });
}

void DataManagerLoader::ReportOnMainThread(const std::string& condition, const std::string& stackTrace,
                                           bool raisedWhileBoxShows) {
    DataEngine::DataManage& data = DataEngine::DataManage::Current();
    const Model::AccData* account = data.AccInfo();
    // No account, or an account without user details, counts as not a tester.
    const bool tester = account && account->UserInfo() && account->UserInfo()->userGroup() == TesterGroup;
    // When the data manager returns false, no box is shown either.
    if (!data.ReportException(Model::ClientException(condition, stackTrace))) return;
    // A line logged while a box was open is reported but gets no box of its own, so repeating
    // errors cannot stack boxes on the screen.
    if (!tester || raisedWhileBoxShows) return;
    const std::string text = Model::Format("{0}\r\n{1}", condition, stackTrace);
    ViewSystem* root = ViewSystem::Current();
    if (!root) return;
    PopView* box = root->ShowMessageBox(text, MessageBoxStyle::OK, nullptr, nullptr);
    if (!box) return;
    // Raised once the box exists and lowered when its node is destroyed, however it was closed.
    // The callback holds the shared block because the box may outlast the loader.
    ++log_->boxesShown;
    RunWhenDestroyed::Add(box->GetNode(), [shared = log_] { --shared->boxesShown; });
}
