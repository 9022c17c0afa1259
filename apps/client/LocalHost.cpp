/*
 * Claims a data folder for one client, locates files relative to the running executable and starts
 * the loopback servers. TakeDataFolder hands the lock to the caller, who has to keep it for as
 * long as the folder is used. Beside and ProgramRoot both build on the executable's own path, not
 * on the working directory, and fall back when that path cannot be read.
 */
#include "apps/client/LocalHost.h"

#include <filesystem>
#include <system_error>

#include "client/app/store/DataFolderLock.h"
#include "client/app/store/DataPersistence.h"
#include "platform/net/testing/LoopbackProcess.h"

namespace Zentro::Glimmark::Apps {

namespace {
// Resolved through Linux's /proc; when the link cannot be read the result is an empty path, which
// both callers test for.
std::filesystem::path Self() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self;
}
}  // namespace

LocalHost::Folder LocalHost::TakeDataFolder(const std::string& dataDir, const std::string& program,
                                            std::unique_ptr<DataFolderLock>& lock, std::ostream& err) {
    // Before the store exists and before anything starts: a second client stops at once.
    lock = std::make_unique<DataFolderLock>(dataDir);
    // Kept apart from other failures because the caller answers them differently:
    // WindowedClient::Run returns 2 for InUse and 1 for Failed.
    if (lock->status() == DataFolderLock::Status::InUse) {
        err << program << ": the data folder " << dataDir << " is in use by another client\n" << std::flush;
        return Folder::InUse;
    }
    if (!lock->held()) {
        err << program << ": setup failed: " << lock->error() << '\n' << std::flush;
        return Folder::Failed;
    }
    // Only the holder may sweep: another client's downloads and saves under way look the same.
    const StaleFileSweep sweep = DataPersistence::RemoveStaleFiles(dataDir);
    for (const std::string& path : sweep.removed)
        err << program << ": removed " << path << ", left by a client that did not finish\n";
    // A leftover that cannot be removed is a warning; the folder still counts as taken.
    for (const std::string& failure : sweep.failures) err << program << ": warning: " << failure << '\n';
    return Folder::Taken;
}

std::string LocalHost::Beside(const std::string& name, const std::string& fallback) {
    const std::filesystem::path self = Self();
    if (!self.empty()) {
        std::error_code ec;
        const std::filesystem::path beside = self.parent_path() / name;
        if (std::filesystem::is_regular_file(beside, ec)) return beside.string();
    }
    return fallback;
}

std::string LocalHost::ProgramRoot() {
    const std::filesystem::path self = Self();
    // /opt/game/bin/client gives /opt/game: the first parent_path drops the file name, the second
    // the bin folder.
    return self.empty() ? std::string(".") : self.parent_path().parent_path().string();
}

std::unique_ptr<Platform::Testing::LoopbackProcess> LocalHost::StartServers(const std::string& devserverPath,
                                                                            std::chrono::milliseconds timeout) {
    return Platform::Testing::LoopbackProcess::Start(devserverPath, {"--quiet", "--with-parent"}, timeout);
}

}  // namespace Zentro::Glimmark::Apps
